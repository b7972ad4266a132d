#pragma once

// Names kept for platforms and effects that need no behaviour of their own.

#include "engine/scene/Component.h"

namespace lf {

class SwitchNEXManager final : public Component {};
class SwitchNotificationExample {};
class Ranking2Client {};
class SENumber final : public Component {};
class ParticleSpriteBack final : public Component {};

} // namespace lf
