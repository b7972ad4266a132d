/*
 * Lays out the screen on which a finished run is signed: a sheet with a grid of glyphs, a marker,
 * and hidden pictures for the run's place, mode and hero. The view shows the run and the grid
 * takes the name; both share one glyph generator and one fade cover. Those shared objects are
 * therefore made first and wired in afterwards. Keys reach the grid through the controller, and
 * fingers through a touch component that refers to the grid.
 */
#include "scenes/legacy/NameEntryScene.h"

#include "core/input/UIKeyController.h"
#include "core/tween/DirectionObject.h"
#include "engine/input/TouchWidget.h"
#include "frontend/ranking/ScoreManager.h"
#include "frontend/ranking/legacy/NameEntryTouch.h"
#include "frontend/ranking/legacy/SaveScoreInfoView.h"
#include "frontend/ranking/legacy/SaveScoreManager.h"
#include "frontend/title/scoreboard/TextGenerator.h"
#include "scenes/Stagecraft.h"
#include "scenes/common/Fader.h"
#include "scenes/common/Services.h"

#include <fmt/core.h>

namespace lf {
namespace {

// The sheet's cells, name line and number rows were drawn for the grid's steps around this centre.
constexpr Vec2 kSheet{0, 1.1f};
// Works out to {-3.72, -1.3}. It is tied to the sheet's centre, so moving the sheet moves the
// marker's start with it.
constexpr Vec2 kFirstCell = kSheet + Vec2(-3.72f, -2.4f);
// One row for all the run's pictures: place at x -3, mode at 0, hero at 3.
constexpr float kPicturesY = 3.75f;
constexpr Vec2 kNameLine{0.45f, 0.2f};

namespace Plane {
inline constexpr int Backdrop = -10;
inline constexpr int Sheet = -5;
// Between sheet and glyphs, so the marker shows on the paper without covering a letter.
inline constexpr int Marker = 0;
inline constexpr int Glyphs = 1; // where the grid puts the name
} // namespace Plane

// Fills the array with consecutive characters from the given one: starting at 'a', the third
// template is named "c" and draws "scoreboard/glyphs/c".
template <std::size_t Count>
void FillGlyphs(std::array<Template, Count>& glyphs, char character)
{
    for (Template& glyph : glyphs) {
        const std::string name(1, character++);
        // The builder keeps its own copy of the name, since the loop's string is gone by the time
        // a glyph is made.
        glyph = {name, {}, [name](GameObject& object) {
                     AddSprite(object, "scoreboard/glyphs/" + name, {.order = Plane::Glyphs});
                 }};
    }
}

TextGenerator& AddTextGenerator()
{
    auto& generator = NewObject("TextGenerator").AddComponent<TextGenerator>();
    FillGlyphs(generator.m_alphabetObject, 'a');
    FillGlyphs(generator.m_numberObject, '0');
    return generator;
}

// The object is switched off as a whole, and the returned reference is the view's means of showing
// it again.
Ref<GameObject> AddHidden(GameObject& parent, std::string name, std::string_view picture, Vec2 place)
{
    GameObject& object =
        AddSpriteChild(parent, std::move(name), picture, {place, 0}, {.order = Plane::Glyphs}).gameObject;
    object.SetActive(false);
    return object;
}

void AddRunPictures(GameObject& screen, SaveScoreInfoView& view)
{
    // Files and objects count from 1: index 0 is "place1". All places share one position, so two
    // shown together would overlap.
    for (std::size_t i = 0; i < view.m_rankPic.size(); ++i) {
        const std::string name = fmt::format("place{}", i + 1);
        view.m_rankPic[i] = AddHidden(screen, name, "scoreboard/places/" + name, {-3.0f, kPicturesY});
    }
    const char* const modes[] = {"arcade", "boss_rush", "customize", "novice", "hardcore"};
    // The loop runs over the view's array, so the list of names must be at least as long and in
    // the view's order of modes. The heroes below follow the same rule.
    for (std::size_t i = 0; i < view.m_modePic.size(); ++i)
        view.m_modePic[i] =
            AddHidden(screen, modes[i], fmt::format("scoreboard/modes/{}", modes[i]), {0, kPicturesY});
    const char* const heroes[] = {"zivuvir", "girl"};
    for (std::size_t i = 0; i < view.m_heroPic.size(); ++i)
        view.m_heroPic[i] =
            AddHidden(screen, heroes[i], fmt::format("scoreboard/heroes/{}", heroes[i]), {3.0f, kPicturesY});
}

} // namespace

void BuildNameEntryScene()
{
    AddPlatformManager();
    Camera& camera = AddMainCamera();
    AddSfxPlayer();
    UIKeyController& keys = AddUIController();
    TextGenerator& glyphs = AddTextGenerator();

    GameObject& screen = NewObject("SaveScore");
    AddSpriteChild(screen, "backdrop", "title/backdrop", {0, 1, 0}, {.order = Plane::Backdrop})
        .transform.SetLocalScale(1.4f);
    AddSpriteChild(screen, "sheet", "scoreboard/entry", {kSheet, 0}, {.order = Plane::Sheet});
    // The marker starts on the first cell; the grid gets it below.
    SpriteRenderer& marker = AddSpriteChild(screen, "selecter", "scoreboard/places/marker", {kFirstCell, 0},
                                            {.order = Plane::Marker});
    // One black sheet serves as the fade of both the view and the grid.
    DirectionObject& cover =
        MakeFader(AddSheet(screen.AddChild("fadeOut"), Palette::Black, {SortingLayer::Cover}), 1);

    screen.AddComponent<ScoreManager>();
    auto& view = screen.AddComponent<SaveScoreInfoView>();
    view.m_textGenerator = glyphs;
    view.m_fadeOut = cover;
    AddRunPictures(screen, view);
    auto& grid = screen.AddComponent<SaveScoreManager>();
    grid.m_controller = keys;
    grid.m_textGenerator = glyphs;
    grid.m_selecter = marker;
    grid.m_fadeOut = cover;

    // A finger picks a cell, and a tap on the name takes its last letter back.
    auto& touch = screen.AddComponent<NameEntryTouch>();
    touch.grid = grid;
    touch.camera = camera;
    // The widget reports the Back action, so a tap on the name line arrives like that key.
    screen.AddChild("nameWidget", {kNameLine, 0}).AddComponent<TouchWidget>(Action::Back, Vec2(3.4f, 0.8f));
}

} // namespace lf
