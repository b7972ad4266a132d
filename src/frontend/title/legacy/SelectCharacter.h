#pragma once

#include "frontend/title/TitleBase.h"
#include "frontend/title/Transitions.h"

#include <array>

namespace lf {

class SkeletonAnimation;
class TitleBack;
class TitleDoor;
class TitleManager;

// The first character select, which showed the heroes' puppets "PlayerZivuvir" and "PlayerGirl" in place
// of portraits and always launched a plain run.
class SelectCharacter final : public TitleBase {
public:
    Ref<TitleManager> m_manager;
    Ref<TitleDoor> m_door;
    Ref<TitleBack> m_background;

    void StartTitle() override;
    void ProcessKey() override;

private:
    enum class State { Opening, Choosing, Leaving, Closed };

    struct Puppet {
        Ref<DirectionObject> mover;
        Ref<SkeletonAnimation> renderer;
        Ref<DirectionObject> name;
    };

    void Start() override;
    void Update() override;

    void Open();
    void Close();
    void ShowHero();
    void SendAway(int heroIndex);
    void BlinkArrows();
    void SetArrowsActive(bool isActive);

    std::array<Puppet, 2> m_puppets; // by hero
    std::array<Fader, 2> m_arrows;
    State m_state = State::Closed;
    int m_eventFrame = 0;
    int m_blinkFrame = 0;
    int m_heroIndex = 0;
    int m_shownHeroIndex = -1;
    bool m_isArrowShow = false;
    bool m_isConfirmed = false;
};

} // namespace lf
