/*
 * Turns elapsed time into the picture that a sprite shows. `Update` advances the clock of the
 * current state, and `ShowFrame` works out the frame from that clock alone. `Play` and activation
 * both go through `Restart`, which shows the first frame at once instead of at the next `Update`.
 */
#include "engine/graphics/Animator.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace lf {

std::vector<const Picture*> Animator::Frames(std::string_view prefix, int count)
{
    std::vector<const Picture*> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(FindPicture(fmt::format("{}{}", prefix, i)));
    return frames;
}

void Animator::Play(std::string_view stateName)
{
    const auto state = std::ranges::find(m_states, stateName, &State::name);
    if (state == m_states.end()) {
        Log::Error("\"{}\" has no animator state \"{}\"", gameObject.name, stateName);
        return;
    }
    m_current = state - m_states.begin();
    Restart();
}

void Animator::Restart()
{
    m_time = 0;
    ShowFrame();
}

void Animator::OnEnable()
{
    if (!m_sprite)
        m_sprite = GetComponent<SpriteRenderer>();
    m_current = 0;
    Restart();
}

void Animator::Update()
{
    if (culling == Culling::StopWhileHidden && !m_sprite->IsEnabled())
        return;
    m_time += Time::Delta();
    ShowFrame();
}

void Animator::ShowFrame()
{
    if (!m_sprite || m_states.empty() || m_states[m_current].frames.empty())
        return;
    const State& state = m_states[m_current];
    // At 24 fps a time of 0.5 gives 12: with 8 frames a looping state shows frame 4, and any other
    // stays on frame 7.
    const auto played = static_cast<std::size_t>(m_time * state.fps);
    const std::size_t count = state.frames.size();
    m_sprite->material.picture = state.frames[state.loops ? played % count : std::min(played, count - 1)];
}

} // namespace lf
