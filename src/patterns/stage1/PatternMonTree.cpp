/*
 * Fires five branches 72 degrees apart, with seven speeds to draw each one out into a line.
 */
#include "patterns/stage1/PatternMonTree.h"

#include "engine/base/Random.h"

namespace lf {

void PatternMonTree::FireDueVolleys()
{
    if (!Every(120))
        return;
    for (int branch = 0; branch < 360; branch += 72) {
        // The jitter is drawn for each arrow, not once for the branch.
        for (const float speed : {0.05f, 0.06f, 0.07f, 0.08f, 0.09f, 0.1f, 0.11f})
            Fire({.pic = BULLET_BASE_PIC_ARROW, .dir = branch + Random::Below(-5, 5), .speed = speed});
    }
}

} // namespace lf
