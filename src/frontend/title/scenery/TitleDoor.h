#pragma once

#include "frontend/title/Transitions.h"

namespace lf {

class FxSoundPlayer;

// The two sliding panels behind the title's screens. Speeds are fractions of the way per frame.
class TitleDoor final : public Component {
public:
    // Just far enough to clear the view; a slow opening is silent.
    void OpenBackUI(float speed);
    void FullOpen();
    void CloseBackUI(float speed);
    // Sends one panel aside: the left one for 0, else the right.
    void CloseBack(float speed, int index);

    // All three judge by the left panel.
    bool IsCloseEnd() const { return leftBack->transform.Position().x <= -5.6f; }
    bool IsOpenEnd() const { return leftBack->transform.Position().x <= 11; }
    bool IsDoorMove() const { return leftBack->IsMove(); }

private:
    void Start() override;

    Routine CheckCloseDoor();

    Ref<DirectionObject> leftBack;
    Ref<DirectionObject> rightBack;
    Ref<FxSoundPlayer> sfx;
    bool isCheckCloseDoor = false;
};

} // namespace lf
