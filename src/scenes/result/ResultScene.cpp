/*
 * Builds the whole result scene at once and wires its parts together; nothing here runs per frame.
 * Small helpers make the pictures, icons and numbers, and the larger ones group them under one
 * object for each part of the screen. The parts meet in `ResultManager`, which receives references
 * to the music, the reward choice, the clouds, the lives and the pieces of the tally.
 * `BuildResultScene` therefore makes the reward and the music first and fills in the manager's
 * fields after that. Icons and numbers start inactive, so other code has to switch them on.
 */
#include "scenes/result/ResultScene.h"

#include "core/audio/BgmSoundPlayer.h"
#include "core/camera/CameraShake.h"
#include "core/input/UIKeyController.h"
#include "engine/input/TouchWidget.h"
#include "frontend/result/ResultCloud.h"
#include "frontend/result/ResultLife.h"
#include "frontend/result/ResultManager.h"
#include "frontend/result/ResultReward.h"
#include "scenes/common/Digits.h"
#include "scenes/common/Fader.h"
#include "scenes/common/Services.h"
#include "scoring/digits/NewNumbers.h"

namespace lf {
namespace {

// Listed from back to front. Within `SortingLayer::Menu` the second value decides, so lettering
// lies on the panels and icons lie on both. `kOverCover` exists for the game over picture, which
// has to stay visible on top of the black `FadeOut` sheet in `kCover`.
constexpr Sorting kBackdrop{SortingLayer::Backdrop};
constexpr Sorting kClouds{SortingLayer::Menu, 0};
constexpr Sorting kPortraits{SortingLayer::Menu, 1};
constexpr Sorting kPanels{SortingLayer::Menu, 2};
constexpr Sorting kLettering{SortingLayer::Menu, 3};
constexpr Sorting kIcons{SortingLayer::Menu, 4};
constexpr Sorting kCover{SortingLayer::Cover, 0};
constexpr Sorting kOverCover{SortingLayer::Cover, 1};

// The rows of the tally.
constexpr float kSoulsY = -0.2f, kLivesY = -1.2f, kBonusY = -2.3f, kTotalY = -3.85f;
// Numbers are right-aligned at `kNumberX`, so a longer number grows to the left and the last
// digits of all rows stay in one column.
constexpr float kCaptionX = -3.8f, kNumberX = 3.7f;

DirectionObject& AddPicture(GameObject& parent, std::string name, std::string_view picture, Vec2 place,
                            Sorting sorting)
{
    return MakeFader(AddSpriteChild(parent, std::move(name), picture, {place, 0}, sorting));
}

// Returns the object and not its renderer, because the owner shows the icon by activating the
// object. Whatever is hung below the icon comes and goes with it.
GameObject& AddHiddenIcon(GameObject& parent, std::string name, std::string_view picture, Vec2 place)
{
    GameObject& icon = AddSpriteChild(parent, std::move(name), picture, {place, 0}, kIcons).gameObject;
    icon.SetActive(false);
    return icon;
}

// The object is switched off before the digits are added, so the number begins life hidden. `y` is
// one of the row constants above, which keeps a number level with its caption or icons.
NewNumbers& AddHiddenNumber(GameObject& parent, std::string name, float y, Color color)
{
    GameObject& object = parent.AddChild(std::move(name), {kNumberX, y, 0});
    object.SetActive(false);
    return AddNewNumbers(object, DigitAlign::Right,
                         {.pitch = 0.36f, .color = color, .sorting = kIcons, .comma = "result/tally/comma"});
}

// Drawn left of its object, so that it is centred alone and both fit at their co-op places.
DirectionObject& AddPortrait(GameObject& parent, std::string name, std::string_view picture)
{
    SpriteRenderer& portrait = AddSpriteChild(parent, std::move(name), picture, {2.45f, 3, 0}, kPortraits);
    // The rectangle is relative to the object at x 2.45: it runs from -4.45 to -0.45, which puts
    // the picture between -2 and 2 on the screen. Changing either the place or the rectangle alone
    // moves the portrait off centre.
    portrait.area = Rect{-4.45f, -2.8f, 4, 5.6f};
    return MakeFader(portrait);
}

ResultCloud& AddClouds()
{
    GameObject& object = NewObject("ResultCloud", {0, 1, 0});
    object.transform.SetLocalScale(0.68f);
    for (int i = 0; i < ResultCloud::CLOUD_NUM; ++i) {
        const Vec2 target = ResultCloud::m_targetPosArray[i];
        // Each cloud starts 2 units further out than its target, on the side where the target
        // lies, so it can drift inwards. A target at x -3 starts at -5 and one at 3 starts at 5;
        // an x of exactly 0 counts as the right side. The parent's scale of 0.68 shrinks that
        // distance to 1.36 on the screen.
        const Vec2 start = target + Vec2(target.x < 0 ? -2 : 2, 0);
        // Three pictures take turns: clouds 0, 3 and 6 use "a", clouds 1 and 4 use "b", and so on.
        AddPicture(object, "Cloud" + std::to_string(i), std::string("result/clouds/") + "abc"[i % 3], start,
                   kClouds);
    }
    return object.AddComponent<ResultCloud>();
}

ResultLife& AddLives()
{
    // Serves as both the distance between icons and their scale, so a picture one unit wide fills
    // its slot exactly. Changing it keeps the row evenly packed but alters its length.
    constexpr float kPitch = 0.42f;
    GameObject& object = NewObject("ResultLife");
    for (int i = 0; i < ResultLife::LIFE_COUNT; ++i) {
        const float x = -1.5f + kPitch * static_cast<float>(i);
        // The two rows are made in step, so the children alternate: `UILife0`, `CoopLife0`,
        // `UILife1` and so on. The co-op row lies half a unit lower. Only the score is handed to
        // `ResultLife` below, not the icons, so keep their names and order stable.
        for (const auto& [row, y] : {std::pair("UILife", kLivesY), std::pair("CoopLife", kLivesY - 0.5f)})
            AddHiddenIcon(object, row + std::to_string(i), "result/icons/life", {x, y})
                .transform.SetLocalScale(kPitch);
    }
    auto& lives = object.AddComponent<ResultLife>();
    lives.m_lifeScore = AddHiddenNumber(object, "LifeScore", kLivesY, Palette::Bone);
    return lives;
}

void AddStageBackdrops(GameObject& parent)
{
    const std::pair<const char*, Vec3> backdrops[] = {
        {"backgrounds/boss1/gate", {0, 2, 0}},          {"backgrounds/boss2/falls", {0, 1, 0}},
        {"backgrounds/boss3/lair", {0, 2, 0}},          {"backgrounds/boss4/great_bell", {0, 2, 0}},
        {"backgrounds/boss5/black_sun", {2.78f, 1, 0}},
    };
    // Numbering starts at 0, so the picture of boss 1 becomes `StageBack0`. All five are active
    // but have an alpha of 0, so one shows only once its alpha is raised.
    for (int stage = 0; const auto& [picture, place] : backdrops)
        AddSpriteChild(parent, "StageBack" + std::to_string(stage++), picture, place, kBackdrop).color.a = 0;
}

// The marker and the touch area hang from the card's icon, so that neither exists for the player before
// the card is on show.
DirectionObject& AddMarker(GameObject& icon, Vec2 card, int reward)
{
    // Turns the card's place into one relative to the icon. The bomb icon stands at (-2, 2.9) and
    // its card at (0, 2.9), so the offset is (2, 0) and the marker is centred on the card. This
    // needs the icon to be in its final place already and to be unscaled.
    const Vec2 offset = card - Vec2(icon.transform.Position());
    DirectionObject& marker = AddPicture(icon, "Marker", "result/reward/marker", offset, kPanels);
    // The action carries the reward's own constant, so a touch on this card can be told from a
    // touch on the other one.
    marker.gameObject.AddComponent<TouchWidget>(CustomAction(reward), Vec2(6.4f, 2));
    return marker;
}

ResultReward& AddReward(UIKeyController& keys)
{
    constexpr Vec2 kBombCard{0, 2.9f}, kLifeCard{0, -0.9f}, kIconOffset{-2, 0};

    GameObject& object = NewObject("ResultReward");
    AddStageBackdrops(object);
    auto& reward = object.AddComponent<ResultReward>();
    reward.m_control = keys;
    reward.m_textReward = AddPicture(object, "TextReward", "result/reward/heading", {0, 5.6f}, kLettering);
    reward.m_textOr = AddPicture(object, "TextOr", "result/reward/or", {0, 1}, kLettering);
    reward.m_textSoulAttack =
        AddPicture(object, "TextSoulAttack", "result/reward/bomb", kBombCard, kLettering);
    reward.m_textLife = AddPicture(object, "TextLife", "result/reward/life", kLifeCard, kLettering);
    // These two are only looked up, not drawn: they are the chosen versions of the two card texts,
    // ready to be swapped in.
    reward.m_SoulAttackSelected = FindPicture("result/reward/bomb_chosen");
    reward.m_LifeSelected = FindPicture("result/reward/life_chosen");
    // The icons have to come before the markers, since `AddMarker` reads the icon's position and
    // hangs the marker below it.
    reward.m_uiBomb = AddHiddenIcon(object, "UIBomb", "result/icons/bomb", kBombCard + kIconOffset);
    reward.m_uiLife = AddHiddenIcon(object, "UILife", "result/icons/life", kLifeCard + kIconOffset);
    reward.m_selectSoulAttack = AddMarker(*reward.m_uiBomb, kBombCard, ResultReward::REWARD_BOMB);
    reward.m_selectLife = AddMarker(*reward.m_uiLife, kLifeCard, ResultReward::REWARD_LIFE);
    reward.m_blackBack = MakeFader(AddSheet(object.AddChild("BlackBack"), Palette::Black, kCover));
    return reward;
}

void AddTally(ResultManager& manager)
{
    GameObject& tally = NewObject("Tally");
    manager.m_textResult = AddPicture(tally, "TextResult", "result/tally/heading", {0, 6.7f}, kLettering);
    manager.m_picZivuvir = AddPortrait(tally, "Zivuvir", "portraits/zivuvir");
    manager.m_picGirl = AddPortrait(tally, "Girl", "portraits/girl");
    manager.m_blackBack = AddPicture(tally, "BlackBack", "result/panel", {0, -2.1f}, kPanels);

    manager.m_soul = AddHiddenIcon(tally, "Soul", "result/tally/soul", {-1.3f, kSoulsY});
    manager.m_soulScore = AddHiddenNumber(tally, "SoulScore", kSoulsY, Palette::Bone);
    // The index follows the order of this list, from easy at 0 to extreme at 3. All four captions
    // lie on the same spot, so showing more than one at a time would print them over each other.
    for (int i = 0; const std::string difficulty : {"easy", "normal", "hard", "extreme"}) {
        manager.m_difficultScorePic[i++] =
            AddPicture(tally, difficulty, "result/tally/" + difficulty, {kCaptionX, kBonusY}, kLettering);
    }
    manager.m_difficultScore = AddHiddenNumber(tally, "DifficultScore", kBonusY, Palette::Bone);
    manager.m_line = AddPicture(tally, "Line", "result/tally/line", {0, -3.05f}, kLettering);
    manager.m_testTotal =
        AddPicture(tally, "TextTotal", "result/tally/total", {kCaptionX, kTotalY}, kLettering);
    manager.m_totalScore = AddHiddenNumber(tally, "TotalScore", kTotalY, Palette::PaleFoil);
}

} // namespace

void BuildResultScene()
{
    AddPlatformManager();
    AddMainCamera();
    ResultReward& reward = AddReward(AddUIController());
    // The music is made from its template here, so the manager gets a live player and not a
    // template.
    const Ref<BgmSoundPlayer> music = Instantiate<BgmSoundPlayer>(MusicTemplate("result"));

    GameObject& object = NewObject("ResultManager");
    object.AddComponent<CameraShake>();
    auto& manager = object.AddComponent<ResultManager>();
    manager.m_bgm = music;
    manager.m_resultReward = reward;
    manager.m_resultCloud = AddClouds();
    manager.m_resultLife = AddLives();
    AddTally(manager);
    manager.m_fadeOut = MakeFader(AddSheet(object.AddChild("FadeOut"), Palette::Black, kCover));
    manager.m_gameOverPic = AddPicture(object, "GameOver", "result/game_over", {0, 1.4f}, kOverCover);
}

} // namespace lf
