#pragma once

#include "bullets/Target2D.h"
#include "core/Pausable.h"
#include "player/HeroControl.h"
#include "stage/enemies/EnemyBase.h"
#include "support/PlayTest.h"

#include <map>
#include <vector>

namespace lf {

// How many bullets were fired in which frame.
using Volleys = std::map<int, int>;

// `bullets` fired every `period` frames from frame `first` to frame `last`.
struct Beat {
    int first, last, period, bullets;
};

inline Volleys Expand(const std::vector<Beat>& beats)
{
    Volleys volleys;
    for (const Beat& beat : beats) {
        for (int frame = beat.first; frame <= beat.last; frame += beat.period)
            volleys[frame] += beat.bullets;
    }
    return volleys;
}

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
