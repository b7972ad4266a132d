#pragma once

#include "core/BaseObject.h"

namespace lf {

class SkeletonAnimation;

// A tiger that was never given a fight: it holds its puppet and does nothing with it.
class Stage3BossNormal final : public BaseObject {
public:
    Ref<SkeletonAnimation> bossAni;
};

} // namespace lf
