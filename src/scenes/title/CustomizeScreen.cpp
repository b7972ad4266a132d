/*
 * Builds the customize screen: a large mandala with headings, two answers side by side and a
 * confirm button. The visible parts hang below one "Customize" object and are wired into
 * `CustomizeMain`, which is then registered with the title manager. The touch areas go to the
 * separate `layout` object, so they are switched together with that layout and not with the
 * pictures.
 */
#include "core/tween/LabelFadeColor.h"
#include "engine/ui/Label.h"
#include "frontend/title/TitleManager.h"
#include "frontend/title/customize/CustomizeMain.h"
#include "frontend/title/customize/CustomizeMenu.h"
#include "scenes/title/TitleSet.h"

#include <fmt/core.h>

namespace lf {
namespace {

constexpr Vec2 kMandalaCentre{0, 3.9f};

// In the order of `CustomizeMain::MENU_NAME_*`.
constexpr const char* kAnswerLabels[CustomizeMenu::MENU_MAX_COUNT] = {"graze",  "count", "gauge",
                                                                      "attack", "hp",    "bomb"};

// It stands on the side of the screen whose direction selects it.
CustomizeMenu& AddAnswer(GameObject& screen, GameObject& layout, Action side)
{
    constexpr float kScale = 0.68f;
    constexpr Vec2 kExplanation{0, -2.65f};
    // Clear of the curtains at the sides.
    const Vec2 place{side == Action::Right ? 2.25f : -2.25f, -0.9f};

    GameObject& object = screen.AddChild("Answer", {place, 0});
    for (int ring = 1; ring <= CustomizeMenu::MENU_MANDARA_COUNT; ++ring) {
        // Ring 1 is the innermost and gets the highest order, so smaller rings lie on top of
        // larger ones. The last ring gets 0, both as its picture number and as its order above
        // `Items`.
        const int fromOutside = CustomizeMenu::MENU_MANDARA_COUNT - ring;
        const std::string picture =
            ring == 1 ? "customize/choice/inner" : fmt::format("menu/item/ring{}", fromOutside);
        AddRing(object, ring, picture, {}, TitlePlane::Items + fromOutside, kScale);
    }
    AddLabels(object, "customize/labels", kAnswerLabels, {}, kScale);
    AddMover(object);

    auto& answer = object.AddComponent<CustomizeMenu>();
    answer.blackBg =
        AddFaded(object, "blackBg", "customize/choice/backing", kExplanation, TitlePlane::ItemLabels);
    answer.blackBg->transform.SetLocalScale(Vec3(0.85f, 1, 1));
    GameObject& text = object.AddChild("explain", {kExplanation, 0});
    // Starts empty and with an alpha of 0; `LabelFadeColor` below is there to fade it. The text
    // sorts above its backing, which lies at `ItemLabels`.
    answer.explain =
        text.AddComponent<Label>("", TextStyle{.size = 0.25f, .wrapWidth = 3.4f}, Palette::Bone.WithAlpha(0));
    answer.explain->sortingOrder = TitlePlane::Controls;
    text.AddComponent<LabelFadeColor>();

    // The area reaches 0.75 lower than the rings' centre so that it takes in the explanation too.
    // The right one spans x 0.1 to 4.4 and the left one -4.4 to -0.1, so they do not meet.
    AddWidget(layout, side, place + Vec2(0, -0.75f), {4.3f, 5.1f});
    return answer;
}

} // namespace

void AddCustomize(const TitleSet& set, GameObject& layout)
{
    GameObject& object = NewObject("Customize");
    constexpr int kRings = CustomizeMain::MAIN_MANDARA_COUNT;
    for (int ring = 1; ring <= kRings; ++ring) {
        // The outermost ring has a picture of its own; the others are shared with the menu's
        // mandala.
        const std::string picture =
            ring == kRings ? "customize/ring8" : fmt::format("menu/mandala/ring{}", ring);
        AddRing(object, ring, picture, kMandalaCentre, TitlePlane::Mandala + kRings - ring, 0.62f);
    }
    const auto addHeading = [&](const std::string& name, Vec2 place) -> Fader {
        // One step below `Items`, so the answers cover a heading where they meet. Three of the
        // headings share the mandala's centre and would overlap if shown together.
        return AddFaded(object, name, "customize/headings/" + name, place, TitlePlane::Items - 1);
    };

    auto& customize = object.AddComponent<CustomizeMain>();
    customize.m_manager = set.manager;
    customize.m_fadeOut = set.backdrop;
    customize.m_arrowBack = set.backArrow;
    customize.m_titleBg = addHeading("title", {0, 7.1f});
    customize.m_soulColGauge = addHeading("soul_gauge", kMandalaCentre);
    customize.m_secondSoulCol = addHeading("second_collection", kMandalaCentre);
    customize.m_lifeType = addHeading("life_type", kMandalaCentre);
    // Index 0 is the answer on the right and index 1 the one on the left, which code reading this
    // array has to respect.
    customize.m_customizeMenuArray = {AddAnswer(object, layout, Action::Right),
                                      AddAnswer(object, layout, Action::Left)};
    customize.m_confirm =
        AddFaded(object, "confirm", "select/controls/confirm", kConfirmPlace, TitlePlane::Controls);
    customize.confirmNormal = FindPicture("select/controls/confirm");
    customize.confirmPressed = FindPicture("select/controls/confirm_pressed");
    set.manager.m_customizeMenu = customize;

    AddWidget(layout, Action::Enter, kConfirmPlace, kConfirmArea);
}

} // namespace lf
