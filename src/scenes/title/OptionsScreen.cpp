/*
 * Lays out the options screen: its pictures go on an object of their own and start transparent,
 * while its touch buttons go in the layout passed in. Small helpers make the parts and return
 * faders for TitleOption to hold. The helpers share two counters, so the order of the calls
 * decides both what is drawn on top and which number a button gets.
 */
#include "core/audio/BgmSoundPlayer.h"
#include "frontend/title/TitleManager.h"
#include "frontend/title/options/TitleOption.h"
#include "frontend/title/scenery/NewMainUI.h"
#include "frontend/title/scenery/TitleDoor.h"
#include "scenes/title/TitleSet.h"

namespace lf {

void AddOptions(const TitleSet& set, GameObject& layout)
{
    GameObject& object = NewObject("TitleOption");
    int order = TitlePlane::Items;
    // A part is drawn over those made before it: the heading takes order 70, the backings 71 to
    // 73, and the language caption ends the run at 77.
    const auto addPart = [&](const std::string& name, float y) -> Fader {
        return AddFaded(object, name, "options/screen/" + name, {0, y}, order++);
    };
    // The marks are made in the order of their buttons' numbers.
    int button = 0;
    // Even numbers stand on the left and odd on the right: "off" for music is number 1, so it goes
    // to x 1.8. The place must be worked out before the number moves on. Marks do not advance the
    // drawing order, so they share 78, over the parts made earlier.
    const auto addMark = [&](const std::string& name, float y) -> Fader {
        const Vec2 place{button % 2 == 0 ? -1.8f : 1.8f, y};
        AddWidget(layout, CustomAction(button++), place, {3.4f, 1.05f});
        return AddFaded(object, name, "options/marks/" + name, place, order);
    };

    // Made before any row is laid out, because addBacking writes the row's chosen look into it.
    auto& options = object.AddComponent<TitleOption>();
    // A row's backing, and the look it takes while the keys are on that row.
    const auto addBacking = [&](TitleOption::Row row, const std::string& name, float y) -> Fader {
        options.m_chosenBackings[row] = FindPicture("options/screen/" + name + "_chosen");
        return addPart(name, y);
    };
    options.m_mainUI = set.decoration;
    options.m_door = set.door;
    options.m_manager = set.manager;
    options.m_lobbyBGM = set.music;
    options.m_arrowBack = set.backArrow;
    options.m_optionTitle = addPart("heading", 6.2f);
    options.m_bgmBlack = addBacking(TitleOption::MusicRow, "music_backing", 3.7f);
    options.m_sfxBlack = addBacking(TitleOption::EffectsRow, "sound_backing", 1);
    options.m_langBlack = addBacking(TitleOption::LanguageRow, "language_backing", -2.4f);
    options.m_langBlack1 = addPart("language_inlay", -2.95f);
    options.m_bgm = addPart("music", 4.25f);
    options.m_sfx = addPart("sound", 1.55f);
    options.m_subtitle = addPart("language", -1.15f);
    options.m_bgmOn = addMark("on", 3.25f);
    options.m_bgmOff = addMark("off", 3.25f);
    options.m_sfxOn = addMark("on", 0.55f);
    options.m_sfxOff = addMark("off", 0.55f);
    options.m_langEng = addMark("english", -2.4f);
    options.m_langChn = addMark("chinese", -2.4f);
    options.m_langJpn = addMark("japanese", -3.5f);
    options.m_langKor = addMark("korean", -3.5f);
    set.manager.m_option = options;
}

} // namespace lf
