#include "bullets/legacy/BaseExplosion.h"

#include "core/Util.h"
#include "core/audio/FxSoundPlayer.h"
#include "engine/base/Random.h"

namespace lf {

void BaseExplosion::Start()
{
    constexpr int kSector = 120;

    m_pieces = {Piece{FindChild("ExplosionPic")}, Piece{FindChild("ExplosionPic2")},
                Piece{FindChild("ExplosionPic3")}};
    for (int i = 0; i < std::ssize(m_pieces); ++i)
        m_pieces[i].dir = Random::Below(i * kSector, (i + 1) * kSector);
    for (Piece& piece : m_pieces)
        piece.speed = Random::Float(0.15f, 0.25f);

    Destroy(gameObject, 0.5f);
    Find<FxSoundPlayer>("SFXPlayer")->PlayFxSound(FxSoundPlayer::EXPLOSION);
}

// All stop with the first piece; a slower one has fallen back a little by then.
void BaseExplosion::Update()
{
    if (m_pieces[0].speed <= 0)
        return;
    for (Piece& piece : m_pieces) {
        piece.object->transform.Move(Vec3(Util::GetCosValue(piece.dir), Util::GetSinValue(piece.dir), 0) *
                                     piece.speed);
        piece.speed -= 0.02f;
    }
}

} // namespace lf
