/*
 * Maps effect numbers to lists of voices and plays at most one voice per request. `Load` resolves
 * the names once and sets the flag without which `PlayFxSound` does nothing. `ChooseVoice` then
 * prefers an idle voice and falls back by effect when all are busy.
 */
#include "core/audio/FxSoundPlayer.h"

#include "core/audio/AudioPlay.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"

namespace lf {

namespace {

constexpr int kOptionOff = 1;

} // namespace

std::span<const char* const> FxSoundPlayer::VoiceNames(int num)
{
    // The row is the effect number less one, so the order must follow the constants: `ENEMY_HIT`
    // is 7 and reads index 6, the HitNormal names.
    static const std::array<std::vector<const char*>, kEffectCount> names{{
        {"HeroShot1", "HeroShot2", "HeroShot3"},
        {"Explosion1", "Explosion2", "Explosion3"},
        {"GetSoul1", "GetSoul2", "GetSoul3"},
        {"GetSoulMode"},
        {"Stage1BossLaughter"},
        {"ReadySoulMode"},
        {"HitNormal1", "HitNormal2", "HitNormal3"},
        {"Bomb"},
        {"Homing"},
        {"TalismanImpact", "TalismanImpact2", "TalismanImpact3"},
        {"ClickBig"},
        {"OpenDoor"},
        {"HeroDamage"},
        {"GaugeMax"},
        {"Ok"},
        {"Cancel"},
        {"BossEnd"},
        {"DoorMove"},
        {"DoorClose"},
        {"MenuSelect"},
        {"EngageLeaf"},
        {"StarMagicCircle"},
        {"LastExplosion"},
        {"HeartBeat"},
        {"MenuMove"},
        {"MenuCancel"},
    }};
    // `at` throws for a number outside the table, 0 included.
    return names.at(num - 1);
}

void FxSoundPlayer::Load()
{
    for (int num = 1; num <= kEffectCount; ++num) {
        for (const char* name : VoiceNames(num))
            m_voices[num].push_back(num == EXPLOSION ? Find<AudioPlay>(name) : FindChild<AudioPlay>(name));
    }
    m_optionPlaySFX = CustomPlayerPrefs::GetInt(PrefKey::OPTION_SFX);
    isLoadEnd = true;
}

void FxSoundPlayer::PlayFxSound(int num)
{
    // The range check has to come before `ChooseVoice`, which indexes `m_voices` unchecked.
    if (!isLoadEnd || m_optionPlaySFX == kOptionOff || num < 1 || num > kEffectCount)
        return;
    if (const Ref<AudioPlay> voice = ChooseVoice(num))
        voice->PlayFxSound();
}

Ref<AudioPlay> FxSoundPlayer::ChooseVoice(int num) const
{
    const std::vector<Ref<AudioPlay>>& voices = m_voices[num];
    for (const Ref<AudioPlay>& voice : voices) {
        if (voice && !voice->IsPlay())
            return voice;
    }

    switch (num) {
    case HERO_SHOT:
    case EXPLOSION:
    case GET_SOUL:
        // Cosmetic, or switching the sound off would change the run.
        return voices[Random::Cosmetic().Below(0, static_cast<int>(voices.size()))];
    case ENEMY_HIT:
        // With all its voices busy, a further hit adds no sound; `PlayFxSound` skips the null.
        return nullptr;
    default:
        // Asks the first voice to play again though it is still sounding; `TALISMAN_IMPACT` ends
        // here too, despite its three voices.
        return voices.front();
    }
}

} // namespace lf
