/*
 * Keeps the known sounds by name, registering one at its first request unless `Register` has
 * already given that name a path.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundFile.h"
#include "engine/base/AssetPath.h"
#include "engine/base/Log.h"

#include <map>

namespace lf {
namespace {

std::map<std::string, AudioClip, std::less<>> g_clips;

} // namespace

const AudioClip& AudioClip::Named(std::string_view name)
{
    if (!g_clips.contains(name)) {
        const bool isMusic = name.starts_with("music/");
        Register(std::string(name), AssetPath(name) + (isMusic ? ".ogg" : ".wav"), isMusic);
    }
    // Map entries never move, so the reference outlives later registrations. A sound that cannot
    // be played is kept too: its length is looked up once, but each request logs the error.
    const AudioClip& clip = g_clips.find(name)->second;
    if (clip.seconds == 0)
        Log::Error("cannot play the sound {}", clip.path);
    return clip;
}

void AudioClip::Register(std::string name, std::string path, bool isStreamed)
{
    const double seconds = SoundFile(path).Seconds();
    g_clips[name] = {name, std::move(path), isStreamed, seconds};
}

} // namespace lf
