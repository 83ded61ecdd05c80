// A table's shots: it takes their price, flies their bullets and finds what they strike.
#pragma once

#include <vector>

#include "net/protocol/commands/game.h"
#include "sandbox/table/bullet.h"

namespace sandbox {

struct Shot;

class Gunnery {
public:
    // The share of what players spend that they win back, on average.
    static constexpr f64 ReturnToPlayer = 0.95;

    explicit Gunnery(Table& table) : m_Table(table) {}

    bool Fire(Seat& seat, const NetCmdBullet& request);
    void Update(f32 delta);
    void DropBulletsOf(ServerSeatId seat);

    // The bullets in flight, for a player who has not seen them fired.
    std::vector<NetCmdSyncBullet> SyncCommands() const;

private:
    // Returns the new bullet's id.
    u16 Launch(Seat& seat, const Shot& shot, i16 angle, f64 stake);
    u8 NextSerial(Seat& seat) const;
    // False once the bullet has ended.
    bool Fly(Bullet& bullet, f32 delta);
    bool StrikesAFish(const Bullet& bullet) const;

    Table& m_Table;
    std::vector<Bullet> m_Bullets;
};

}  // namespace sandbox
