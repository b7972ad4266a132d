#pragma once

namespace lf {

// "EnemyTool": the stage designer's screen. The field of a stage from 2 to 5 with no waves of its own,
// under the editors of the enemy catalogue, of the wave lists and of the older generated stage.
void BuildEnemyToolScene();

} // namespace lf
