/*
 * Puts the credits screen together on one canvas: a background image, the roll and a fade sheet,
 * added in that order, with a controller that holds all three. The roll gets its text plus a set
 * of named samples for its lines and pictures. Its events go to the controller through a
 * subscription made here.
 */
#include "scenes/credits/CreditsScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/credits/CreditsController.h"
#include "frontend/credits/CreditsRoll.h"
#include "frontend/credits/TitleCredits.h"
#include "scenes/Stagecraft.h"
#include "scenes/common/Services.h"

namespace lf {
namespace {

// Few units to the screen, because the roll's speed is fixed in them.
constexpr Vec2 kCanvasSize{360, 480};

// The sample label has no text of its own and carries just the look. The name is moved in the last
// statement, after the child has been given it.
void AddTextStyle(CreditsRoll& roll, std::string name, const TextStyle& style, Color color)
{
    Label& sample = roll.gameObject.AddChild(name).AddComponent<Label>("", style, color);
    sample.shadowOffset = {0.04f, -0.08f};
    roll.textPrefabs.push_back({std::move(name), sample});
}

// The height follows from the picture's shape: one of 4 by 2 units at width 320 is scaled by 80
// and becomes 320 by 160. Without a picture the sample is a square of that width. A picture must
// not have zero width, since the scale divides by it.
void AddImageSample(CreditsRoll& roll, std::string name, std::string_view pictureName, float width)
{
    const Picture* picture = FindPicture(pictureName);
    const Vec2 shape = picture ? picture->bounds.Size() : Vec2(1);
    Image& sample = roll.gameObject.AddChild(name).AddComponent<Image>(shape * (width / shape.x), picture);
    roll.imagePrefabs.push_back({std::move(name), sample});
}

CreditsRoll& AddRoll(GameObject& canvas)
{
    auto& roll = canvas.AddChild("CreditsRoll").AddComponent<CreditsRoll>();
    roll.size = kCanvasSize;
    roll.columnSpace = 8;
    roll.credits = CreditsRoll::LoadCredits("Credits");

    AddTextStyle(roll, "body", {.size = 13}, Palette::Bone);
    AddTextStyle(roll, "heading", {.size = 18, .face = Typeface::SerifBold}, Palette::PaleFoil);
    // Text on the left is flush right and text on the right flush left, so a pair meets at the
    // column gap.
    AddTextStyle(roll, "left", {.size = 12, .align = Align::Right}, Palette::OldBone);
    AddTextStyle(roll, "right", {.size = 12, .face = Typeface::SansBold, .align = Align::Left},
                 Palette::Bone);

    AddImageSample(roll, "logo", "title/logo", 320);
    AddImageSample(roll, "studio", "title/studio", 170);
    AddImageSample(roll, "divider", "credits/ornaments/divider", 190);
    AddImageSample(roll, "lamp", "credits/ornaments/lamp_lit", 70);
    AddImageSample(roll, "end", "credits/ornaments/the_end", 200);
    return roll;
}

} // namespace

void BuildCreditsScene()
{
    AddPlatformManager();
    AddMainCamera();

    GameObject& canvas = NewObject("Credits");
    canvas.AddComponent<Canvas>(kCanvasSize);
    canvas.AddComponent<CanvasGroup>();
    canvas.AddComponent<TitleCredits>();

    auto& controller = canvas.AddComponent<CreditsController>();
    controller.images = {FindPicture("credits/town"), FindPicture("credits/gorge"),
                         FindPicture("credits/towers"), FindPicture("credits/sea")};
    controller.bgImage = canvas.AddChild("Background").AddComponent<Image>(kCanvasSize);
    // Fully transparent at first; the controller holds the image and the pictures for it.
    controller.bgImage->color.a = 0;
    controller.endCredits = AddRoll(canvas);
    controller.endCredits->eventCallback.Subscribe(controller, &CreditsController::onCreditEvent);
    controller.fadeImage = canvas.AddChild("Fade").AddComponent<Image>(kCanvasSize);
    // The colour is black from the start, so a fade has to change nothing but alpha.
    controller.fadeImage->color = Palette::Black.WithAlpha(0);
}

} // namespace lf
