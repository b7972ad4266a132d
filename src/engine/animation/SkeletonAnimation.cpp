/*
 * Plays a rig's clips by one clock, `m_age`, which counts the scaled seconds since the current
 * clip began and drives both the cross-fade and the queue's delays. `Update` moves the clip on,
 * raising its events, and only then looks at the queue, so it acts on what the handlers left
 * there. `Draw` rebuilds the pose from the stored times and changes nothing in the object.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/animation/Rig.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace lf {
namespace {

bool HasReached(float time, float moment)
{
    // Summed frame times may fall just short of a moment; the tolerance keeps it from slipping to
    // the next frame.
    return time + Time::kTolerance >= moment;
}

void Pose(const Rig& rig, const RigClip* clip, float time, std::vector<BonePose>& pose)
{
    pose.assign(rig.Bones().size(), {});
    if (clip)
        clip->Apply(time, pose);
}

} // namespace

SkeletonAnimation::SkeletonAnimation(std::string_view rigName, std::string_view firstClip)
    : SkeletonAnimation(FindRig(rigName))
{
    if (!firstClip.empty())
        Play(firstClip);
}

void SkeletonAnimation::Play(std::string_view clipName, Repeat repeat)
{
    if (const RigClip* clip = FindClip(clipName)) {
        m_queue.clear();
        Begin(clip, repeat);
    }
}

void SkeletonAnimation::Queue(std::string_view clipName, Repeat repeat, float delay)
{
    const RigClip* clip = FindClip(clipName);
    if (!clip)
        return;
    // `Update` compares delays with `m_age`, which runs in the rest pose too, so a delay that
    // counts from now has the age added: 0.5 seconds asked for at age 2 becomes 2.5.
    const bool isFirst = !m_current.clip && m_queue.empty();
    if (isFirst && delay <= 0)
        Begin(clip, repeat);
    else
        m_queue.push_back({clip, repeat, isFirst ? m_age + delay : delay});
}

std::string_view SkeletonAnimation::ClipName() const
{
    return m_current.clip ? m_current.clip->name : std::string_view();
}

void SkeletonAnimation::Draw(Painter& painter) const
{
    if (!m_rig)
        return;

    // Poses exist only while a puppet is drawn, so all puppets share this storage.
    static std::vector<BonePose> pose, fadingPose;
    static std::vector<Rig::Placement> placements;

    Pose(*m_rig, m_current.clip, m_current.time, pose);
    // The old clip's time stands still during the fade. With `fadeSeconds` at 0.12 and an age of
    // 0.03 the new pose weighs 0.25; a fade of 0 never gets to the division.
    if (m_fadingOut && m_age < fadeSeconds) {
        Pose(*m_rig, m_fadingOut->clip, m_fadingOut->time, fadingPose);
        for (std::size_t i = 0; i < pose.size(); ++i)
            pose[i] = Lerp(fadingPose[i], pose[i], m_age / fadeSeconds);
    }
    placements.resize(pose.size());
    m_rig->Place(pose, placements);

    const Affine puppetToWorld = transform.LocalToWorld();
    const float alpha = std::clamp(material.color.a, 0.0f, 1.0f);
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const Rig::Bone& bone = m_rig->Bones()[i];
        if (!bone.picture)
            continue;
        painter.SetModel(puppetToWorld * placements[i].frame);
        painter.DrawPicture(*bone.picture, bone.picture->bounds,
                            material.color.WithAlpha(alpha * placements[i].alpha),
                            bone.glows ? Blend::Add : material.blend);
    }
}

void SkeletonAnimation::Update()
{
    const float seconds = Time::Delta() * std::max(timeScale, 0.0f);
    m_age += seconds;
    const bool isAtEnd = m_current.clip && Advance(seconds);
    if (m_queue.empty())
        return;

    const Queued next = m_queue.front();
    // A finished `Once` clip reports its end on every update, so an entry queued late without a
    // delay still gets its turn.
    if (next.delay > 0 ? HasReached(m_age, next.delay) : isAtEnd) {
        m_queue.erase(m_queue.begin());
        Begin(next.clip, next.repeat);
    }
}

const RigClip* SkeletonAnimation::FindClip(std::string_view clipName) const
{
    if (!m_rig)
        return nullptr;
    const RigClip* clip = m_rig->FindClip(clipName);
    if (!clip)
        Log::Error("{}: the rig {} has no clip \"{}\"", gameObject.name, m_rig->Name(), clipName);
    return clip;
}

void SkeletonAnimation::Begin(const RigClip* clip, Repeat repeat)
{
    // A pose that lasted no time was never seen, so there is nothing to fade from.
    if (m_age > 0)
        m_fadingOut = m_current;
    m_current = {clip, repeat};
    m_age = 0;
    ++m_clipsBegun;
}

bool SkeletonAnimation::Advance(float seconds)
{
    if (m_current.isFinished)
        return true;

    const RigClip& clip = *m_current.clip;
    // A count is compared and not the clip's pointer, since a handler may start the same clip
    // over.
    const unsigned clipsBegun = m_clipsBegun;
    const auto survives = [&](const Event<std::string_view>& event, std::string_view name) {
        event.Raise(name);
        return m_clipsBegun == clipsBegun;
    };

    m_current.time += seconds;
    for (bool hasComeRound = false;; hasComeRound = true) {
        while (m_current.nextCue < clip.cues.size() &&
               HasReached(m_current.time, clip.cues[m_current.nextCue].time)) {
            // `nextCue` moves on before the event is raised; done afterwards, it would skip the
            // first event of a clip that the handler began.
            if (!survives(eventReached, clip.cues[m_current.nextCue++].name))
                return false;
        }
        if (!HasReached(m_current.time, clip.length))
            return hasComeRound;

        if (m_current.repeat == Repeat::Once) {
            // Set before `completed` is raised, so that a clip begun by the handler is not marked
            // as finished.
            m_current.time = clip.length;
            m_current.isFinished = true;
            return survives(completed, clip.name);
        }
        // The surplus is kept: at length 1, a step of 0.25 from 0.9 goes on at 0.15, and the next
        // pass raises the events up to there.
        m_current.time -= clip.length;
        m_current.nextCue = 0;
        if (!survives(completed, clip.name))
            return false;
    }
}

} // namespace lf
