/*
 * Makes templates for a single explosion and for four larger sequences. Each sequence component is
 * given the single explosion as its building block, so a change to that one shows in all of them.
 */
#include "scenes/play/ExplosionTemplates.h"

#include "bullets/explosions/BossNormalExplosion.h"
#include "bullets/explosions/CrossExplosion.h"
#include "bullets/explosions/Explosion.h"
#include "bullets/explosions/ExplosionPic.h"
#include "bullets/explosions/MiddelExplosion.h"
#include "bullets/explosions/WakeBossExplosion.h"
#include "engine/graphics/Animator.h"
#include "scenes/Stagecraft.h"

namespace lf {
namespace {

// The animation and ExplosionPic sit on a child, while Explosion itself sits on the root.
void BuildExplosion(GameObject& root)
{
    GameObject& picture =
        AddSpriteChild(root, "ExplosionPic", "effects/explosion/frame0", {}, {SortingLayer::Effects})
            .gameObject;
    Animator::State blast{.name = "blast", .frames = Animator::Frames("effects/explosion/frame", 12)};
    // An empty frame after the twelve pictures, so that the blast does not end on a picture that
    // stays.
    blast.frames.push_back(nullptr);
    picture.AddComponent<Animator>().AddState(std::move(blast));
    picture.AddComponent<ExplosionPic>();
    root.AddComponent<Explosion>();
}

// `Sequence` must be a component with an `explosionEff` that takes a template. The inner template
// is made when a copy is built, so the builder captures nothing.
template <class Sequence>
Template SequenceTemplate(std::string name)
{
    return {.name = std::move(name), .build = [](GameObject& root) {
                root.AddComponent<Sequence>().explosionEff = ExplosionTemplate();
            }};
}

} // namespace

Template ExplosionTemplate()
{
    return {.name = "Explosion", .build = BuildExplosion};
}

Template MiddelExplosionTemplate()
{
    return SequenceTemplate<MiddelExplosion>("MiddelExplosion");
}

Template CrossExplosionTemplate()
{
    return SequenceTemplate<CrossExplosion>("CrossExplosion");
}

Template BossNormalExplosionTemplate()
{
    return SequenceTemplate<BossNormalExplosion>("BossNormalExplosion");
}

Template WakeBossExplosionTemplate()
{
    return SequenceTemplate<WakeBossExplosion>("WakeBossExplosion");
}

} // namespace lf
