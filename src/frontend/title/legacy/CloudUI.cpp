/*
 * Moves five clouds, one after another, to one of two sets of places. `SetCloudPos` stores the
 * pace and starts a routine that counts frames and sends off the next cloud whenever its turn
 * comes. The names and both tables of places share one index, so their orders must agree.
 */
#include "frontend/title/legacy/CloudUI.h"

#include "core/tween/DirectionObject.h"
#include "engine/base/Log.h"

namespace lf {

const std::array<const char*, 5> CloudUI::kCloudNames{"lefttop", "righttop", "rightbottom", "leftbottom",
                                                      "bottomCloud"};
const std::array<Vec3, 5> CloudUI::kMenuPlaces{Vec3{-6.46f, 4.95f, 0}, Vec3{6.11f, 4.74f, 0},
                                               Vec3{5.9f, -2.55f, 0}, Vec3{-6.42f, -2.87f, 0},
                                               Vec3{-0.25f, -3.4f, 0}};
const std::array<Vec3, 5> CloudUI::kGamePlaces{Vec3{-8.18f, 5.33f, 0}, Vec3{8.62f, 4.96f, 0},
                                               Vec3{6.5f, -3.33f, 0}, Vec3{-6.84f, -3.51f, 0},
                                               Vec3{-0.35f, -4.9f, 0}};

void CloudUI::Start()
{
    for (std::size_t i = 0; i < m_clouds.size(); ++i) {
        m_clouds[i] = FindChild<DirectionObject>(kCloudNames[i]);
        // A missing cloud is only reported; its entry stays null and is passed over later.
        if (!m_clouds[i])
            Log::Warning("{} has no cloud \"{}\"", gameObject.name, kCloudNames[i]);
    }
}

void CloudUI::SetCloudPos(int index, float speed, int checkFrame)
{
    checkCount = checkFrame;
    moveSpeed = speed;
    StartRoutine(MoveClouds(index));
}

Routine CloudUI::MoveClouds(int index)
{
    isStartGamePos = index == CLOUD_POS_GAME;
    const std::array<Vec3, 5>& places = isStartGamePos ? kGamePlaces : kMenuPlaces;
    positionFrame = 0;
    std::size_t next = 0;
    while (next < m_clouds.size()) {
        co_await NextFrame();
        ++positionFrame;
        // With a `checkCount` of 20 the clouds leave at frames 20, 40, 60, 80 and 100. At 0 or
        // less, one still leaves each frame.
        if (positionFrame < checkCount * static_cast<int>(next + 1))
            continue;
        if (m_clouds[next])
            m_clouds[next]->StartMove(places[next], moveSpeed, true);
        // Also steps past a missing cloud, which uses up its turn.
        ++next;
    }
}

} // namespace lf
