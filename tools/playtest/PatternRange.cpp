#include "playtest/PatternRange.h"

#include "bullets/BulletManager.h"
#include "core/prefs/PrefKey.h"
#include "engine/Engine.h"
#include "engine/scene/Time.h"
#include "player/Hero.h"
#include "player/hud/InGameUI.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace lf::playtest {
namespace {

// The pools fill in about 250 frames; far more means that they never will.
constexpr int kMostSetUpFrames = 3000;

const Attack& AttackNamed(const std::string& className)
{
    const Attack* attack = FindAttack(className);
    if (!attack)
        throw std::runtime_error("there is no attack pattern \"" + className + '"');
    return *attack;
}

nlohmann::ordered_json Shot(Vec3 place, nlohmann::ordered_json segments)
{
    return {{"x", place.x}, {"y", place.y}, {"segments", std::move(segments)}};
}

// A first-stage bullet's stages are written as segments of the later bullets, field for field.
nlohmann::ordered_json ShotOf(const BulletBase& bullet)
{
    nlohmann::ordered_json stages = nlohmann::ordered_json::array();
    for (const BulletBase::SBulletInfo& stage : bullet.Stages()) {
        stages.push_back({stage.bulletType, stage.picType, stage.dir, stage.speed, stage.transTime,
                          bullet.Size(), stage.addSpeed, stage.addValue});
    }
    return Shot(bullet.Position(), std::move(stages));
}

nlohmann::ordered_json ShotOf(const SEBullet& bullet)
{
    nlohmann::ordered_json segments = nlohmann::ordered_json::array();
    for (const SEBullet::SEBulletInfo& segment : bullet.Segments()) {
        segments.push_back({segment.moveType, segment.picType, segment.dir, segment.speed, segment.transFrame,
                            segment.size, segment.addSpeed, segment.addDir});
    }
    return Shot(bullet.Position(), std::move(segments));
}

} // namespace

PatternRange::PatternRange(const std::string& className) : m_attack(AttackNamed(className)) {}

void PatternRange::BeforeFirstScene(Engine& engine)
{
    // Stage 1 builds only the first stage's bullets, every later stage only the others.
    const int stage = engine.settings.GetInt(PrefKey::STAGENUM);
    if (m_attack.isFirstStage)
        engine.settings.SetInt(PrefKey::STAGENUM, 0);
    else if (stage < 1)
        engine.settings.SetInt(PrefKey::STAGENUM, 1);
}

void PatternRange::BeforeFirstFrame(Engine& engine)
{
    ClearTheField();
    m_bullets = Find<BulletManager>("GameManager");
    if (!m_bullets)
        throw std::runtime_error("the play scene has no bullets");
    // The HUD opens the doors only once it has started.
    engine.Step();
    FindOfType<InGameUI>()->MoveBackUI(InGameUI::kDoorsOpen, 0.01f);
    StepUntilPoolsAreFull(engine);

    if (const Ref<Hero> hero = FindOfType<Hero>())
        hero->transform.SetXY(kShipPlace);
    // Its component starts in the next frame, and only then knows the difficulty and the bullets.
    Component& pattern = m_attack.add(NewObject(std::string(m_attack.name), Vec3(kAttackPlace, 0)));
    engine.Step();
    // The first stage's attacks would start themselves two seconds after their component; they keep
    // their routines when disabled, and this one is started once.
    if (m_attack.isFirstStage)
        pattern.SetEnabled(false);
    m_startFrame = Time::Frame();
    m_attack.start(pattern);
}

void PatternRange::ClearTheField()
{
    // The stage drivers: waves, the stage-1 enemies, and the lead to the warning and the boss.
    for (const char* driver : {"StageManager", "EnemyManager"}) {
        if (const Ref<GameObject> object = Find(driver))
            object->SetActive(false);
    }
}

bool PatternRange::ArePoolsFull() const
{
    if (!m_bullets->IsLoadEnd())
        return false;
    return m_attack.isFirstStage ? m_bullets->FirstStageBullets().Count() == m_bullets->poolMaxCount
                                 : m_bullets->PatternBullets().Count() == BulletManager::kPatternBulletCount;
}

void PatternRange::StepUntilPoolsAreFull(Engine& engine) const
{
    for (int frame = 0; !ArePoolsFull(); ++frame) {
        if (frame == kMostSetUpFrames)
            throw std::runtime_error("the bullet pools of the play scene never filled");
        engine.Step();
    }
}

void PatternRange::AfterFrame(Engine&, ActiveObjects, nlohmann::ordered_json& state, Peaks&)
{
    std::vector<std::int64_t> frames;
    if (m_startFrame >= 0)
        frames.push_back(std::exchange(m_startFrame, -1));
    frames.push_back(Time::Frame());

    nlohmann::ordered_json fired = nlohmann::ordered_json::array();
    for (const std::int64_t frame : frames) {
        if (m_attack.isFirstStage) {
            for (const BulletBase* bullet : m_bullets->FirstStageBulletsFiredIn(frame))
                fired.push_back(ShotOf(*bullet));
        } else {
            for (const SEBullet* bullet : m_bullets->PatternBulletsFiredIn(frame))
                fired.push_back(ShotOf(*bullet));
        }
    }
    state["fired"] = std::move(fired);
}

} // namespace lf::playtest
