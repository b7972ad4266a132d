#pragma once

#include "engine/graphics/SpriteRenderer.h"

namespace lf {

// Plays named sequences of pictures on its object's sprite renderer. The first state added is the
// default: it starts over whenever the object is activated.
class Animator final : public Component {
public:
    struct State {
        std::string name;
        // A null frame shows nothing, which lets a single play end invisible.
        std::vector<const Picture*> frames;
        float fps = 24;
        // Otherwise the last frame stays.
        bool loops = false;
    };

    enum class Culling { AlwaysAnimate, StopWhileHidden };

    // The pictures named `prefix` followed by 0, 1, ... `count` - 1.
    static std::vector<const Picture*> Frames(std::string_view prefix, int count);

    Culling culling = Culling::AlwaysAnimate;

    void AddState(State state) { m_states.push_back(std::move(state)); }
    // From its first frame; an unknown name is an error.
    void Play(std::string_view stateName);
    // The current state, from its first frame.
    void Restart();

private:
    void OnEnable() override;
    void Update() override;

    void ShowFrame();

    std::vector<State> m_states;
    Ref<SpriteRenderer> m_sprite;
    std::size_t m_current = 0;
    float m_time = 0;
};

} // namespace lf
