#pragma once

// Components that fit their object, once, to a screen that is not of the shape it was laid out for.

#include "engine/graphics/Screen.h"
#include "engine/scene/Component.h"

namespace lf {

class AspectAdapter : public Component {
public:
    bool shrinkOnly = false; // leaves the object alone on a wider screen
    float baseAspectRatio = 0.5625f;

protected:
    // `narrowing` is how much the screen's aspect ratio falls short of the base.
    virtual void adjustObject(float narrowing) = 0;

private:
    void Awake() final
    {
        const float narrowing = baseAspectRatio - Screen::kSize.x / Screen::kSize.y;
        if (!shrinkOnly || narrowing >= 0)
            adjustObject(narrowing);
    }
};

class ScaleOnAspectChange final : public AspectAdapter {
public:
    Vec3 scaleAmount{0.65f};

private:
    void adjustObject(float narrowing) override
    {
        transform.SetLocalScale(transform.LocalScale() - scaleAmount * narrowing);
    }
};

class MoveOnAspectChange final : public AspectAdapter {
public:
    float movementAmount = 5.7f;
    float movementDirection = -1;

private:
    void adjustObject(float narrowing) override
    {
        transform.Move({movementDirection * movementAmount * narrowing, 0, 0});
    }
};

} // namespace lf
