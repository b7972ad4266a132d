#pragma once

#include "engine/scene/Scene.h"

namespace lf {

class BGMPlayer;
class BgmSoundPlayer;
class FxSoundPlayer;

// The flow of the credits scene, which has no sound of its own: it borrows the players of the scene that
// led to it, and destroys them on leaving. The roll is among its children.
class TitleCredits final : public Component {
public:
    // The way in, from the main menu or (`isEndGame`) from the end of a run.
    static void LoadCreditsScene(bool isEndGame);

    // The first enabled `T`, which now survives scene loads; absent if there is none.
    template <class T>
    static Ref<T> KeepObjectWithComponentAlive()
    {
        for (T* component : FindAllOfType<T>()) {
            if (component->IsEnabled()) {
                component->gameObject.SetParent(nullptr);
                component->gameObject.Persist();
                return component;
            }
        }
        return nullptr;
    }

    void OnCreditsEvent(const std::string& eventName);
    // Begins the exit, unless it has begun.
    void LoadNextScene();

private:
    // The press that led here must not also lead out.
    static constexpr float IgnoreInputTime = 1;

    void Start() override;
    void Update() override;

    Routine ExitCreditsCoroutine();

    static inline bool m_IsEndGame = false;
    static inline Ref<BGMPlayer> m_BgmPlayer;
    static inline Ref<BgmSoundPlayer> m_BgmSoundPlayer;
    static inline Ref<FxSoundPlayer> m_FxSoundPlayer;

    float m_InputTimer = 0;
    bool m_IsTransitioning = false;
};

} // namespace lf
