/*
 * Pairs eleven clouds with the places they move to, by index. `Start` has to find the clouds
 * before `StartCloud` or `HideCloud` is called, and the entrance is spread over many frames by a
 * coroutine.
 */
#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace lf {

class DirectionObject;

// The clouds that drift in, one after another, to frame the result: the children "Cloud0" to "Cloud10".
class ResultCloud final : public Component {
public:
    // Sizes both arrays and bounds the search for children, so a change needs a matching target
    // below and a matching numbered child.
    static constexpr int CLOUD_NUM = 11;
    // Local to this object.
    static constexpr std::array<Vec2, CLOUD_NUM> m_targetPosArray{{{-0.07f, -0.05f},
                                                                   {0.52f, 8.0f},
                                                                   {-2.07f, 7.62f},
                                                                   {-4.42f, 5.45f},
                                                                   {3.68f, 8.37f},
                                                                   {4.24f, 9.8f},
                                                                   {-2.73f, -6.8f},
                                                                   {0.6f, -9.67f},
                                                                   {4.0f, -7.38f},
                                                                   {1.23f, -6.5f},
                                                                   {5.3f, -4.49f}}};

    void StartCloud() { StartRoutine(ProcessCloud()); }
    void HideCloud();

private:
    void Start() override;

    Routine ProcessCloud();

    // Entry i is the child "Cloud" followed by i. The entries are used without a null check, so
    // each child must exist.
    std::array<Ref<DirectionObject>, CLOUD_NUM> m_cloudArray;
};

} // namespace lf
