#pragma once

#include "frontend/title/Transitions.h"

#include <array>
#include <string>

namespace lf {

// One ring of a mandala: it drifts round by itself and whirls for half a second when the menu turns.
class MandaraUnit final : public Component {
public:
    bool m_isRotRight = false;
    // Keeps it from drifting.
    bool m_isStop = false;

    // Each showing adds a drift of its own until the next turn, which gives the rings their uneven
    // speeds. An inactive ring is left alone.
    void ShowMandara(float maxAlpha);
    // With `isZmove` it also flies at the viewer.
    void HideMandara(bool isZmove);
    void TintMandara(bool isShow, float _minAlpha);
    void MoveMenu(bool isTurnLeft);

    void UpdateSelectRotate();
    // A gentler turn than that of `MoveMenu`.
    Routine RotateSelectCoroutine();

private:
    void Start() override;
    void Update() override { UpdateSelectRotate(); }

    Routine RotateNormalCoroutine();
    // The drift goes the ring's own way; a turn goes against it.
    void Rotate(float degrees) { transform.Rotate(kAxisZ, m_isRotRight ? -degrees : degrees); }
    bool IsTurnOver() const;

    Fader m_direction;
    float m_moveSpeed = 0.02f;
    bool m_isNormalStateLoop = false;
    double m_selectMoveTime = 0;
    float m_selectRotSpeed = 0;
};

// Fills `parts` with the children of `owner` that are named `prefix` and a number, counting from `first`.
template <class T, std::size_t Count>
void FindNumbered(std::array<Ref<T>, Count>& parts, const Component& owner, const std::string& prefix,
                  int first)
{
    for (Ref<T>& part : parts)
        part = owner.FindChild<T>(prefix + std::to_string(first++));
}

} // namespace lf
