#pragma once

#include "engine/input/Controls.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveSet.h"

namespace lf {

class Camera;

// An on-screen button: a rectangle centred on its object, in that object's units, laid over whatever
// looks like a button. A finger that lands on it holds `action` for player 0 until it lifts or slides
// off, and is hidden from `Input::Touches`. Where widgets overlap, the one made last wins.
class TouchWidget final : public Component {
public:
    TouchWidget(Action pressedAction, Vec2 areaSize) : action(pressedAction), size(areaSize) {}

    Action action;
    Vec2 size;
    // Left unset, it is the topmost camera that draws the object's layer.
    Ref<Camera> camera;

    // A visible widget shows its area as a tinted box; a hidden one works just the same.
    bool IsVisible() const { return m_isVisible; }
    void SetVisible(bool isVisible);

    bool Covers(Vec2 screenPoint) const;
    // Whether it is active, enabled and not below an unconnected `TouchController`.
    bool IsListening() const;
    // The widget that a finger landing there would press, if any.
    static Ref<TouchWidget> At(Vec2 screenPoint);

private:
    void OnEnable() override { m_live.Join(*this); }
    void OnDisable() override { m_live.Leave(); }

    LiveSet<TouchWidget> m_live;
    Ref<GameObject> m_box;
    bool m_isVisible = false;
};

} // namespace lf
