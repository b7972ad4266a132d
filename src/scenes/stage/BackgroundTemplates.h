#pragma once

#include "engine/scene/Template.h"

namespace lf {

// Stage 1: the night sky, the town below it and the gatekeeper's gate.
Template NightSkyTemplate();
// Stage 2.
Template BambooGorgeTemplate();
// Stage 3, and the silk that hangs in it.
Template CavernTemplate();
Template CavernSilkTemplate();
// Stage 4.
Template BellRuinsTemplate();
// Stage 5.
Template EclipseSeaTemplate();

} // namespace lf
