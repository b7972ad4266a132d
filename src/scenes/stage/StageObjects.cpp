/*
 * Creates the stage's driving objects and fills their template fields, which decide what each
 * driver can spawn. `AddStage` builds the full set, while `AddStageDirection` can also be used
 * alone.
 */
#include "scenes/stage/StageObjects.h"

#include "core/EnvValue.h"
#include "core/audio/BGMPlayer.h"
#include "scenes/stage/BackgroundTemplates.h"
#include "scenes/stage/EnemyTemplates.h"
#include "stage/StageDirectionManager.h"
#include "stage/StageManager.h"
#include "stage/stage1/EnemyManager.h"
#include "stage/waves/FieldPlayer.h"

namespace lf {
namespace {

void AddStage1Driver()
{
    auto& driver = NewObject("EnemyManager").AddComponent<EnemyManager>();
    driver.zaco = MothTemplate();
    driver.middelZaco = BatTemplate();
    // The names do not line up: this field takes the bell, which runs on `MiddleZaco3`, while
    // `slowBigEnemy` takes the carp, which runs on `MiddleZaco2`. Go by the template when changing
    // one of them.
    driver.middleZaco2 = BellTemplate();
    driver.slowBigEnemy = CarpTemplate();
}

GameObject& AddWaveDriver()
{
    // The driver starts first, so that in stage 1 the player is switched off before it fills its pools.
    GameObject& object = NewObject("StageManager");
    object.AddComponent<StageManager>();

    auto& player = object.AddComponent<FieldPlayer>();
    player.m_monRedDoll = WaveEnemyTemplate(EnvValue::ENEMY_TYPE_DOLL);
    player.m_monTree = WaveEnemyTemplate(EnvValue::ENEMY_TYPE_TREE);
    player.m_monGoblin = WaveEnemyTemplate(EnvValue::ENEMY_TYPE_GOBLIN);
    player.m_monSchema = WaveEnemyTemplate(EnvValue::ENEMY_TYPE_SCHEMA);
    player.m_monHanya = WaveEnemyTemplate(EnvValue::ENEMY_TYPE_HANNYA);
    player.m_monGhost = WaveEnemyTemplate(EnvValue::ENEMY_TYPE_GHOST);
    player.m_monLight = WaveEnemyTemplate(EnvValue::ENEMY_TYPE_LIGHT);
    return object;
}

} // namespace

void AddStageDirection(BGMPlayer& music)
{
    auto& direction = NewObject("StageDirection").AddComponent<StageDirectionManager>();
    direction.m_bgmPlayer = music;
    direction.stage1Back = NightSkyTemplate();
    // The field names do not follow the stage numbers. `Stage4Back` holds the gorge of stage 2,
    // the two `stage2` fields hold the cavern and silk of stage 3, and `Stage4BackField` holds the
    // ruins of stage 4.
    direction.Stage4Back = BambooGorgeTemplate();
    direction.stage2Back = CavernTemplate();
    direction.stage2BackSub = CavernSilkTemplate();
    direction.Stage4BackField = BellRuinsTemplate();
    direction.stage5Back = EclipseSeaTemplate();
}

GameObject& AddStage(BGMPlayer& music)
{
    AddStageDirection(music);
    AddStage1Driver();
    return AddWaveDriver();
}

} // namespace lf
