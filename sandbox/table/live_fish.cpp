/*
 * Moves one fish along its path and caches what the rest of the table asks about it. The
 * constructor and Update both end in Place, which works out spot, heading and radii together from
 * the walker, so the view check and the hit test read cached values that belong to the same
 * moment. Slow acts on the walker's clock, and SyncCommand writes the walker's state out for a
 * client.
 */
#include "sandbox/table/live_fish.h"

#include "base/numbers.h"
#include "net/protocol/commands/game.h"
#include "sea/near_plane.h"

namespace sandbox {

LiveFish::LiveFish(u16 id, const FishLaunch& launch, const Species& species, const ResFishData& shape)
    : m_Id(id), m_Launch(launch), m_Species(&species), m_HalfSize(Vec2(shape.Size) * launch.FishScaling / 2.f) {
    m_Walker.ResetController(*launch.Path, launch.Speed, launch.StartTime, shape.LengthOf(FishClipType::CLIP_CHAOFENG));
    Place();
}

void LiveFish::Update(f32 delta) {
    m_ReactingFor -= delta;
    if (m_Walker.Update(delta))
        Place();
}

// The position has to come first, since the spot and the radii are both worked out from it.
void LiveFish::Place() {
    m_Position = m_Walker.WorldPosition(m_Launch.Offset);
    m_Spot = NearPlane::Project(m_Position);
    m_Heading = Vec2(m_Walker.WorldRotation() * Vec3(1, 0, 0));
    m_Radii = m_HalfSize * NearPlane::ScaleAt(m_Position.z);
}

Vec2 LiveFish::SpotAfter(f32 seconds) const {
    // A copy is walked ahead, so the fish itself stays where it is.
    PathController ahead = m_Walker;
    ahead.Update(seconds);
    return NearPlane::Project(ahead.WorldPosition(m_Launch.Offset));
}

bool LiveFish::InView() const {
    // A time below 0 means that the fish still waits to enter, wherever its spot may lie.
    return m_Walker.Time() >= 0 && NearPlane::InView(m_Spot);
}

bool LiveFish::Touches(const Vec2& centre, f32 radius) const {
    const f32 x = centre.x - m_Spot.x;
    const f32 y = centre.y - m_Spot.y;
    // The offset is turned into the fish's own axes and divided by the half axes, each grown by
    // the circle's radius. With radii 3 and 1 and a circle of 0.5, an offset of 3 along the
    // heading gives 3 / 3.5, squared 0.73, a touch; the same offset across it gives 3 / 1.5,
    // squared 4, a miss.
    const f32 along = (x * m_Heading.x + y * m_Heading.y) / (m_Radii.x + radius);
    const f32 across = (y * m_Heading.x - x * m_Heading.y) / (m_Radii.y + radius);
    return along * along + across * across <= 1 && m_Walker.Time() >= 0;
}

void LiveFish::Slow(const ReductionData& reduction) {
    constexpr f32 NetworkJitter = 0.15f;
    m_Walker.TimeController().AddSkillTimeScaling(reduction, FISH_DELAY_TYPE::DELAY_SKILL);
    // Replaces what was left of an earlier reaction. Durations of 0.2, 1 and 0.3 make 1.65 seconds
    // with the jitter, which Update counts down.
    m_ReactingFor = reduction.Duration1 + reduction.Duration2 + reduction.Duration3 + NetworkJitter;
}

NetCmdSyncFish LiveFish::SyncCommand() const {
    // Adding a half turns the truncation into rounding to the nearest: a duration of 1.26 seconds
    // becomes 12.6 tenths, then 13.1, and is sent as 13.
    const auto rounded = [](f32 value) { return Truncate<u8>(value + 0.5f); };

    NetCmdSyncFish sync;
    sync.FishID = m_Id;
    sync.GroupID = m_Launch.Place.GroupID;
    sync.PathGroup = m_Launch.Place.PathGroup;
    sync.PathIdx = m_Launch.Place.PathIdx;
    sync.FishTime = m_Walker.Time();
    sync.Package = Package;

    // A client starts the event of whatever node it finds the fish on. One that is over here is therefore reported as
    // having run its whole length, which ends it there at once.
    const PathEvent& event = m_Walker.PathEvent();
    const LinearNodeData* node = m_Walker.CurrentNode();
    const bool over = node && !event.IsActiveEvent() && event.NodeIndex() == m_Walker.CurrentNodeIndex();
    sync.IsActiveEvent = event.IsActiveEvent();
    sync.ElapsedTime = Truncate<u16>((over ? event.LengthOf(*node) : event.ElapsedTime()) * 1000);

    if (m_Walker.TimeController().HasDelay()) {
        const FishDelayData& delay = m_Walker.TimeController().DelayData();
        sync.DelayType = ToUnderlying(delay.DelayType);
        sync.DelayScaling = rounded(delay.Scaling * 255);
        sync.DelayDuration1 = rounded(delay.Duration[0] * 10);
        sync.DelayDuration2 = rounded(delay.Duration[1] * 10);
        sync.DelayDuration3 = rounded(delay.Duration[2] * 10);
        sync.DelayCurrentTime = Truncate<u16>(delay.CurrentTime * 1000);
    }
    return sync;
}

}  // namespace sandbox
