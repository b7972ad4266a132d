/*
 * Switches the stage scenery on request and runs the descent from sky to town. SetBackState
 * carries out a change at once, except that the descent goes on in two coroutines. The first waits
 * for the clouds to sink and hands over to the second, which sends the two set pieces down. Both
 * are steered by the shared `state`: each loops only while it holds that routine's own number, so
 * writing another number ends it.
 */
#include "stage/backgrounds/StageBackManager.h"

#include "bosses/backdrops/Stage1BossBack.h"
#include "core/tween/DirectionUtil.h"
#include "player/hud/SoulCountUI.h"
#include "stage/backgrounds/BackObject.h"
#include "stage/backgrounds/BackRoad.h"
#include "stage/backgrounds/StageBackMover.h"

namespace lf {
namespace {

constexpr float kCloudDrop = 100;
constexpr float kSkyFade = 0.01f;
// The town comes into view once the clouds have sunk this low.
constexpr float kCloudsPartedY = 0.059f;
constexpr int kSecondSetPieceFrame = 300;

void SendDown(BackObject& setPiece)
{
    setPiece.StartObject({setPiece.transform.Position().x, -9.5f, 0}, 0.0015f);
}

} // namespace

void StageBackManager::Awake()
{
    normalBack = Instantiate<StageBackMover>(stage1Back);
}

void StageBackManager::Start()
{
    m_stars = {FindChild<BackRoad>("BackStar_1"), FindChild<BackRoad>("BackStar_2")};
    m_clouds = {FindChild<BackRoad>("cloud0/CloudBack0"), FindChild<BackRoad>("cloud0/CloudBack1"),
                FindChild<BackRoad>("cloud0/CloudBack2")};
    cloudChange = FindChild<DirectionUtil>("cloud0");
    bossBack = FindChild<Stage1BossBack>("Stage1BossBack");
    m_soulCountUI = Find<SoulCountUI>("SoulCount");
    m_setPieces = {Instantiate<BackObject>(stage1Object0), Instantiate<BackObject>(stage1Object1)};
    normalBack->gameObject.SetActive(false);
}

void StageBackManager::SetBackState(int backState)
{
    state = backState;
    // A number without a case, such as 4, is only stored, yet that still ends a descent routine.
    switch (state) {
    case BACK_HIDE_STARS:
        for (const Ref<BackRoad>& stars : m_stars)
            stars->SetActive(false);
        break;
    case BACK_BOSS:
        for (const Ref<BackObject>& setPiece : m_setPieces)
            setPiece->gameObject.SetActive(false);
        bossBack->StartBossBack();
        break;
    case BACK_DESCENT:
        StartDescent();
        break;
    case BACK_HIDE_SCENERY:
        for (const Ref<BackRoad>& clouds : m_clouds)
            clouds->SetActive(false);
        normalBack->HideBack(1);
        break;
    case BACK_HIDE_BOSS_FLOOR:
        bossBack->HideFloor();
        break;
    }
}

void StageBackManager::StartDescent()
{
    // There is nothing to shoot on the way down, and that must not cost the player their souls.
    m_soulCountUI->SetAttackGauge(true);

    const Vec3 from = cloudChange->transform.Position();
    cloudChange->SetMover(from.x, from.y, from.x, from.y - kCloudDrop, 0.001f, 0, false);
    cloudChange->StartMove(true);
    for (const Ref<BackRoad>& clouds : m_clouds)
        clouds->StartAlpha(false, kSkyFade);
    for (const Ref<BackRoad>& stars : m_stars)
        stars->StartAlpha(false, kSkyFade);
    StartRoutine(ProcessIntroBack());
}

Routine StageBackManager::ProcessIntroBack()
{
    while (state == BACK_DESCENT) {
        co_await NextFrame();
        // SetBackState may have run during the wait, so the state is checked again before anything
        // is shown; the loop test then ends the routine.
        if (isPause || state != BACK_DESCENT)
            continue;
        // Activation takes a pass of its own, so the ground starts to move a frame later at the
        // earliest.
        if (!normalBack->gameObject.IsActive()) {
            normalBack->gameObject.SetActive(true);
        } else if (cloudChange->transform.LocalPosition().y <= kCloudsPartedY) {
            normalBack->StartMove(0.7f);
            normalBack->ShowBack(0.005f);
            // Ends this loop, and must come before the next routine starts, since that one tests
            // it on entry.
            state = kOverTown;
            StartRoutine(ProcessSubBackObject());
        }
    }
}

Routine StageBackManager::ProcessSubBackObject()
{
    for (int waitFrmae = 0; state == kOverTown;) {
        co_await NextFrame();
        if (isPause || state != kOverTown)
            continue;
        // The count rises once per unpaused frame, so a pause also delays the second piece.
        if (waitFrmae == 0) {
            SendDown(*m_setPieces[0]);
        } else if (waitFrmae == kSecondSetPieceFrame) {
            SendDown(*m_setPieces[1]);
            // Ends the loop. The value equals BACK_HIDE_STARS, but the stars stay as they are,
            // because only SetBackState runs the cases.
            state = 0;
            m_soulCountUI->SetAttackGauge(false);
        }
        ++waitFrmae;
    }
}

} // namespace lf
