#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <span>

namespace lf {

class AudioPlay;

// A scene's board of sound effects, on "SFXPlayer". The effects that repeat fastest have three voices,
// so that they overlap. A voice that has been destroyed is silent.
class FxSoundPlayer final : public Component {
public:
    static constexpr int HERO_SHOT = 1;
    static constexpr int EXPLOSION = 2;
    static constexpr int GET_SOUL = 3;
    static constexpr int START_SOUL_COLLECT_MODE = 4;
    static constexpr int STAGE_1_BOSS_LAUGH = 5;
    static constexpr int READY_SOUL_MODE = 6;
    static constexpr int ENEMY_HIT = 7;
    static constexpr int ZIVUVIR_BOMB = 8;
    static constexpr int HOMING_SHOT = 9;
    static constexpr int TALISMAN_IMPACT = 10;
    static constexpr int CLICK_BIG = 11;
    static constexpr int OPEN_DOOR = 12;
    static constexpr int HERO_DAMAGE = 13;
    static constexpr int GAUGE_MAX = 14;
    static constexpr int OK = 15;
    static constexpr int CANCEL = 16;
    static constexpr int BOSS_END = 17;
    static constexpr int DOOR_SLIDE = 18;
    static constexpr int DOOR_CLOSE = 19;
    static constexpr int MENU_SELECT = 20;
    static constexpr int ENGAGE_LEAF = 21;
    static constexpr int START_MAGIC_CIRCLE = 22;
    static constexpr int LAST_EXPLOSION = 23;
    static constexpr int HEART_BEAT = 24;
    static constexpr int MENU_MOVE = 25;
    static constexpr int MENU_CANCEL = 26;
    static constexpr int kEffectCount = 26;

    // The objects that voice an effect: children of the board, but for `EXPLOSION` anywhere in the scene.
    static std::span<const char* const> VoiceNames(int num);

    // An unknown number is ignored.
    void PlayFxSound(int num);
    // 1 is off.
    void SetOption(int option) { m_optionPlaySFX = option; }
    bool IsLoadEnd() const { return isLoadEnd; }

private:
    void Start() override { Load(); }

    void Load();
    Ref<AudioPlay> ChooseVoice(int num) const;

    std::array<std::vector<Ref<AudioPlay>>, kEffectCount + 1> m_voices; // by effect number
    int m_optionPlaySFX = 0;
    bool isLoadEnd = false;
};

} // namespace lf
