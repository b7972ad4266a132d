#pragma once

#include "core/BaseObject.h"

namespace lf {

class CreditBack;
class DirectionObject;

// An earlier ending, played over the game scene: the heroes' portraits come in, the logo and the texts
// rise past them, and the result screen follows. Two presses of any button cut it short.
class CreditManager final : public BaseObject {
public:
    Ref<CreditBack> m_creditBack;
    Ref<DirectionObject> m_zivuvirPic, m_girlPic;
    Ref<GameObject> m_logo, m_credit, m_specialThanks;

    void StartCreditBack();

private:
    void Start() override;
    void Update() override;

    Routine ProcessCredit();
    Routine Leave();
    // Waits for that many frames outside the pause.
    Routine PlayedFrames(int frames);

    Ref<GameObject> m_hero;
    Ref<DirectionObject> m_fadeOut;
    int m_heroIndex = 0;
    bool m_areTextsRising = false;
    int m_presses = 0;
};

} // namespace lf
