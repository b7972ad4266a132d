#pragma once

#include "bullets/BulletManager.h"
#include "core/Difficulty.h"
#include "engine/physics/BoxCollider2D.h"
#include "player/Hero.h"
#include "player/HeroControl.h"
#include "player/coop/CoopHero.h"
#include "player/hud/InGameUI.h"
#include "stage/enemies/EnemyBase.h"
#include "support/PlayTest.h"

namespace lf {

// The ships on an empty field, on the difficulty at which luck forgives nothing.
class ShipTest : public PlayTest {
protected:
    static constexpr float kDummyHp = 100000;

    void FlyByTouch(const IntSettings& values = {})
    {
        settings.SetInt(PrefKey::DIFFICULT, DIFFICULTY_EXTREME);
        LoadEmptyField(values);
        hero = Find<Hero>("Hero");
        control = hero->control;
        partner = Find<CoopHero>("CoopHero");
        hud = Find<InGameUI>("InGameUI");
        bullets = Find<BulletManager>("GameManager");
    }

    void Fly(const IntSettings& values = {})
    {
        ConnectPad();
        FlyByTouch(values);
    }

    void FlyTogether(const IntSettings& values = {})
    {
        EnvValue::IS_COOP_MODE = true;
        Fly(values);
    }

    // The key goes down in one frame and up in the next.
    void Strike(Key key)
    {
        Tap(key);
        RunFrames(2);
    }

    // Offers `ship` a point in every frame.
    template <class AnyShip>
    void Graze(Ref<AnyShip> ship, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            ship->AddGraze();
            RunFrames();
        }
    }

    // An enemy that stands still and outlasts any test.
    EnemyBase& AddDummy(Vec2 position, Vec2 size = {1, 1})
    {
        GameObject& object = NewObject("Dummy", {position, 0});
        object.tag = EnemyBase::kTag;
        object.AddComponent<BoxCollider2D>(size);
        EnemyBase& dummy = object.AddComponent<EnemyBase>();
        dummy.SetEnemyInfo(kDummyHp, 0, false);
        return dummy;
    }

    static float DamageTo(const EnemyBase& dummy) { return kDummyHp - dummy.GetHp(); }

    Ref<Hero> hero;
    Ref<HeroControl> control;
    Ref<CoopHero> partner;
    Ref<InGameUI> hud;
    Ref<BulletManager> bullets;
};

} // namespace lf
