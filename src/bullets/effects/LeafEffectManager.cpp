/*
 * Builds a pool of leaves once, then on each call spreads all of them over four bands beyond the
 * screen and sends them to one point, with one sound for the whole storm. A leaf still in flight
 * is simply sent off again.
 */
#include "bullets/effects/LeafEffectManager.h"

#include "bullets/effects/LelfMove.h"
#include "core/audio/FxSoundPlayer.h"
#include "engine/base/Random.h"

#include <array>

namespace lf {
namespace {

struct Band {
    float left, right, bottom, top;
};

// Above, below, left of and right of the screen.
constexpr std::array kBands{Band{-7.15f, 7.58f, 7.19f, 8.32f}, Band{-7.15f, 7.58f, -5.85f, -5.19f},
                            Band{-7.5f, -7.15f, -5.32f, 7.19f}, Band{5.68f, 6.12f, -5.32f, 7.19f}};

} // namespace

void LeafEffectManager::StartBulletPatternEffect(Vec3 startPos)
{
    m_leafIndex = 0;
    sfx->PlayFxSound(FxSoundPlayer::ENGAGE_LEAF);
    for (; m_leafIndex < std::ssize(m_leafEffList); ++m_leafIndex) {
        // The leaves take the bands in turn, 25 to each; leaf 6 gets band 2, on the left.
        const Band& band = kBands[static_cast<std::size_t>(m_leafIndex) % kBands.size()];
        m_leafPos.x = Random::Float(band.left, band.right);
        m_leafPos.y = Random::Float(band.bottom, band.top);
        LelfMove& leaf = *m_leafEffList[m_leafIndex];
        // This comes before StartLeaf, which takes the leaf's present place as the start of its
        // flight.
        leaf.transform.SetPosition(m_leafPos);
        leaf.StartLeaf(startPos, Random::Float(0.01f, 0.03f));
    }
}

void LeafEffectManager::Start()
{
    for (int i = 0; i < LEAF_COUNT_MAX; ++i)
        m_leafEffList.push_back(Instantiate<LelfMove>(leftEffect));
    sfx = Find<FxSoundPlayer>("SFXPlayer");
}

} // namespace lf
