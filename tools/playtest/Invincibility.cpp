/*
 * Looks up the ships' hit boxes at every scene load and switches them off again before each frame,
 * so one that comes back on during a frame is off before the next.
 */
#include "playtest/Invincibility.h"

#include "bullets/Target2D.h"
#include "engine/Engine.h"
#include "player/ship/Ship.h"

namespace lf::playtest {

void Invincibility::BeforeFirstScene(Engine& engine)
{
    engine.world.sceneLoaded.Subscribe(*this, [this](const std::string&, int) { FindHitBoxes(); });
}

void Invincibility::FindHitBoxes()
{
    // The list is rebuilt, so no box of an earlier load stays in it.
    m_hitBoxes.clear();
    for (const Ship* ship : FindAllOfType<Ship>())
        m_hitBoxes.push_back(ship->GetComponent<Target2D>());
}

void Invincibility::BeforeFrame(Engine&, int /*frame*/)
{
    for (const Ref<Target2D>& hitBox : m_hitBoxes)
        hitBox->EnableCollision(false);
}

} // namespace lf::playtest
