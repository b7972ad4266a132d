#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace lf {

class DirectionObject;

// Five clouds, the children "lefttop", "righttop", "rightbottom", "leftbottom" and "bottomCloud", that
// drift one after another between their places around the menu and their wider places during play.
class CloudUI final : public Component {
public:
    static constexpr int CLOUD_POS_GAME = 0;
    static constexpr int CLOUD_POS_MENU = 1;

    // Sends the clouds to the places of `index`, one every `checkFrame` frames, each at `speed`.
    void SetCloudPos(int index, float speed, int checkFrame);

    // In the order in which they move.
    static const std::array<const char*, 5> kCloudNames;
    static const std::array<Vec3, 5> kMenuPlaces;
    static const std::array<Vec3, 5> kGamePlaces;

private:
    void Start() override;

    Routine MoveClouds(int index);

    std::array<Ref<DirectionObject>, 5> m_clouds;
    int checkCount = 20;
    float moveSpeed = 0;
    int positionFrame = 0;
    bool isStartGamePos = false;
};

} // namespace lf
