#pragma once

// What the result screen's ways into the next stage share.

namespace lf {

// One more, up to the most that the HUD can show.
int OneMore(int count);
// A reward of lives or bombs: refills to the starting stock, and from there adds one.
int Replenished(int count);

// Moves the run on by one stage and loads it.
void LoadNextStage();

} // namespace lf
