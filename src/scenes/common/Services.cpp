/*
 * Creates the sound, music, key and platform objects that scenes share. The functions that add a
 * player or controller put a named object into the scene under construction and return its
 * component, for the caller to wire up. Music is handed out as templates instead, so a piece gets
 * an audio source when someone instantiates it.
 */
#include "scenes/common/Services.h"

#include "core/audio/AudioPlay.h"
#include "core/audio/BGMPlayer.h"
#include "core/audio/FxSoundPlayer.h"
#include "core/input/UIKeyController.h"
#include "core/platform/PlatformManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/TouchController.h"

namespace lf {

namespace {

// The effects are mixed against this; see docs/audio.md.
constexpr float kMusicVolume = 0.5f;

// In the order of the effect numbers, from 1.
constexpr const char* kEffectClips[FxSoundPlayer::kEffectCount] = {
    "hero_shot",
    "explosion",
    "get_soul",
    "start_soul_collect_mode",
    "stage_1_boss_laugh",
    "ready_soul_mode",
    "enemy_hit",
    "zivuvir_bomb",
    "homing_shot",
    "talisman_impact",
    "click_big",
    "open_door",
    "hero_damage",
    "gauge_max",
    "ok",
    "cancel",
    "boss_end",
    "door_slide",
    "door_close",
    "menu_select",
    "engage_leaf",
    "start_magic_circle",
    "last_explosion",
    "heart_beat",
    "menu_move",
    "menu_cancel",
};

} // namespace

FxSoundPlayer& AddSfxPlayer()
{
    GameObject& board = NewObject("SFXPlayer");
    for (int num = 1; num <= FxSoundPlayer::kEffectCount; ++num) {
        for (const char* name : FxSoundPlayer::VoiceNames(num)) {
            // Explosion voices become objects of their own, while the other effects hang below the
            // board.
            GameObject& voice = num == FxSoundPlayer::EXPLOSION ? NewObject(name) : board.AddChild(name);
            // Effect numbers start at 1 and the table at 0, so effect 1 takes "hero_shot" from
            // entry 0.
            voice.AddComponent<AudioSource>(std::string("effects/") + kEffectClips[num - 1]);
            voice.AddComponent<AudioPlay>();
        }
    }
    return board.AddComponent<FxSoundPlayer>();
}

Template MusicTemplate(std::string name)
{
    // Opening a piece to learn its length takes most of a frame, so it is done while the scene is
    // built, not when a fade brings the piece in.
    std::string clip = "music/" + name;
    AudioClip::Named(clip);
    // The builder runs after this function has returned, so it owns the path. The path is moved
    // into it, which is why the clip is looked up first.
    const auto build = [clip = std::move(clip)](GameObject& root) {
        root.AddComponent<AudioSource>(clip, kMusicVolume).loop = true;
        root.AddComponent<BgmSoundPlayer>();
    };
    return {.name = "Music " + name, .build = build};
}

BGMPlayer& AddBgmPlayer()
{
    BGMPlayer& player = NewObject("BGMPlayer").AddComponent<BGMPlayer>();
    // Slots count from 0 and pieces from 1: slot 0 plays "stage1".
    for (std::size_t stage = 0; stage < player.m_stageBGM.size(); ++stage)
        player.m_stageBGM[stage] = MusicTemplate("stage" + std::to_string(stage + 1));
    player.m_bossBGM = MusicTemplate("boss");
    player.m_lastBossBGM = MusicTemplate("last_boss");
    player.m_ending = MusicTemplate("ending");
    return player;
}

UIKeyController& AddUIController()
{
    return NewObject("UIController").AddComponent<UIKeyController>();
}

void AddPlatformManager()
{
    PlatformManager::Instance().gameObject.GetOrAddComponent<InputManager>();
}

} // namespace lf
