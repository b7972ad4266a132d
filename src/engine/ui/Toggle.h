#pragma once

#include "engine/ui/Control.h"

namespace lf {

// A check box on a canvas, with its caption to the right.
class Toggle final : public Control {
public:
    // With no pictures it draws a plain box and mark.
    explicit Toggle(float side, std::string caption = {}, const Picture* offPicture = nullptr,
                    const Picture* onPicture = nullptr);

    bool isOn = false;

    void Draw(Painter& painter) const override;

private:
    void OnClick() override { isOn = !isOn; }

    const Picture* m_onPicture;
};

} // namespace lf
