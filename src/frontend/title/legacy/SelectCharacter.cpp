/*
 * Lets the player choose between two heroes behind a door that hides the changes of scene.
 * `StartTitle` begins the opening, `Update` moves the states on whenever the door is at rest, and
 * `ProcessKey` acts only while choosing. Each change of hero is stored at once, so confirming has
 * only to close the door, after which `Update` loads the game. Going back closes it too, then
 * clears the stage and returns to the main menu.
 */
#include "frontend/title/legacy/SelectCharacter.h"

#include "core/EnvValue.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/input/Input.h"
#include "frontend/title/TitleManager.h"
#include "frontend/title/scenery/TitleBack.h"
#include "frontend/title/scenery/TitleDoor.h"

namespace lf {

using namespace EnvValue;

namespace {

// By hero.
constexpr Vec3 kOnStage[] = {{1.85f, -1.48f, 0}, {1.67f, -4.26f, 0}};
constexpr Vec3 kOffStage[] = {{16.42f, -1.48f, 0}, {17.77f, -4.26f, 0}};

constexpr Vec3 kNameShown{6.2f, 1, 0};
constexpr Vec3 kNameHidden{6.2f, 12.74f, 0};

void Slide(DirectionObject& mover, Vec3 place, float speed)
{
    mover.StartMove(place, speed, 0.0002f, false);
}

} // namespace

void SelectCharacter::Start()
{
    Init();
    m_puppets[HERO_INDEX_ZIVUVIR] = {Find<DirectionObject>("PlayerZivuvir"),
                                     Find<SkeletonAnimation>("PlayerZivuvir"),
                                     FindChild<DirectionObject>("name0")};
    m_puppets[HERO_INDEX_GIRL] = {Find<DirectionObject>("PlayerGirl"), Find<SkeletonAnimation>("PlayerGirl"),
                                  FindChild<DirectionObject>("name1")};
    m_puppets[HERO_INDEX_GIRL].renderer->SetEnabled(false);
    m_arrows = {FindChild<DirectionObject>("arrow2"), FindChild<DirectionObject>("arrow")};
}

void SelectCharacter::StartTitle()
{
    gameObject.SetActive(true);
    m_eventFrame = m_blinkFrame = 0;
    m_state = State::Opening;
    // Matches neither hero, so the next `ShowHero` places the puppets even if the choice has not
    // changed.
    m_shownHeroIndex = -1;
}

void SelectCharacter::Update()
{
    BlinkArrows();
    ++m_eventFrame;
    // Frames are counted while the door moves, but no state changes and no scene loads until it
    // stops.
    if (m_door->IsDoorMove())
        return;
    if (m_isConfirmed)
        LoadScene("gameScene");
    else if (m_state == State::Opening && m_eventFrame > 60)
        Open();
    else if (m_state == State::Leaving && m_eventFrame > 30)
        Close();
}

void SelectCharacter::ProcessKey()
{
    if (m_state != State::Choosing)
        return;

    const InputPlayer& player = Input::Player(0);
    // With two entries a step either way is a swap: 1 + 1 wraps to 0, and 0 - 1 wraps to 1.
    if (player.WasPressed(Action::Up) || player.WasPressed(Action::Right))
        m_heroIndex = StepAround(m_heroIndex, 1, 2);
    if (player.WasPressed(Action::Down) || player.WasPressed(Action::Left))
        m_heroIndex = StepAround(m_heroIndex, -1, 2);
    // Called every frame, but it returns early unless the hero has changed.
    ShowHero();

    if (player.WasReleased(Action::Enter)) {
        m_isConfirmed = true;
        m_door->CloseBackUI(0.06f);
    } else if (player.WasPressed(Action::Back) || player.WasPressed(Action::Pause)) {
        m_door->CloseBackUI(0.06f);
        m_state = State::Leaving;
        // `Leaving` needs a count of its own: `Close` comes after more than 30 frames, once the
        // door is still.
        m_eventFrame = 0;
    }
}

void SelectCharacter::Open()
{
    m_background->Enlarge();
    SetArrowsActive(true);
    ShowHero();
    // Comes after the hero and arrows are set, so they are in place when the door opens.
    m_door->FullOpen();
    m_state = State::Choosing;
}

void SelectCharacter::Close()
{
    m_background->transform.SetLocalScale(Vec3(2.1f, 2.1f, 0));
    // Both are sent off, since either may be on stage.
    SendAway(HERO_INDEX_ZIVUVIR);
    SendAway(HERO_INDEX_GIRL);
    m_door->CloseBackUI(0.04f);
    m_manager->SetTitleState(TITLE_MAIN_MENU);
    SetArrowsActive(false);
    gameObject.SetActive(false);
    m_state = State::Closed;
}

void SelectCharacter::ShowHero()
{
    if (m_heroIndex == m_shownHeroIndex)
        return;
    m_shownHeroIndex = m_heroIndex;
    CustomPlayerPrefs::SetInt(PrefKey::HEROINDEX, m_heroIndex);

    // Relies on the two hero indices being 0 and 1.
    const int other = 1 - m_heroIndex;
    // The outgoing puppet and name move at speed 1, the incoming ones at only 0.08.
    SendAway(other);
    Slide(*m_puppets[other].name, kNameHidden, 1);
    m_puppets[other].renderer->SetEnabled(false);

    const Puppet& shown = m_puppets[m_heroIndex];
    Slide(*shown.name, kNameShown, 0.08f);
    Slide(*shown.mover, kOnStage[m_heroIndex], 0.08f);
    shown.renderer->SetEnabled(true);
}

void SelectCharacter::SendAway(int heroIndex)
{
    Slide(*m_puppets[heroIndex].mover, kOffStage[heroIndex], 1);
}

void SelectCharacter::BlinkArrows()
{
    // Every 61st call gets through and turns the fade round. At 0.02 a frame a full fade takes 50,
    // so it ends before the next turn.
    if (++m_blinkFrame <= 60)
        return;
    for (const Fader& arrow : m_arrows)
        arrow->StartAlpha(m_isArrowShow, 0.02f);
    m_isArrowShow = !m_isArrowShow;
    m_blinkFrame = 0;
}

void SelectCharacter::SetArrowsActive(bool isActive)
{
    for (const Fader& arrow : m_arrows)
        arrow->gameObject.SetActive(isActive);
}

} // namespace lf
