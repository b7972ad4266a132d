#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// One great tree: red boughs split into green twigs and those into blue leaves, which hang still and then
// drift up or down. From hard on, the side heads lob shells that burst into rings.
class SEPattern3HeadCircle final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void FireTree();
    void FireLeaf(int boughDir, int twigDir, int leafDir);
    void FireShells();
    void FireShell(Vec2 head, int dir, int fuse);
};

} // namespace lf
