#include "sandbox/table/gunnery.h"

#include "base/containers.h"
#include "base/numbers.h"
#include "sandbox/table/table.h"
#include "sea/near_plane.h"

namespace sandbox {
namespace {

// A client stops at 23 of its own accord; this leaves room for requests that were under way.
constexpr std::ptrdiff_t MostBulletsPerSeat = 48;
constexpr size_t BulletsPerSyncCommand = 64;

constexpr f32 BulletRadius = 0.5f;
// A locked shot is aimed at where its fish was, and does not steer.
constexpr f32 LockedBulletRadius = 2;

}  // namespace

bool Gunnery::Fire(Seat& seat, const NetCmdBullet& request) {
    const TableRules& rules = m_Table.Context().Rules;
    const auto inFlight = std::ranges::count(m_Bullets, seat.Id, [](const Bullet& bullet) { return bullet.Name.Seat; });
    if (!seat.Cannon.Valid || inFlight >= MostBulletsPerSeat)
        return false;

    Shot shot{.Angles = {request.Degree},
              .LockFishID = m_Table.Fish().Find(request.LockFishID) ? request.LockFishID : u16{0},
              .Multiple = rules.Cannons.at(seat.Cannon.Type).Consume,
              .Rebounds = rules.ReboundsFor(seat.Player.role.VipLevel)};
    m_Table.Notify(&TableObserver::OnShooting, seat, request, shot);
    const i64 cost = shot.Multiple * m_Table.BetOf(seat);
    if (shot.Refused || m_Table.Funds().Balance(seat.Player) < cost)
        return false;
    m_Table.Funds().Debit(seat.Player, cost);

    const bool triple = shot.Angles.size() == 3;
    const f64 stake = ReturnToPlayer * static_cast<f64>(cost) / (triple ? 3 : 1);
    NetCmdBullet fired;
    fired.BulletID = Launch(seat, shot, fired.Degree = shot.Angles.at(0), stake);
    if (triple) {
        fired.BulletID2 = Launch(seat, shot, fired.Angle2 = shot.Angles[1], stake);
        fired.BulletID3 = Launch(seat, shot, fired.Angle3 = shot.Angles[2], stake);
    }
    fired.LauncherType = seat.Cannon.Type;
    fired.ReboundCount = shot.Rebounds;
    fired.LockFishID = shot.LockFishID;
    fired.SkillType = shot.SkillType;
    fired.Rate = shot.Multiple;
    m_Table.Broadcast(fired);
    m_Table.Notify(&TableObserver::OnShot, seat, shot, cost);
    return true;
}

u16 Gunnery::Launch(Seat& seat, const Shot& shot, i16 angle, f64 stake) {
    const f32 speed = m_Table.Context().Rules.Cannons[seat.Cannon.Type].BulletSpeed;
    m_Bullets.push_back({.Name = {seat.Id, NextSerial(seat)},
                         .Flight = BulletFlight(seat.Anchor(), angle, speed, shot.Rebounds),
                         .Angle = angle,
                         .CannonType = seat.Cannon.Type,
                         .RateIndex = seat.RateIndex,
                         .Rebounds = shot.Rebounds,
                         .LockFishID = shot.LockFishID,
                         .Stake = stake});
    return m_Bullets.back().Name.Pack();
}

// Never 0, which at seat 0 would read as "no bullet", and never one that is still in the air.
u8 Gunnery::NextSerial(Seat& seat) const {
    const auto isTaken = [&](const Bullet& bullet) {
        return bullet.Name.Seat == seat.Id && bullet.Name.Serial == seat.LastBulletSerial;
    };
    do {
        seat.LastBulletSerial = static_cast<u8>(seat.LastBulletSerial % 255 + 1);
    } while (std::ranges::any_of(m_Bullets, isTaken));
    return seat.LastBulletSerial;
}

// Nets open only after the walk, since an observer of a catch may fire or unseat somebody.
void Gunnery::Update(f32 delta) {
    std::vector<Bullet> struck;
    for (auto bullet = m_Bullets.begin(); bullet != m_Bullets.end();) {
        if (!Fly(*bullet, delta)) {
            m_Table.SeatAt(bullet->Name.Seat)->UnusedStake += bullet->Stake;
        } else if (StrikesAFish(*bullet)) {
            struck.push_back(*bullet);
        } else {
            ++bullet;
            continue;
        }
        bullet = m_Bullets.erase(bullet);
    }
    for (const Bullet& bullet : struck) {
        if (Seat* seat = m_Table.SeatAt(bullet.Name.Seat))
            OpenNet(m_Table, *seat, bullet);
    }
}

bool Gunnery::Fly(Bullet& bullet, f32 delta) {
    if (bullet.LockFishID != 0 && !m_Table.Fish().Find(bullet.LockFishID)) {
        bullet.LockFishID = 0;
        bullet.Flight.RestoreLaunchDirection();
    }
    return bullet.Flight.Update(delta);
}

bool Gunnery::StrikesAFish(const Bullet& bullet) const {
    const Vec2 spot = bullet.Spot();
    if (!NearPlane::InView(spot))
        return false;
    if (const LiveFish* locked = m_Table.Fish().Find(bullet.LockFishID))
        return locked->Touches(spot, LockedBulletRadius);
    return std::ranges::any_of(m_Table.Fish().All(),
                               [&](const LiveFish& fish) { return fish.Touches(spot, BulletRadius); });
}

void Gunnery::DropBulletsOf(ServerSeatId seat) {
    std::erase_if(m_Bullets, [seat](const Bullet& bullet) { return bullet.Name.Seat == seat; });
}

// The command cannot describe a bullet that has rebounded, yet a client ignores the catch of a bullet that it has never
// heard of. Such a bullet is therefore sent as having just ended: the client remembers it without showing it.
std::vector<NetCmdSyncBullet> Gunnery::SyncCommands() const {
    std::vector<NetCmdSyncBullet> parts;
    for (const Bullet& bullet : m_Bullets) {
        if (parts.empty() || parts.back().Bullets.size() == BulletsPerSyncCommand)
            parts.emplace_back();
        const bool rebounded = bullet.Flight.ReboundCount() != bullet.Rebounds;
        const f32 flown = rebounded ? BulletFlight::LIFE_TIME : bullet.Flight.Time();
        parts.back().Bullets.push_back({.BulletID = bullet.Name.Pack(),
                                        .Degree = bullet.Angle,
                                        .Time = Truncate<u16>(flown * 1000),
                                        .BulletType = bullet.CannonType,
                                        .RateIdx = bullet.RateIndex,
                                        .ReboundCount = bullet.Flight.ReboundCount(),
                                        .LockFishID = bullet.LockFishID});
    }
    return parts;
}

}  // namespace sandbox
