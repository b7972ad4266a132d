#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Control.h"

namespace lf {

// A captioned button on a canvas.
class Button final : public Control {
public:
    explicit Button(Vec2 boxSize, std::string caption = {}, const Picture* picture = nullptr)
        : Control(boxSize, std::move(caption), picture)
    {
    }

    Event<> clicked;

private:
    void OnClick() override { clicked.Raise(); }
};

} // namespace lf
