/*
 * Fires the girl's volleys and folds out her wings of feathers. InitGirlShoot must come first,
 * since the mode and volley methods use the drones it creates. SetHeroMode then decides which soul
 * drones are awake and what kind of shot is fired. The wings run separately in Update through
 * three states: Gather fetches the feathers, Spread shows them pair by pair, and Hold waits and
 * releases them all.
 */
#include "player/girl/GirlShoot.h"

#include "bullets/BulletManager.h"
#include "core/Util.h"
#include "player/girl/Funnel.h"
#include "player/girl/GirlSubBullet.h"

namespace lf {
namespace {

constexpr float kShotSpeed = 0.25f;

// The soul drones that join in the first and in the second collection.
constexpr int kFirstDrone = 0;
constexpr int kSecondDrone = 2;

// The feather list holds the whole left wing and then the right one, so feather i of the left is
// paired with i + kWingSize.
constexpr int kWingSize = GirlShoot::SUB_BULLET_CIRCLE + GirlShoot::SUB_BULLET_SIDE;
constexpr int kShortWingSize = 35;
// Counted from the start of the unfolding, not from its end. Short wings show their 35th pair at
// frame 70 and so stand complete for 21 frames.
constexpr int kReleaseFrame = 91;

Vec3 ArcPoint(Vec2 centre, int dir)
{
    return Util::GetCirclePosition(centre.x, centre.y, 1.5f, dir);
}

// The left wing curls over her shoulder and the right one under her arm; each then runs straight out.
Vec3 WingPoint(Vec2 hero, int index)
{
    const bool isLeft = index < kWingSize;
    const Vec2 centre = hero + Vec2(isLeft ? -1 : 1, 0);
    const int feather = index % kWingSize;
    // Feathers on the curl are 10 degrees apart: feather 3 sits at 30 on the left wing and at 230
    // on the right.
    if (feather < GirlShoot::SUB_BULLET_CIRCLE)
        return ArcPoint(centre, (isLeft ? 0 : 200) + 10 * feather);

    // The straight part starts at reach 0 and grows by 0.2 per feather, so its sixth feather is 1
    // unit out.
    const float reach = 0.2f * static_cast<float>(feather - GirlShoot::SUB_BULLET_CIRCLE);
    if (isLeft)
        return ArcPoint(centre, 200) - Vec3(reach, 0, 0);
    return {ArcPoint(centre, 40).x + reach, ArcPoint(centre, 190).y, 0};
}

} // namespace

void GirlShoot::Awake()
{
    bulletManager = Find<BulletManager>("GameManager");
}

void GirlShoot::InitGirlShoot(bool isCoopPlayer)
{
    const auto makeDrone = [&](int state) {
        const Ref<Funnel> drone = Instantiate<Funnel>(funnel, transform.Position());
        drone->funnelState = state;
        // Done right after creation, so that the drone has player 2's ship before its Start looks
        // for player 1's.
        if (isCoopPlayer)
            drone->CoopInit();
        return drone;
    };
    leftOption = makeDrone(Funnel::kLeftOption);
    rightOption = makeDrone(Funnel::kRightOption);
    for (Ref<Funnel>& drone : soulColFunnel) {
        drone = makeDrone(Funnel::kAttack);
        drone->gameObject.SetActive(false);
    }
}

void GirlShoot::SetHeroMode(int mode)
{
    modeState = mode;
    leftOption->SetFunnelBulletState(mode);
    rightOption->SetFunnelBulletState(mode);

    if (mode == MODE_STATE_NORMAL) {
        for (const Ref<Funnel>& drone : soulColFunnel)
            drone->gameObject.SetActive(false);
    } else if (mode != MODE_STATE_DEAD) {
        // The second collection wakes its own drone and leaves the first one flying, so both are
        // out then. Death changes neither; only the return to normal mode puts them away.
        Funnel& drone = *soulColFunnel[mode == MODE_STATE_SOUL_COLLECT ? kFirstDrone : kSecondDrone];
        drone.gameObject.SetActive(true);
        drone.SetFunnelBulletState(mode);
    }
}

void GirlShoot::ShootSlow()
{
    ShootNormal();
    SendOptionsOut();
}

void GirlShoot::ShootCoopSlow()
{
    ShootCoopNormal();
    SendOptionsOut();
}

void GirlShoot::SendOptionsOut()
{
    // Shoot puts both options back at the ship's side, so this has to come after it for them to
    // dart in slow mode.
    leftOption->funnelState = rightOption->funnelState = Funnel::kAttack;
}

void GirlShoot::Shoot(ShotOwner owner)
{
    leftOption->funnelState = Funnel::kLeftOption;
    rightOption->funnelState = Funnel::kRightOption;
    leftOption->Shoot(owner);
    rightOption->Shoot(owner);
    // With the mode set to dead only the two options have fired, and they do so only if they have
    // a target.
    if (modeState == MODE_STATE_DEAD)
        return;

    const bool isCollecting = modeState != MODE_STATE_NORMAL;
    const bool isSecondCollection = modeState == MODE_STATE_SECOND_COLLECT;
    const auto fire = [&](float x, float y) {
        const HeroShot shot{.from = transform.Position() + Vec3(x, y, 0),
                            .speed = kShotSpeed,
                            .isSoulShot = isCollecting,
                            .isShowEffect = isSecondCollection};
        shot.Fire(*bulletManager, owner);
    };

    fire(0, 0.7f);
    if (isCollecting)
        soulColFunnel[kFirstDrone]->Shoot(owner);
    if (isSecondCollection)
        soulColFunnel[kSecondDrone]->Shoot(owner);
    // A plain volley has shots at x = -0.3, 0 and 0.3; a collection widens the outer two to 0.4
    // and adds the soul drones.
    const float side = isCollecting ? 0.4f : 0.3f;
    fire(side, 0.5f);
    fire(-side, 0.5f);
}

void GirlShoot::StartSubShoot(int type)
{
    if (isSubBulletStart) {
        // While wings are out, a request for full wings is remembered once and one for short wings
        // is dropped. Hold starts the remembered one after the release.
        m_isWaitSecondShoot = m_isWaitSecondShoot || type == kFullWings;
        return;
    }
    isSubBulletStart = true;
    subShootType = type;
    subShootState = SubShootState::Gather;
    activeSubBulletIndex = waitSubShootFrame = 0;
}

// The wings go on unfolding during a pause; only their feathers hold still.
void GirlShoot::Update()
{
    if (!isSubBulletStart)
        return;
    if (subShootState == SubShootState::Gather) {
        Gather();
        return;
    }
    LayOutWings();
    ++waitSubShootFrame;
    if (subShootState == SubShootState::Spread)
        Spread();
    else
        Hold();
}

void GirlShoot::Gather()
{
    // The whole list is filled even for short wings, because LayOutWings and Hold go through all
    // of it.
    for (Ref<GirlSubBullet>& feather : girlSubBulletList) {
        feather = bulletManager->GetGirlSubBullet();
        feather->EndBullet();
    }
    subShootState = SubShootState::Spread;
}

void GirlShoot::Spread()
{
    // A pair appears on every second frame, the first at frame 2.
    if (waitSubShootFrame % 2 != 0)
        return;
    for (const int index : {activeSubBulletIndex, activeSubBulletIndex + kWingSize}) {
        GirlSubBullet& feather = *girlSubBulletList[index];
        feather.gameObject.SetActive(true);
        feather.isPause = isPause; // hidden, it could not hear of the pause
    }
    if (++activeSubBulletIndex >= (subShootType == kShortWings ? kShortWingSize : kWingSize))
        subShootState = SubShootState::Hold;
}

void GirlShoot::Hold()
{
    if (waitSubShootFrame < kReleaseFrame)
        return;
    for (const Ref<GirlSubBullet>& feather : girlSubBulletList)
        feather->ShootBullet();
    // Cleared before the next call, or StartSubShoot would only note the request again instead of
    // starting it.
    isSubBulletStart = false;
    if (std::exchange(m_isWaitSecondShoot, false))
        StartSubShoot(kFullWings);
}

void GirlShoot::LayOutWings()
{
    // Done in every frame, hidden feathers included, so the wings follow the ship and each new
    // feather appears in its place.
    for (int i = 0; i < GIRL_SUB_BULLET_COUNT; ++i)
        girlSubBulletList[i]->transform.SetPosition(WingPoint(transform.Position(), i));
}

} // namespace lf
