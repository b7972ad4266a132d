/*
 * Throws three child pictures outwards from where they stand, slowing them in each frame until the
 * first one's speed runs out. Start draws the directions and speeds, plays the sound and books the
 * object's destruction half a second later.
 */
#include "bullets/legacy/BaseExplosion.h"

#include "core/Util.h"
#include "core/audio/FxSoundPlayer.h"
#include "engine/base/Random.h"

namespace lf {

void BaseExplosion::Start()
{
    constexpr int kSector = 120;

    explosion1 = FindChild("ExplosionPic");
    explosion2 = FindChild("ExplosionPic2");
    explosion3 = FindChild("ExplosionPic3");
    explosion1Vec = explosion1->transform.Position();
    explosion2Vec = explosion2->transform.Position();
    explosion3Vec = explosion3->transform.Position();
    dir1 = Random::Below(0, kSector);
    dir2 = Random::Below(kSector, 2 * kSector);
    dir3 = Random::Below(2 * kSector, 3 * kSector);
    explosion1Speed = Random::Float(0.15f, 0.25f);
    explosion2Speed = Random::Float(0.15f, 0.25f);
    explosion3Speed = Random::Float(0.15f, 0.25f);

    Destroy(gameObject, 0.5f);
    Find<FxSoundPlayer>("SFXPlayer")->PlayFxSound(FxSoundPlayer::EXPLOSION);
}

// All stop with the first piece; a slower one has fallen back a little by then.
void BaseExplosion::Update()
{
    if (explosion1Speed <= 0)
        return;
    MovePiece(*explosion1, explosion1Vec, nextExplosion1Vec, explosion1Speed, dir1);
    MovePiece(*explosion2, explosion2Vec, nextExplosion2Vec, explosion2Speed, dir2);
    MovePiece(*explosion3, explosion3Vec, nextExplosion3Vec, explosion3Speed, dir3);
}

void BaseExplosion::MovePiece(GameObject& piece, Vec3& at, Vec3& step, float& speed, int dir)
{
    step = Vec3(Util::GetCosValue(dir), Util::GetSinValue(dir), 0) * speed;
    at += step;
    // The stored position overwrites the transform, so while the pieces fly nothing else can move
    // them for long.
    piece.transform.SetPosition(at);
    // A piece that starts at 0.15 goes out 0.64 in eight steps. If the first piece started at 0.25
    // there are 13 steps, and the negative speeds of the last five bring it back to 0.39.
    speed -= 0.02f;
}

} // namespace lf
