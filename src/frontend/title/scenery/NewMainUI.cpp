/*
 * Fades the paired scenery of the title in and out, and moves clouds and symbols to their places.
 * In each pair index 0 is the left piece and 1 the right.
 */
#include "frontend/title/scenery/NewMainUI.h"

namespace lf {

void NewMainUI::InitPos()
{
    m_cloudMovePos = {Vec3(-0.17f, 3.92f, 0), Vec3(-0.36f, 3.8f, 0)};
    m_symbolMovePos = {Vec3(-1.94f, 0.63f, 0), Vec3(1.64f, 0.63f, 0)};
}

void NewMainUI::ShowMainUI(bool isSmooth)
{
    // The places must be set before the routine starts, as it reads them from the members after
    // its waits.
    InitPos();
    if (isSmooth) {
        StartRoutine(ShowUICoroutine());
        return;
    }
    FadeIn({m_flower[0], m_flower[1], m_otherCloud[0], m_otherCloud[1]}, 1);
    DriftIn(m_cloud, m_cloudMovePos, 1, 1);
    DriftIn(m_symbol, m_symbolMovePos, 1, 1);
}

Routine NewMainUI::ShowUICoroutine()
{
    // The waits add up: flowers come after half a second, clouds after one and symbols after one
    // and a half.
    co_await LongerThan(0.5f);
    FadeIn({m_flower[0], m_flower[1], m_otherCloud[0], m_otherCloud[1]}, 0.02f);
    co_await LongerThan(0.5f);
    DriftIn(m_cloud, m_cloudMovePos, 0.02f, 0.005f);
    co_await LongerThan(0.5f);
    DriftIn(m_symbol, m_symbolMovePos, 0.02f, 0.01f);
}

void NewMainUI::HideMainUI(bool isSmooth)
{
    for (int side = 0; side < UI_OBJECT_MAX_COUNT; ++side)
        FadeOut({m_flower[side], m_otherCloud[side], m_cloud[side], m_symbol[side]}, isSmooth ? 0.02f : 1);
}

void NewMainUI::ShowHalfUI(bool isLeft)
{
    const int shown = isLeft ? 0 : 1;
    const int hidden = 1 - shown;
    FadeIn({m_flower[shown], m_cloud[shown], m_symbol[shown]}, 0.01f);
    FadeOut({m_flower[hidden], m_cloud[hidden], m_symbol[hidden]}, 0.01f);
    // These belong to neither half, so both go; ShowMainUI brings them back.
    FadeOut({m_otherCloud[0], m_otherCloud[1]}, 0.02f);
}

void NewMainUI::DriftIn(const Pair& pair, const Places& places, float fadeSpeed, float moveSpeed)
{
    for (int side = 0; side < UI_OBJECT_MAX_COUNT; ++side) {
        FadeIn({pair[side]}, fadeSpeed);
        // Starts from where the piece stands, and HideMainUI only fades without moving it away.
        pair[side]->StartMove(places[side], moveSpeed);
    }
}

} // namespace lf
