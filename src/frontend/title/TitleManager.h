#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace lf {

class CustomizeMain;
class MainMenuMandara;
class NewCharacterSelect;
class ScoreBoard;
class TitleBase;
class TitleLogo;
class TitleMainMenu;
class TitleOption;

// The title's router: one sub-screen is current and gets the keys, while the others finish their fades.
// Sub-screens go by the numbers `EnvValue::TITLE_*`.
class TitleManager final : public Component {
public:
    Ref<TitleLogo> m_logo;
    Ref<TitleMainMenu> m_mainMenu;
    Ref<MainMenuMandara> m_mainMandara;
    Ref<CustomizeMain> m_customizeMenu;
    Ref<NewCharacterSelect> m_charSelectMenu;
    Ref<ScoreBoard> m_scoreBoard;
    Ref<TitleOption> m_option;

    // The logo's number, like an unknown one, switches nothing, but the subscribers still hear of it.
    void SetTitleState(int modeState);
    Ref<TitleBase> CurrentScreen() const { return m_nowTitleMenu; }

    // `callback` is a function of the new number, or such a member of `owner`.
    template <class Owner, class Callback>
    void SubscribeToTitleChange(Owner& owner, Callback callback)
    {
        onTitleChange.Subscribe(owner, std::move(callback));
    }
    void UnsubscribeFromTitleChange(const Referable& owner) { onTitleChange.Unsubscribe(owner); }

    static std::string_view ConvertIntToTitleMenuString(int value);

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    Ref<TitleBase> ScreenOf(int modeState) const;

    Ref<TitleBase> m_nowTitleMenu;
    Event<int> onTitleChange;
};

} // namespace lf
