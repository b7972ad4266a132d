/*
 * Runs two timed effects beside the credits roll: a background change and a final fade to black.
 * `onCreditEvent` or a direct call starts them, and `Update` advances whichever is active, both at
 * once if need be. A non-null `changeSprite` is what marks a background change as running.
 */
#include "frontend/credits/CreditsController.h"

#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "frontend/credits/CreditsRoll.h"

#include <algorithm>

namespace lf {
namespace {

constexpr float kScrollSpeed = 30;

} // namespace

void CreditsController::Play()
{
    bgImage->color = {1, 1, 1, 0};
    bgImage->material.picture = images[0];
    fadeImage->color = {0, 0, 0, 0};
    isFadeOut = false;
    changeSprite = nullptr;
    endCredits->scrollSpeed = kScrollSpeed;
    endCredits->Play();
}

void CreditsController::onCreditEvent(const std::string& eventName)
{
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (eventName == "image" + std::to_string(i + 1))
            changeBgImame(images[i], i == 0);
    }
    if (eventName == CreditsRoll::kFinishEvent)
        FadeOut();
}

void CreditsController::changeBgImame(const Picture* sprite, bool first)
{
    // A null picture starts no change. Starting the clock at 1 skips the fade-out and begins with
    // the background clear.
    changeSprite = sprite;
    changeBgTime = first ? 1 : 0;
}

void CreditsController::FadeOut()
{
    isFadeOut = true;
    fadeOutTime = 0;
}

void CreditsController::Update()
{
    if (isFadeOut)
        StepFadeOut();
    if (isChangeBg())
        StepBackground();
}

// One second to slow down, two standing still, three to go black.
void CreditsController::StepFadeOut()
{
    fadeOutTime += Time::Delta();
    endCredits->scrollSpeed = std::max(1 - fadeOutTime, 0.0f) * kScrollSpeed;
    // The alpha stays 0 up to second 3, is 0.5 at 4.5 and reaches 1 at 6, when the roll is
    // stopped.
    fadeImage->color = {0, 0, 0, std::clamp((fadeOutTime - 3) / 3, 0.0f, 1.0f)};
    if (fadeImage->color.a == 1)
        endCredits->Stop();
}

// One second out, one second in.
void CreditsController::StepBackground()
{
    changeBgTime += Time::Delta();
    // The distance from 1 makes the alpha fall from 1 to 0 and rise again: 0.5 at both 0.5 and 1.5
    // seconds.
    bgImage->color = {1, 1, 1, std::min(std::abs(changeBgTime - 1), 1.0f)};
    // The picture is swapped only past the midpoint, where the old one has faded out.
    if (changeBgTime > 1)
        bgImage->material.picture = changeSprite;
    if (changeBgTime > 2)
        changeSprite = nullptr;
}

} // namespace lf
