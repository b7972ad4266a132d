#pragma once

#include "engine/graphics/Renderer.h"

namespace lf {

// Gives its object's renderer one material after another. The last of the list only marks the end.
class AniTexture final : public Component {
public:
    std::vector<Material> materials;
    std::string sortingLayer = "Default";
    bool isLoop = false;
    int fps = 0; // frames per material

    void StartAni();
    bool IsEndAni() const { return isEnd; }
    int GetNowFrame() const { return nowFrame; }

private:
    void Start() override;
    void Update() override;

    Ref<Renderer> renderer;
    int nowFps = 0;
    int nowFrame = 0;
    bool isStart = true;
    bool isEnd = false;
};

} // namespace lf
