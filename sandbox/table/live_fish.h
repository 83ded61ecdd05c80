// One fish as the server walks it: on the same path and by the same steps as every client does.
#pragma once

#include "base/types.h"
#include "base/utility.h"
#include "sandbox/table/table_rules.h"
#include "sea/fish_launch.h"
#include "sea/path_controller.h"

struct NetCmdSyncFish;

namespace sandbox {

class LiveFish {
public:
    static constexpr u8 NoPackage = 255;

    LiveFish(u16 id, const FishLaunch& launch, const Species& species, const ResFishData& shape);

    void Update(f32 delta);
    bool HasLeft() const { return m_Walker.Time() >= 1; }

    u16 Id() const { return m_Id; }
    const Species& Kind() const { return *m_Species; }
    bool IsBoss() const { return m_Species->Boss != BossKind::None; }

    // In the world, as the bottom row sees it.
    const Vec3& Position() const { return m_Position; }
    // Where it shows on the near plane, and where it will show that many seconds from now.
    const Vec2& Spot() const { return m_Spot; }
    Vec2 SpotAfter(f32 seconds) const;
    bool InView() const;
    // Whether a circle on the near plane overlaps the ellipse of its body.
    bool Touches(const Vec2& centre, f32 radius) const;

    // The caller has to send the command that makes the clients do the same.
    void Slow(const ReductionData& reduction);
    // A client ignores a hit on a fish that is still reacting to the last one. No hit is reported on such a fish, nor
    // shortly after, so that all agree on which hits slow it down.
    bool IsReacting() const { return m_ReactingFor > 0; }

    NetCmdSyncFish SyncCommand() const;

    u8 Package = NoPackage;  // The chest that it carries.

private:
    void Place();

    u16 m_Id;
    FishLaunch m_Launch;
    const Species* m_Species;
    Vec2 m_HalfSize;
    PathController m_Walker;
    f32 m_ReactingFor = 0;

    Vec3 m_Position;
    Vec2 m_Spot;
    Vec2 m_Heading;
    Vec2 m_Radii;
};

}  // namespace sandbox
