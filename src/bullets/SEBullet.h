#pragma once

#include "bullets/HostileBullet.h"
#include "engine/base/SmallList.h"

#include <span>

namespace lf {

// The enemy bullet of every stage but the first: it flies through a list of segments. Take one from
// `BulletManager::GetSEBullet`, add its segments in flight order, then shoot it.
class SEBullet final : public HostileBullet {
public:
    static constexpr int BULLET_MOVE_TYPE_DIR = lf::BULLET_MOVE_TYPE_DIR;
    static constexpr int BULLET_MOVE_TYPE_TARGET = lf::BULLET_MOVE_TYPE_TARGET;
    static constexpr int BULLET_PIC_TYPE_RED = lf::BULLET_PIC_TYPE_RED;
    static constexpr int BULLET_PIC_TYPE_GREEN = lf::BULLET_PIC_TYPE_GREEN;
    static constexpr int BULLET_PIC_TYPE_BLUE = lf::BULLET_PIC_TYPE_BLUE;
    static constexpr int BULLET_PIC_TYPE_PURPLE = lf::BULLET_PIC_TYPE_PURPLE;
    static constexpr int BULLET_PIC_TYPE_SWORD = lf::BULLET_PIC_TYPE_SWORD;
    static constexpr int BULLET_PIC_TYPE_ARROW = lf::BULLET_PIC_TYPE_ARROW;

    struct SEBulletInfo {
        int moveType = BULLET_MOVE_TYPE_DIR;
        int dir = 0;        // degrees; of a targeted segment, beside the aim
        int transFrame = 0; // frames until the next segment, if there is one
        int picType = BULLET_PIC_TYPE_RED;
        int speed = 0; // in 200ths of a unit per frame, at most 100
        // Every stored segment holds true. In the bullet's own copy false means that the current
        // segment is loaded in the next step.
        bool isSetInfo = true;
        float size = 0;     // 0 or less draws at 1
        float addSpeed = 0; // per frame
        float addDir = 0;   // per frame

        void Clear() { *this = {.picType = picType, .isSetInfo = false}; }
        bool operator==(const SEBulletInfo&) const = default;
    };

    static constexpr float BULLET_SCREEN_OUT_POS = 100;
    enum State : std::uint8_t { BULLET_STATE_NONE, BULLET_STATE_START, BULLET_STATE_END };

    explicit SEBullet(Battlefield& field);

    // Takes over a bullet that is still flying.
    void AddBulletInfo(int moveType, int picType, int dir, int speed, int transFrame, float size,
                       float addSpeed, float addDir);
    // Does nothing without a segment.
    void ShootBullet(Vec3 pos);
    // Ends it, leaving a soul.
    void HideBullet();
    void InitBulletInfo();

    void Update() override;

    // As they were given, until the bullet is parked or taken over.
    std::span<const SEBulletInfo> Segments() const { return m_bulletInfoList.Items(); }

    // The two halves of `Update`, by state; the second parks the bullet.
    void ProcessBullet();
    void ProcessBulletEnd();

private:
    void LoadSegment();
    void Move();

    State m_bulletState = BULLET_STATE_NONE;
    bool m_isLastSegment = false;
    int m_infoIndex = 0;
    int m_nowFrameCount = 0;
    // The running speed and direction, before they are cut to whole numbers.
    float m_addSpeed = 0;
    float m_addDir = 0;
    int m_heading = 0; // the segment's `dir`, wrapped into a full turn
    SEBulletInfo m_bulletInfo;
    SmallList<SEBulletInfo, 4> m_bulletInfoList;
};

} // namespace lf
