#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace lf {

class CreditsRoll;
class Image;
struct Picture;

// Changes the picture behind the credits when the roll asks for it, and can bring the roll to a slow halt.
class CreditsController final : public Component {
public:
    Ref<CreditsRoll> endCredits;
    Ref<Image> bgImage;
    Ref<Image> fadeImage;
    std::array<const Picture*, 4> images{};

    // Resets both pictures and starts the roll.
    void Play();
    // Answers "image1" to "image4" and "finish".
    void onCreditEvent(const std::string& eventName);
    // The `first` picture has none before it to fade out.
    void changeBgImame(const Picture* sprite, bool first);
    void FadeOut();
    bool isChangeBg() const { return changeSprite != nullptr; }

private:
    void Update() override;

    void StepFadeOut();
    void StepBackground();

    bool isFadeOut = false;
    float fadeOutTime = 0;
    float changeBgTime = 0;
    const Picture* changeSprite = nullptr;
};

} // namespace lf
