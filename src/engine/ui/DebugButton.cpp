/*
 * Gives an immediate-mode call a real button that lasts between frames. `DebugButton` finds the
 * object by its name or makes it, and `Show` places it, marks the frame and collects a click. An
 * object that was not shown in the current frame destroys itself in `LateUpdate`.
 */
#include "engine/ui/DebugButton.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

#include <limits>
#include <utility>

namespace lf {
namespace {

constexpr Layer kDebugLayer = 31;
constexpr Vec3 kBehindEveryCamera{0, 0, -1000};
constexpr float kCaptionSize = 32;

// An ordinary button with a camera and a canvas of its own, which leaves when nobody asks for it.
class RetainedButton final : public Component {
public:
    explicit RetainedButton(std::string_view caption)
    {
        // The layer is set before the children are added, and the camera's mask admits that layer
        // alone.
        gameObject.SetLayer(kDebugLayer);
        auto& camera = gameObject.AddComponent<Camera>();
        camera.depth = std::numeric_limits<float>::max();
        camera.cullingMask = MaskOf(kDebugLayer);

        GameObject& canvas = gameObject.AddChild("Canvas");
        canvas.AddComponent<Canvas>().camera = camera;
        m_button = canvas.AddChild("Button").AddComponent<Button>(Vec2(), std::string(caption));
        m_button->label.style.size = kCaptionSize;
        m_button->clicked.Subscribe(*this, [this] { m_wasClicked = true; });
    }

    bool Show(const Rect& area)
    {
        const Vec2 fromMiddle = area.Centre() - Screen::kSize / 2.0f;
        // `area` counts from the top left with y down, the canvas from the middle with y up. On a
        // 1000 by 800 screen an area centred on (100, 100) goes to (-400, 300).
        m_button->transform.SetLocalXY({fromMiddle.x, -fromMiddle.y});
        m_button->size = area.Size();
        m_shownFrame = Time::Frame();
        // Reading the click also clears it, so one click is reported by one call.
        return std::exchange(m_wasClicked, false);
    }

private:
    void LateUpdate() override
    {
        if (m_shownFrame != Time::Frame())
            Destroy(gameObject);
    }

    Ref<Button> m_button;
    std::int64_t m_shownFrame = 0;
    bool m_wasClicked = false;
};

} // namespace

bool DebugButton(const Rect& area, std::string_view caption)
{
    // The name is the key: two calls with one caption in a frame share a button, which stays at
    // the later area.
    const std::string name = "Debug button " + std::string(caption);
    Ref<RetainedButton> button = Find<RetainedButton>(name);
    if (!button)
        button = NewObject(name, kBehindEveryCamera).AddComponent<RetainedButton>(caption);
    return button->Show(area);
}

} // namespace lf
