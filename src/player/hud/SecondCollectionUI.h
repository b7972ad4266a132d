#pragma once

#include "core/BaseObject.h"

namespace lf {

class DirectionObject;
class Sprite_;

// The banner of the second collect: two words fall in from the viewer's side while wings spread behind them.
class SecondCollectionUI final : public BaseObject {
public:
    Ref<Sprite_> m_leftWing;
    Ref<Sprite_> m_rightWing;
    Ref<DirectionObject> m_mainPic;
    Ref<DirectionObject> m_subPic;

    // While the banner runs, a call only takes it away.
    void StartSecondCollection();

private:
    enum class State { Approach, SpreadWings, FoldWings, Part, Leave };

    void Start() override;

    void InitDiection();
    Routine ProcessBanner();
    void StepBanner();
    void SetWingWidth(float width);
    void EnableRenderers(bool isEnabled);

    bool m_isStart = false;
    State m_state = State::Approach;
    float m_wingWidth = 0;
    int m_waitFrame = 0;
    Vec3 m_mainPicPos;
    Vec3 m_subPicPos;
};

} // namespace lf
