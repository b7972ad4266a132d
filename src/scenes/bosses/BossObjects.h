#pragma once

// The objects that a play scene needs for its boss fights.

namespace lf {

class BossRushManager;
class Stage1BossBack;
class WarningDirection;

// "BossHP", "flash", "bossFlash" and "WarningDirection" with the templates of all five bosses. The
// caller sets the warning's `m_soulCountUI`.
WarningDirection& AddBossFight();

// The gatekeeper's gate, unseen until the first stage's background manager starts it.
Stage1BossBack& AddStage1BossBack();

// "BossRushManager" with its theatre, backdrops and fade. Add it before anything else, since it stores
// the settings that the others read; the caller then sets its stage driver, HUD, bullets and music.
BossRushManager& AddBossRush();

} // namespace lf
