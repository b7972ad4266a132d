/*
 * Builds the closed pause menu and joins its pieces to the fields of `PauseMenu`. The pictures and
 * the dimmer exist from the start but are fully transparent, and each carries a `DirectionObject`
 * through which it can be animated. The hero, the score manager and the score are found by name,
 * so they must be built before. The entries take their places from `kPauseEntryAreas`, which the
 * touch layout uses as well.
 */
#include "scenes/play/PauseMenuObject.h"

#include "core/sprites/ToggleSprite.h"
#include "core/tween/DirectionObject.h"
#include "frontend/pause/PauseMenu.h"
#include "frontend/ranking/ScoreManager.h"
#include "player/HeroControl.h"
#include "scenes/common/Digits.h"
#include "scenes/common/FindBuilt.h"
#include "scoring/ScoreUI.h"
#include "scoring/digits/NewNumbers.h"

namespace lf {
namespace {

// Back to front.
enum Order { kDimmer, kPanel, kOnPanel, kBanner, kDigits };

// Each height serves a label and its figure, which keeps the two on one line.
constexpr float kRankY = -1.2f;
constexpr float kScoreY = -1.9f;

// A picture that is unseen until the menu opens.
DirectionObject& AddPiece(GameObject& menu, std::string name, const std::string& picture, Vec2 position,
                          Order order)
{
    SpriteRenderer& sprite =
        AddSpriteChild(menu, std::move(name), "pause/" + picture, {position, 0}, {SortingLayer::Menu, order});
    sprite.color.a = 0;
    return sprite.gameObject.AddComponent<DirectionObject>();
}

// The name doubles as the picture's file name under "pause/trim/", so renaming a piece also
// changes the picture it asks for.
DirectionObject& AddTrim(GameObject& menu, const std::string& name, Vec2 position, Order order = kOnPanel)
{
    return AddPiece(menu, name, "trim/" + name, position, order);
}

void AddEntry(GameObject& menu, const std::string& name, int optionId)
{
    // Standing at the centre of its touch area, an entry is seen where a finger finds it. For
    // "restart" that is x 0 and y 1.5 + 0.5 = 2.
    GameObject& entry =
        AddPiece(menu, name, "entries/" + name, kPauseEntryAreas[optionId].Centre(), kOnPanel).gameObject;
    ToggleSprite& toggle = entry.AddComponent<ToggleSprite>();
    // The same picture that `AddPiece` has just shown, so an entry starts out looking unselected.
    toggle.m_offSprite = FindPicture("pause/entries/" + name);
    toggle.m_onSprite = FindPicture("pause/entries/" + name + "_on");
}

NewNumbers& AddFigure(GameObject& menu, std::string name, float y)
{
    // Grouped in threes, as every best is written.
    const DigitStyle style{.pitch = 0.23f,
                           .color = Palette::White,
                           .sorting = {SortingLayer::Menu, kDigits},
                           .comma = "pause/figures/comma"};
    NewNumbers& figure =
        AddNewNumbers(menu.AddChild(std::move(name), {2.38f, y, 0}), DigitAlign::Right, style);
    figure.disableAfterStart = true;
    return figure;
}

DirectionObject& AddDimmer(GameObject& menu)
{
    GameObject& dimmer = menu.AddChild("dimmer");
    // Alpha 0 here does what `AddPiece` does for the pictures: the screen is not darkened while
    // the menu is closed.
    AddSheet(dimmer, Palette::Ink.WithAlpha(0), {SortingLayer::Menu, kDimmer});
    return dimmer.AddComponent<DirectionObject>();
}

} // namespace

PauseMenu& AddPauseMenu()
{
    GameObject& object = NewUIObject("PauseMenu");
    PauseMenu& menu = object.AddComponent<PauseMenu>();
    menu.m_heroControl = FindBuilt<HeroControl>("Hero");
    menu.m_ScoreManager = FindBuilt<ScoreManager>("GameManager");
    menu.scoreUI = FindBuilt<ScoreUI>("Score");

    menu.m_pauseFadeOut = AddDimmer(object);
    menu.m_rankBg = AddPiece(object, "panel", "panel", {0, 1.3f}, kPanel);
    menu.m_leftSymbol = AddTrim(object, "left_symbol", {-3.5f, 5.4f});
    menu.m_rightSymbol = AddTrim(object, "right_symbol", {3.5f, 5.4f});
    menu.m_leftFlower = AddTrim(object, "left_flower", {-3.3f, -2.9f});
    menu.m_rightCloud = AddTrim(object, "right_cloud", {2.7f, -2.9f});
    menu.m_noLivesShadow = AddTrim(object, "no_lives_shadow", {0, 4.55f});
    // It shares its place with the shadow, so it needs the higher order to be drawn over it.
    menu.m_noLives = AddTrim(object, "no_lives", {0, 4.55f}, kBanner);

    // "resume" and "continue" share option 0 and so lie exactly on top of each other. Only one of
    // them may be made visible at a time.
    AddEntry(object, "resume", PauseMenu::kResumeOrContinue);
    AddEntry(object, "continue", PauseMenu::kResumeOrContinue);
    AddEntry(object, "restart", PauseMenu::kRestart);
    AddEntry(object, "exit", PauseMenu::kExit);
    menu.m_selectionMarker = AddTrim(object, "marker", {});
    // The entries are centred on x 0 and their areas begin at -2.1, so a marker this far from an
    // entry's middle stands just outside its left edge.
    menu.markerOffset = {-2.45f, 0, 0};

    menu.m_line = AddTrim(object, "line", {});
    menu.m_yourBestLabel = AddTrim(object, "your_best", {0, -0.5f});
    menu.m_rankLabel = AddTrim(object, "rank", {-2.5f, kRankY});
    menu.m_scoreLabel = AddTrim(object, "score", {-2.5f, kScoreY});
    menu.currentRank = AddFigure(object, "rankFigure", kRankY);
    menu.highScore = AddFigure(object, "scoreFigure", kScoreY);
    // The menu gets each figure twice, as `NewNumbers` for its value and as an object.
    menu.m_rankObject = menu.currentRank->gameObject;
    menu.m_scoreObject = menu.highScore->gameObject;
    return menu;
}

} // namespace lf
