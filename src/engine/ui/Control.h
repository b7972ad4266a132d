#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace lf {

// What buttons, toggles and text inputs share: a box below a `Canvas` that is clicked when a finger
// lands and lifts inside it, and a label on its child "Text". Controls must not overlap.
class Control : public Image {
public:
    Label& label;

    void Draw(Painter& painter) const override;

protected:
    // With no picture it is a plain, dark box.
    Control(Vec2 boxSize, std::string text, const Picture* picture);

    virtual void OnClick() = 0;
    // A finger has landed somewhere else.
    virtual void OnTouchOutside() {}

    void OnDisable() override;
    void Update() override;

private:
    bool Covers(Vec2 screenPoint) const;

    std::optional<int> m_finger;
};

} // namespace lf
