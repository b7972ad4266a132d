#pragma once

#include "frontend/title/Transitions.h"

#include <array>

namespace lf {

// The decoration that frames the title: flowers, clouds and the two carp.
class NewMainUI final : public Component {
public:
    static constexpr int UI_OBJECT_MAX_COUNT = 2;
    // Left, then right.
    using Pair = std::array<Fader, UI_OBJECT_MAX_COUNT>;

    Pair m_flower;
    Pair m_cloud;
    Pair m_symbol;
    Pair m_otherCloud;

    void ShowMainUI(bool isSmooth);
    void HideMainUI(bool isSmooth);
    void ShowHalfUI(bool isLeft);

    // Sets the places to which the clouds and symbols drift.
    void InitPos();
    Routine ShowUICoroutine();

private:
    using Places = std::array<Vec3, UI_OBJECT_MAX_COUNT>;

    static void DriftIn(const Pair& pair, const Places& places, float fadeSpeed, float moveSpeed);

    Places m_cloudMovePos{};
    Places m_symbolMovePos{};
};

} // namespace lf
