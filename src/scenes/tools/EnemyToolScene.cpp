#include "scenes/tools/EnemyToolScene.h"

#include "bullets/Target2D.h"
#include "core/EnvValue.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "player/HeroControl.h"
#include "scenes/Stagecraft.h"
#include "scenes/common/FindBuilt.h"
#include "scenes/play/PlayScene.h"
#include "scenes/stage/EnemyTemplates.h"
#include "scenes/stage/StageObjects.h"
#include "stage/enemies/EnemyBase.h"
#include "stage/legacy/EnemyMovePattern.h"
#include "stage/legacy/StageGenerator.h"
#include "stage/tools/ToolEnemyMaker.h"
#include "stage/tools/ToolFieldMaker.h"
#include "stage/tools/ToolMoverView.h"
#include "stage/waves/FieldPlayer.h"

namespace lf {
namespace {

// The screen in canvas units from its middle, y up. The editors sit in bands at the top and bottom and
// in a column on the right, so that the middle of the field stays in view for the enemies they send.
constexpr float kRowHeight = 34;
constexpr float kCaptionSize = 19;
constexpr float kCaptionGap = 8;
// Opaque, so that the score and the lives of the play screen do not show through the editors.
constexpr Color kBacking = Palette::Ink.WithAlpha(1);

// The entry buttons keep the editors' own spacing, scaled and placed so that the first wave's button sits
// at the top left, forty of them fill the width, and the catalogue's column runs down the right.
constexpr Vec3 kWaveButtonsPlace{-67.2f, 257, 0};
constexpr float kWaveButtonsScale = 0.6f;
constexpr Vec2 kWaveButtonSize{36, 40};
constexpr Vec3 kEnemyButtonsPlace{-350.4f, 5.2f, 0};
constexpr float kEnemyButtonsScale = 1.4f;
constexpr Vec2 kEnemyButtonSize{100, 18};
// As many as the room above and beside the editors holds; the rest come a page at a time. The
// catalogue's column ends above the play screen's pause button, which takes the clicks on it.
constexpr int kWaveRowsShown = 2;
constexpr int kEnemyEntriesShown = 30;

// The line under each band that says what the last action did.
constexpr float kMessageSize = 17;
constexpr float kMessageLeft = -468;
constexpr float kMessageWidth = 778;

// The kinds of the older generator, and what they are worth.
struct LegacyKind {
    int kind;
    float hp;
    int souls;
};
constexpr LegacyKind kLegacyDoll{StageGenerator::ENEMY_TYPE_DOLL, 16, 1};
constexpr LegacyKind kLegacyTree{StageGenerator::ENEMY_TYPE_TREE, 400, 6};
constexpr LegacyKind kLegacyGoblin{StageGenerator::ENEMY_TYPE_GOBLIN, 400, 6};
constexpr LegacyKind kLegacySchema{StageGenerator::ENEMY_TYPE_SCHEMA, 1200, 15};
constexpr LegacyKind kLegacyHannya{StageGenerator::ENEMY_TYPE_HANNYA, 1200, 15};

Template LegacyEnemyTemplate(const LegacyKind& worth)
{
    Template body = EnemyBodyTemplate(worth.kind);
    body.build = [bodyBuild = body.build, worth](GameObject& root) {
        bodyBuild(root);
        auto& enemy = *root.GetComponent<EnemyBase>();
        enemy.SetEnemyHp(worth.hp);
        enemy.soulCount = worth.souls;
        root.AddComponent<EnemyMovePattern>();
    };
    return body;
}

Label& AddLabel(GameObject& parent, std::string name, std::string text, Vec2 place, Align align, float size,
                Color color = Palette::Bone)
{
    return parent.AddChild(std::move(name), {place.x, place.y, 0})
        .AddComponent<Label>(std::move(text), TextStyle{.size = size, .align = align, .isRich = false},
                             color);
}

Label& AddCaption(GameObject& parent, std::string text, Vec2 place, Align align, float size = kCaptionSize)
{
    return AddLabel(parent, text + " caption", text, place, align, size);
}

// A line that the tool fills in, empty until then.
Label& AddReadout(GameObject& parent, std::string name, Vec2 place, Align align)
{
    return AddLabel(parent, std::move(name), "", place, align, kMessageSize);
}

ToolMessage AddMessageLine(GameObject& canvas, std::string name, float y)
{
    return {
        AddLabel(canvas, std::move(name), "", {kMessageLeft, y}, Align::Left, kMessageSize, Palette::OldBone),
        kMessageWidth};
}

void AddBacking(GameObject& canvas, std::string name, Rect area)
{
    canvas.AddChild(std::move(name), {area.x + area.width / 2, area.y + area.height / 2, 0})
        .AddComponent<Image>(Vec2{area.width, area.height})
        .color = kBacking;
}

// A field with its caption to the left; `x` is the field's middle. Widgets are named after their section
// and caption: "Waves count", "Enemy Save".
Ref<TextInput> AddInput(GameObject& canvas, std::string_view section, std::string caption, float x, float y,
                        float width, std::string text = {})
{
    AddCaption(canvas, caption, {x - width / 2 - kCaptionGap, y}, Align::Right);
    auto& input = canvas.AddChild(fmt::format("{} {}", section, caption), {x, y, 0})
                      .AddComponent<TextInput>(Vec2{width, kRowHeight}, std::move(text));
    input.label.color = Palette::Bone;
    return input;
}

Ref<Toggle> AddToggle(GameObject& canvas, std::string_view section, std::string caption, float x, float y)
{
    auto& toggle = canvas.AddChild(fmt::format("{} {}", section, caption), {x, y, 0})
                       .AddComponent<Toggle>(kRowHeight - 6, caption);
    toggle.label.color = Palette::Bone;
    return toggle;
}

template <class Tool>
void AddButton(GameObject& canvas, std::string_view section, std::string caption, float x, float y,
               float width, Tool& tool, void (Tool::*click)())
{
    auto& button = canvas.AddChild(fmt::format("{} {}", section, caption), {x, y, 0})
                       .AddComponent<Button>(Vec2{width, kRowHeight}, caption);
    button.label.color = Palette::PaleFoil;
    button.clicked.Subscribe(tool, click);
}

Template EntryButtonTemplate(std::string name, Vec2 size)
{
    return {std::move(name), {}, [size](GameObject& root) {
                root.AddComponent<Button>(size).label.color = Palette::Bone;
            }};
}

void AddWaveEditor(GameObject& canvas, FieldPlayer& player)
{
    AddBacking(canvas, "Wave backing", {-480, 428, 960, 212});
    AddBacking(canvas, "Wave message backing", {-480, 398, 802, 30});
    GameObject& object = canvas.AddChild("ToolFieldMaker", kWaveButtonsPlace);
    object.transform.SetLocalScale(kWaveButtonsScale);
    auto& tool = object.AddComponent<ToolFieldMaker>();
    tool.m_fieldPlayer = player;
    tool.m_fieldButton = EntryButtonTemplate("Wave entry", kWaveButtonSize);
    tool.m_rowsShown = kWaveRowsShown;
    tool.m_message = AddMessageLine(canvas, "Waves message", 413);

    constexpr float top = 612;
    AddCaption(canvas, "Waves", {-468, top}, Align::Left, 22);
    AddButton(canvas, "Waves", "Stage 2", -290, top, 80, tool, &ToolFieldMaker::LoadStage2);
    AddButton(canvas, "Waves", "Stage 3", -204, top, 80, tool, &ToolFieldMaker::LoadStage3);
    AddButton(canvas, "Waves", "Stage 4", -118, top, 80, tool, &ToolFieldMaker::LoadStage4);
    AddButton(canvas, "Waves", "Stage 5", -32, top, 80, tool, &ToolFieldMaker::LoadStage5);
    tool.m_inputStartIndex = AddInput(canvas, "Waves", "from", 110, top, 60);
    AddButton(canvas, "Waves", "Start", 200, top, 76, tool, &ToolFieldMaker::StartField);
    AddButton(canvas, "Waves", "Save", 290, top, 76, tool, &ToolFieldMaker::SaveField);
    AddButton(canvas, "Waves", "Add", 380, top, 76, tool, &ToolFieldMaker::AddField);

    constexpr float first = 498;
    constexpr float second = 456;
    tool.m_inputName = AddInput(canvas, "Waves", "name", -300, first, 220);
    tool.m_inputSpawnCount = AddInput(canvas, "Waves", "count", 0, first, 90);
    tool.m_inputWaitFrame = AddInput(canvas, "Waves", "wait", 210, first, 90);
    tool.m_inputNextSpawnFrame = AddInput(canvas, "Waves", "next", -345, second, 90);
    tool.m_inputMoveType = AddInput(canvas, "Waves", "move", -130, second, 90);
    tool.m_toggleStopSpawn = AddToggle(canvas, "Waves", "stop spawn", 20, second);
    tool.m_toggleSameTimeSpawn = AddToggle(canvas, "Waves", "same time", 220, second);
    tool.m_listLabel = AddReadout(canvas, "Waves list", {470, first}, Align::Right);
    AddButton(canvas, "Waves", "<", 372, second, 44, tool, &ToolFieldMaker::PreviousPage);
    AddButton(canvas, "Waves", ">", 446, second, 44, tool, &ToolFieldMaker::NextPage);
}

ToolMessage AddEnemyEditor(GameObject& canvas, FieldPlayer& player)
{
    AddBacking(canvas, "Catalogue backing", {322, -640, 158, 1068});
    AddBacking(canvas, "Enemy backing", {-480, -640, 802, 344});
    GameObject& object = canvas.AddChild("ToolEnemyMaker", kEnemyButtonsPlace);
    object.transform.SetLocalScale(kEnemyButtonsScale);
    auto& tool = object.AddComponent<ToolEnemyMaker>();
    tool.m_generator = player;
    tool.buttonTest = EntryButtonTemplate("Enemy entry", kEnemyButtonSize);
    tool.m_entriesShown = kEnemyEntriesShown;
    // The generated stage below shares the line.
    tool.m_message = AddMessageLine(canvas, "Enemy message", -494);
    tool.m_pageLabel = AddReadout(canvas, "Catalogue page", {401, -452}, Align::Centre);
    AddButton(canvas, "Catalogue", "<", 362, -496, 60, tool, &ToolEnemyMaker::PreviousPage);
    AddButton(canvas, "Catalogue", ">", 440, -496, 60, tool, &ToolEnemyMaker::NextPage);

    constexpr float top = -326;
    AddCaption(canvas, "Enemy", {-468, top}, Align::Left, 22);
    AddButton(canvas, "Enemy", "Save", 140, top, 90, tool, &ToolEnemyMaker::SaveEnemy);
    AddButton(canvas, "Enemy", "Try", 240, top, 90, tool, &ToolEnemyMaker::StartEnemyPattern);

    constexpr float left = -330;
    constexpr float middle = -75;
    constexpr float right = 215;
    tool.m_inputEnemyName = AddInput(canvas, "Enemy", "name", left, top - 44, 170);
    tool.m_inputEnemyHp = AddInput(canvas, "Enemy", "hp", middle, top - 44, 110);
    tool.m_inputEnemySoul = AddInput(canvas, "Enemy", "souls", right, top - 44, 110);
    tool.m_inputEnemyType = AddInput(canvas, "Enemy", "type", left, top - 88, 170);
    tool.m_inputEnemyMoveNum = AddInput(canvas, "Enemy", "move", middle, top - 88, 110);
    tool.m_inputEnemyAttackNum = AddInput(canvas, "Enemy", "attack", right, top - 88, 110);
    tool.m_inputEnemyAttackWaitTimeNum = AddInput(canvas, "Enemy", "wait", left, top - 132, 170);
    tool.m_inputEnemySize = AddInput(canvas, "Enemy", "size", middle, top - 132, 110);
    tool.m_toggleClearScreen = AddToggle(canvas, "Enemy", "clears bullets", 175, top - 132);
    return tool.m_message;
}

void AddGeneratorView(GameObject& canvas, ToolMessage message)
{
    GameObject& object = canvas.AddChild("ToolMoverView");
    auto& tool = object.AddComponent<ToolMoverView>();
    tool.m_message = std::move(message);

    constexpr float top = -526;
    AddCaption(canvas, "Generated stage", {-468, top}, Align::Left, 22);
    tool.movePattern = AddInput(canvas, "Generated", "path", -330, top - 44, 170, "0");
    AddButton(canvas, "Generated", "Fly", -175, top - 44, 90, tool, &ToolMoverView::StartButton);
    AddButton(canvas, "Generated", "Generate", -40, top - 44, 140, tool, &ToolMoverView::GenerateStage);
    AddButton(canvas, "Generated", "Load and play", 130, top - 44, 160, tool, &ToolMoverView::LoadStage);
    tool.hanyaTogle = AddToggle(canvas, "Generated", "hannya", -450, top - 88);
    tool.treeTogle = AddToggle(canvas, "Generated", "tree", -290, top - 88);
    tool.goblinTogle = AddToggle(canvas, "Generated", "goblin", -160, top - 88);
    tool.schemaTogle = AddToggle(canvas, "Generated", "schema", -10, top - 88);
}

void AddGenerator(GameObject& stageManager)
{
    auto& generator = stageManager.AddComponent<StageGenerator>();
    generator.monRedDoll = LegacyEnemyTemplate(kLegacyDoll);
    generator.monTree = LegacyEnemyTemplate(kLegacyTree);
    generator.monGoblin = LegacyEnemyTemplate(kLegacyGoblin);
    generator.monSchema = LegacyEnemyTemplate(kLegacySchema);
    generator.monHanya = LegacyEnemyTemplate(kLegacyHannya);
}

} // namespace

void BuildEnemyToolScene()
{
    // Stage 1 has no wave player: the tool opens on stage 2 unless a later one is stored.
    if (CustomPlayerPrefs::GetInt(PrefKey::STAGENUM) == 0)
        CustomPlayerPrefs::SetInt(PrefKey::STAGENUM, 1);

    GameObject& stageManager = AddStage(AddPlayfield());
    // The designer's keys and clicks are for the editors. Handed between keyboard and mouse they would
    // also count as a change of controller, which pauses play; so the ships stay where they fly in, and
    // nothing hits them, so that no game over covers the editors while enemies are tried.
    FindBuilt<HeroControl>("Hero")->SetEnabled(false);
    for (const char* ship : {"Hero", "CoopHero"}) {
        if (const Ref<GameObject> object = FindBuilt(ship))
            object->AddComponent<Target2D>(Target2D::TargetType::Hero).EnableCollision(false);
    }
    AddGenerator(stageManager);
    auto& player = *stageManager.GetComponent<FieldPlayer>();

    GameObject& canvasObject = NewUIObject("Tool canvas");
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.camera = FindBuilt<Camera>("UICamera");
    canvas.sortingLayer = SortingLayer::Menu;
    AddWaveEditor(canvasObject, player);
    AddGeneratorView(canvasObject, AddEnemyEditor(canvasObject, player));
}

} // namespace lf
