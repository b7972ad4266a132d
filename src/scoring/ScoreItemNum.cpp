#include "scoring/ScoreItemNum.h"

#include "core/Util.h"
#include "core/audio/FxSoundPlayer.h"
#include "engine/base/Random.h"
#include "scoring/PopUpField.h"
#include "scoring/digits/NumberRender.h"

namespace lf {
namespace {

constexpr int kMostPoints = 999'999;
constexpr float kBurstSpeed = 0.15f;
constexpr float kDrag = 0.01f;
// The steps after which a soul's number has faded out: it is seen while it bursts out, and gone before it
// slows to a crawl, where a crowd of them would stand and pile up.
constexpr float kSeenSteps = 11;

// The farthest a pop-up gets along its direction: it slows to a stop, then moves back a little.
constexpr float Reach()
{
    float reach = 0, farthest = 0;
    for (float speed = kBurstSpeed; speed > -kDrag; speed -= kDrag)
        farthest = std::max(farthest, reach += speed);
    return farthest;
}

} // namespace

void ScoreItemNum::SetNumber(int num)
{
    number = std::min(num, kMostPoints);
    gameObject.SetActive(true);
    isStart = true;
    StartRoutine(ProcessMove());
}

void ScoreItemNum::InitNumber()
{
    speed = kBurstSpeed;
    dir = Random::Below(0, 360);
    isStart = false;
    isNumSet = false;
    gameObject.SetActive(false);
}

void ScoreItemNum::Start()
{
    scoreNumber = FindChild<NumberRender>("NumberRender");
    sfxPlayer = Find<FxSoundPlayer>("SFXPlayer");
    InitNumber();
}

Routine ScoreItemNum::ProcessMove()
{
    sfxPlayer->PlayFxSound(FxSoundPlayer::GET_SOUL);
    while (isStart) {
        co_await NextFrame();
        const Vec3 heading(Util::GetCosValue(dir), Util::GetSinValue(dir), 0);
        if (!std::exchange(isNumSet, true)) {
            posVec = transform.Position();
            scoreNumber->SetNumber(number);
            scoreNumber->FlyWithin(kPopUpField, Reach());
        }
        posVec += heading * speed;
        transform.SetLocalPosition(posVec);
        speed -= kDrag;
        // Each fades quickly as it slows, so that a crowd of them trails off behind the newest few.
        const float left = std::clamp(1 - (kBurstSpeed - speed) / (kDrag * kSeenSteps), 0.0f, 1.0f);
        scoreNumber->SetFade(left * left);
        if (speed <= -kDrag)
            InitNumber();
    }
}

} // namespace lf
