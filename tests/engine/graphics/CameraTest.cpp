#include "engine/graphics/Camera.h"

#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

using CameraTest = EngineTest;

// Sprites ask for the main camera in every frame, so the answer is kept; it must still follow the cameras.
TEST_F(CameraTest, TheMainCameraFollowsCamerasThatComeAndGoAndATagThatIsTakenAway)
{
    GameObject& first = NewObject("First");
    first.tag = Camera::kMainTag;
    Camera& firstCamera = first.AddComponent<Camera>();
    GameObject& second = NewObject("Second");
    second.SetActive(false);
    second.tag = Camera::kMainTag;
    Camera& secondCamera = second.AddComponent<Camera>();
    NewObject("Plain").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main().Get(), &firstCamera);
    EXPECT_EQ(Camera::Main().Get(), &firstCamera);

    first.SetActive(false);
    EXPECT_EQ(Camera::Main().Get(), nullptr);
    second.SetActive(true);
    EXPECT_EQ(Camera::Main().Get(), &secondCamera);
    second.tag.clear();
    EXPECT_EQ(Camera::Main().Get(), nullptr);
    first.SetActive(true);
    EXPECT_EQ(Camera::Main().Get(), &firstCamera);
    Destroy(first);
    RunFrames();
    EXPECT_EQ(Camera::Main().Get(), nullptr);
}

} // namespace
} // namespace lf
