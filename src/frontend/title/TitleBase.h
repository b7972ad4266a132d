#pragma once

#include "engine/scene/Component.h"

namespace lf {

class FxSoundPlayer;
class UIKeyController;

// A sub-screen of the title.
class TitleBase : public Component {
public:
    // Finds the sound effects and the menu keys; a screen that needs them calls it when it starts.
    virtual void Init();
    // Once a frame while this screen is current.
    virtual void ProcessKey() {}
    // The router has switched to this screen.
    virtual void StartTitle() {}

protected:
    Ref<FxSoundPlayer> sfx;
    Ref<UIKeyController> m_keyControl;
};

} // namespace lf
