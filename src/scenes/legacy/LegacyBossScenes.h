#pragma once

namespace lf {

// Empty first-stage fields with one of the older bosses in them, for trying those out. No menu leads
// here.

// "legacyGatekeeper": the jointed gatekeeper, walked through its moves.
void BuildLegacyGatekeeperScene();
// "legacySpider": the older spider's first form, brought in, fighting and at last killed.
void BuildLegacySpiderScene();
// "legacySpiderAwake": the older spider awakened, throwing its legs.
void BuildLegacySpiderAwakeScene();
// "legacyTiger": the tiger that was never given a fight.
void BuildLegacyTigerScene();

} // namespace lf
