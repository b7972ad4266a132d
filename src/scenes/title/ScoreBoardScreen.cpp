/*
 * Builds the score board, which is drawn by a wider camera of its own through the layer
 * ObjectLayer::Wide. The board's pictures start inactive and are handed to ScoreBoard, which also
 * gets a template for its rows, so BuildRow runs when a row is made. Glyph templates for letters
 * and digits go to a separate TextGenerator. The ScoreManager placed beside the board is returned,
 * because the character screen needs it too.
 */
#include "engine/ui/Label.h"
#include "frontend/ranking/ScoreManager.h"
#include "frontend/title/TitleManager.h"
#include "frontend/title/scenery/NewMainUI.h"
#include "frontend/title/scenery/TitleBack.h"
#include "frontend/title/scenery/TitleDoor.h"
#include "frontend/title/scoreboard/ScoreBoard.h"
#include "frontend/title/scoreboard/ScoreInfo.h"
#include "frontend/title/scoreboard/TextGenerator.h"
#include "scenes/title/TitleSet.h"

namespace lf {
namespace {

// The middle of the wide view, halfway between its edges at -7.6 and 6.4.
constexpr float kCentreX = -0.6f;
constexpr Sorting kOnBoard{.order = 1};

// The table is wider than the main view: this shows x -7.6 to 6.4.
void AddWideCamera()
{
    // From 13.33 units away, half of the 70 degree angle reaches 13.33 times tan 35, about 9.33
    // units up and down. In a view three wide by four high that makes 7 units to either side of
    // kCentreX.
    Camera& camera = NewObject("ScoreBoardCamera", {kCentreX, 0, -13.33f}).AddComponent<Camera>();
    camera.fieldOfView = 70;
    camera.depth = 1;
    camera.cullingMask = MaskOf(ObjectLayer::Wide);
}

// The array's length decides how many glyphs are made, and an index is the distance from the first
// character: index 3 of the digits holds "3".
template <std::size_t Count>
void FillGlyphs(std::array<Template, Count>& glyphs, char character)
{
    for (Template& glyph : glyphs) {
        // The builder below runs after this loop has moved on, so it keeps its own copy of the
        // name.
        const std::string name(1, character++);
        glyph = {name, {}, [name](GameObject& object) {
                     object.SetLayer(ObjectLayer::Wide);
                     AddSprite(object, "scoreboard/glyphs/" + name, kOnBoard);
                 }};
    }
}

void AddTextGenerator()
{
    auto& generator = NewObject("TextGenerator").AddComponent<TextGenerator>();
    FillGlyphs(generator.m_alphabetObject, 'a');
    FillGlyphs(generator.m_numberObject, '0');
}

GameObject& AddHeroIcon(GameObject& row, const std::string& hero)
{
    GameObject& icon = AddSpriteChild(row, hero, "scoreboard/heroes/" + hero, {}, kOnBoard).gameObject;
    icon.SetLayer(ObjectLayer::Wide); // its own, for it leaves the row
    icon.SetActive(false);
    return icon;
}

void BuildRow(GameObject& row)
{
    // The row places its name in canvas units: this puts the first at (-4.9, 2.5), and the rest in step
    // with their glyphs.
    constexpr float kCanvasUnit = ScoreInfo::RANK_INTERVAL / 27.3f;
    // The origin is shifted back by the position the row will write, so a name at
    // (DefaultNamePosition_x, 49) lands on (-4.9, 2.5). A step of 27.3 canvas units comes to one
    // RANK_INTERVAL in the row, so changing either figure alone would let names drift from their
    // glyphs.
    const Vec2 origin = Vec2(-4.9f, 2.5f) - Vec2(ScoreInfo::DefaultNamePosition_x, 49) * kCanvasUnit;

    row.SetLayer(ObjectLayer::Wide);
    GameObject& canvas = row.AddChild("Canvas", {origin, 0});
    canvas.transform.SetLocalScale(kCanvasUnit);

    auto& info = row.AddComponent<ScoreInfo>();
    // The size is divided by the canvas scale that will multiply it, so the text comes out at 0.36
    // in the row's units whatever RANK_INTERVAL is.
    info.m_nameUIText = canvas.AddChild("Name").AddComponent<Label>(
        "", TextStyle{.size = 0.36f / kCanvasUnit, .align = Align::Left, .isRich = false});
    info.m_nameUIText->sortingOrder = kOnBoard.order;
    info.m_playerIcon = {AddHeroIcon(row, "zivuvir"), AddHeroIcon(row, "girl")};
}

GameObject& AddHidden(GameObject& screen, std::string name, std::string_view picture, Vec2 place,
                      Sorting sorting = kOnBoard)
{
    GameObject& object = AddSpriteChild(screen, std::move(name), picture, {place, 0}, sorting).gameObject;
    object.SetActive(false);
    return object;
}

// The board has no touch layout of its own, so its widgets come and go with their pictures.
GameObject& AddArrow(GameObject& screen, std::string name, std::string_view picture, Action action, float x)
{
    GameObject& arrow = AddHidden(screen, std::move(name), picture, {x, 4.8f});
    AddWidget(arrow, action, {}, {1.8f, 1.8f});
    return arrow;
}

GameObject& AddPanel(GameObject& screen)
{
    // The wide view shows 4/3 as much as the main one, so offsets from the view's centre grow by
    // that factor. The main arrow is at (-4.4, 7.15) with the centre at (0, 1), an offset of
    // (-4.4, 6.15), which becomes (-5.87, 8.2). The picture and its touch area are enlarged alike,
    // to appear the same size on the screen.
    constexpr Vec2 kBack{-5.87f, 8.2f}; // just where the main view has its back arrow
    // The panel takes the default sorting where the other pictures take kOnBoard, so that they lie
    // on top of it.
    GameObject& panel = AddHidden(screen, "board", "scoreboard/board", {kCentreX, 0}, {});
    AddSpriteChild(panel, "back", "menu/back", {kBack, 0}, kOnBoard).transform.SetLocalScale(4.0f / 3);
    AddWidget(panel, Action::Back, kBack, kBackArrowArea * (4.0f / 3));
    return panel;
}

} // namespace

ScoreManager& AddScoreBoard(const TitleSet& set)
{
    AddWideCamera();
    AddTextGenerator();

    GameObject& object = NewObject("ScoreBoard");
    // The captions, arrows and panel set no layer themselves and rely on this one to be seen by
    // the wide camera.
    object.SetLayer(ObjectLayer::Wide);
    const auto addCaption = [&](const std::string& name, Vec2 place) -> GameObject& {
        return AddHidden(object, name, "scoreboard/captions/" + name, place);
    };
    // The mode names share one place between the arrows, so two active at once would overlap.
    const auto addMode = [&](const std::string& name) -> GameObject& {
        return AddHidden(object, name, "scoreboard/modes/" + name, {kCentreX, 4.8f});
    };

    auto& board = object.AddComponent<ScoreBoard>();
    board.m_scoreInfoObj = {"ScoreInfo", {}, BuildRow};
    board.m_scoreBoardPic = {AddPanel(object),
                             addCaption("heading", {kCentreX, 6.6f}),
                             addCaption("rank", {-6.1f, 3.3f}),
                             addCaption("name", {-4.3f, 3.3f}),
                             addCaption("score", {0.6f, 3.3f}),
                             addCaption("souls", {3.3f, 3.3f}),
                             addCaption("hero", {5.2f, 3.3f}),
                             AddArrow(object, "arrow2", "select/controls/arrow_left", Action::Left, -4.4f),
                             AddArrow(object, "arrow", "select/controls/arrow_right", Action::Right, 3.2f)};
    board.m_modePic = {addMode("arcade"), addMode("boss_rush"), addMode("customize"), addMode("novice"),
                       addMode("hardcore")};
    board.m_textLoading = object.AddChild("loading", {kCentreX, -5.3f, 0})
                              .AddComponent<Label>("", TextStyle{.size = 0.42f}, Palette::Bone);
    board.m_textLoading->sortingOrder = kOnBoard.order;
    board.m_manager = set.manager;
    board.m_background = set.background;
    board.m_door = set.door;
    board.m_mainUI = set.decoration;
    set.manager.m_scoreBoard = board;
    return object.AddComponent<ScoreManager>();
}

} // namespace lf
