/*
 * Turns player 0's keys and any taps into menu moves for the manager on the same object, which
 * owns the title state and the doors. Each frame it waits for the doors to stand still, then lets
 * the manager's state pick which keys count. Keys and taps share one index, so a tap on the entry
 * under the cursor confirms it, while a tap on another only moves the cursor there.
 */
#include "frontend/title/legacy/TitleControl.h"

#include "core/audio/FxSoundPlayer.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "frontend/WorldTaps.h"
#include "frontend/title/legacy/TitleManagerNew.h"

namespace lf {

void TitleControl::Start()
{
    manager = GetComponent<TitleManagerNew>();
    sfxPlayer = Find<FxSoundPlayer>("SFXPlayer");
}

void TitleControl::Update()
{
    if (!manager || manager->IsDoorMove())
        return;
    if (manager->titleState == TitleManagerNew::TITLE_MAIN_MENU && !isStopKey)
        ProcessMainMenu();
    else if (manager->titleState == TitleManagerNew::TITLE_GAME_START)
        ProcessCharacterSelect();
}

void TitleControl::ProcessMainMenu()
{
    const InputPlayer& player = Input::Player(0);
    if (player.WasPressed(Action::Down) || player.WasPressed(Action::Right))
        MoveCursor(1);
    else if (player.WasPressed(Action::Up) || player.WasPressed(Action::Left))
        MoveCursor(-1);
    if (player.WasReleased(Action::Enter))
        SelectEntry();
    ProcessTouch();
}

void TitleControl::ProcessTouch()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    ForEachTapInWorld(*camera, [&](Vec2 point) {
        if (const std::optional<int> entry = manager->EntryAt(point))
            TouchEntry(*entry);
    });
}

void TitleControl::ProcessCharacterSelect()
{
    const InputPlayer& player = Input::Player(0);
    if (player.WasReleased(Action::Enter)) {
        if (sfxPlayer)
            sfxPlayer->PlayFxSound(FxSoundPlayer::OK);
        manager->SetTitle(TitleManagerNew::TITLE_GAME_START);
    } else if (player.WasReleased(Action::Back)) {
        if (sfxPlayer)
            sfxPlayer->PlayFxSound(FxSoundPlayer::CANCEL);
        manager->SetTitle(TitleManagerNew::TITLE_MAIN_MENU);
    }
}

void TitleControl::MoveCursor(int step)
{
    // Adding MENU_COUNT before the remainder keeps the index from going negative: from 0 a step of
    // -1 gives (0 - 1 + 3) % 3 = 2, and from 2 a step of 1 gives 0.
    menuIndex = (menuIndex + step + MENU_COUNT) % MENU_COUNT;
    manager->SetCursor(menuIndex);
}

void TitleControl::SelectEntry()
{
    switch (menuIndex) {
    case MENU_EXIT:
        Quit();
        return;
    case MENU_GAME_START:
        if (sfxPlayer)
            sfxPlayer->PlayFxSound(FxSoundPlayer::OK);
        manager->SetTitle(TitleManagerNew::TITLE_CHAR_SELECT);
        return;
    default:
        return;
    }
}

void TitleControl::TouchEntry(int index)
{
    // Update's checks are made again because this method is public and can be reached without
    // passing through Update. The bounds keep menuIndex within 0 to 2.
    if (!manager || manager->IsDoorMove() || isStopKey ||
        manager->titleState != TitleManagerNew::TITLE_MAIN_MENU || index < 0 || index >= MENU_COUNT)
        return;
    if (index == menuIndex) {
        SelectEntry();
        return;
    }
    menuIndex = index;
    manager->SetCursor(menuIndex);
}

} // namespace lf
