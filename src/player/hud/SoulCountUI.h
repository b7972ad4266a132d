#pragma once

#include "core/Pausable.h"

namespace lf {

class CoopHero;
class Hero;
class NewNumbers;
class ParticleSystem;
class Sprite_;

// The stage's soul count, which is what every coin and kill is worth. It doubles for the length of a
// collection, and drains away while no enemy is being hit. The `NewNumbers` beside it holds the number.
class SoulCountUI final : public Pausable {
public:
    static constexpr float HIT_GAUGE_WIDTH_MAX = 512;

    // The arguments of `StartSoulCollect`.
    static constexpr int kSoulCollect = 0;
    static constexpr int kSecondCollect = 1;

    Ref<ParticleSystem> m_soulAniParticle;

    std::uint64_t GetCount() const;
    void InitCount();
    // Stores the best count seen outside a collection, and adds it to the run's total.
    void SaveMaxSoulCount();

    // An enemy has taken damage.
    void AddHitGauge();
    void SetHitGauge();
    // Holds the gauge and the count still while there is nothing to shoot at.
    void SetAttackGauge(bool isStop) { isStopGauge = isStop; }

    void StartSoulCollect(int index);
    // In co-op only the ship that leaves its mode last ends the collection.
    void EndSoulCollect();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    Routine ProcessHitGauge();
    int DrainPerFrame() const;
    bool IsEitherShipCollecting() const;

    Ref<NewNumbers> spiritGemNum;
    Ref<Sprite_> hitGauge;
    Ref<Hero> m_hero;
    Ref<CoopHero> m_coopHero;
    // What each doubling added, to be taken back at the end.
    std::uint64_t collectModeSoulCount = 0;
    std::uint64_t secondCollectSoulCount = 0;
    std::uint64_t m_countBeforeCollection = 0;
    std::uint64_t m_maxSoulCount = 0;
    int modeIndex = kSoulCollect;
    bool isSoulCollect = false;
    float damageGauge = 0;
    float lastHitFrame = 0;
    bool isStopGauge = false;
};

} // namespace lf
