#pragma once

#include "bullets/Target2D.h"
#include "core/Pausable.h"
#include "player/HeroControl.h"
#include "stage/enemies/EnemyBase.h"
#include "support/PlayTest.h"

namespace lf {

// A play scene whose hero neither shoots nor can be hit, so that enemies do only what they do themselves.
class StageTest : public PlayTest {
protected:
    void LoadStage(const IntSettings& values, std::string_view scene = "gameScene")
    {
        LoadPlay(values, scene);
        DisarmHero();
    }

    void LoadQuietField(const IntSettings& values = {})
    {
        LoadEmptyField(values);
        DisarmHero();
    }

    static void DisarmHero()
    {
        Find<HeroControl>("Hero")->pauseShooting(true);
        Find<Target2D>("Hero")->SetEnabled(false);
    }

    void RunPaused(int frames)
    {
        Broadcast(Message::OnPauseGame);
        RunFrames(frames);
        Broadcast(Message::OnResumeGame);
    }

    static int EnemyCount() { return static_cast<int>(FindAllOfType<EnemyBase>().size()); }
};

} // namespace lf
