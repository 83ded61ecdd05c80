// The four seats of a table: who sits where, their gold, and the player's own auto fire and lock. The server's
// commands for a seat are in seat_commands.cpp, the lock in seat_lock.cpp.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "base/ref.h"
#include "engine/render/picture.h"
#include "scene/cannon/launcher.h"
#include "scene/seats/seat_templates.h"
#include "sea/seats.h"

struct NetCmdLaunchFailed;
struct NetCmdPack;

struct PlayerData {
    std::string Name;
    u32 ID{};
    u8 Level{};
    u32 ImgCrc{};   // The index of a built-in head, or the checksum of an uploaded picture.
    i64 GoldNum{};  // On joining. The running balance is PlayerRole::GetPlayerGlobelBySeat.
};

struct PlayerExtraData {
    PlayerData playerData;
};

struct ScenePlayer : Referable {
    ScenePlayer(PlayerExtraData player, ClientSeatId seat, u8 rateIndex, u8 launcherType)
        : Player(std::move(player)), ClientSeat(seat), RateIndex(rateIndex), Launcher(launcherType, seat, rateIndex) {}

    // Takes the cannon down and empties all handles.
    void Leave() {
        Launcher.Shutdown();
        RetireRefs();
    }

    PlayerExtraData Player;
    ClientSeatId ClientSeat{};
    u8 RateIndex{};
    ::Launcher Launcher;
};

class ScenePlayerMgr final : public SeatTemplates {
public:
    void Update(f32 delta);
    void Shutdown();

    // Seats.

    // Whether a number from the wire is configured.
    static bool IsRate(u8 rateIndex);
    static bool IsCannon(u8 launcherType);

    // False for a seat that is taken, and for a rate or a cannon that is not configured.
    bool PlayerJoin(PlayerExtraData player, ClientSeatId seat, u8 rateIdx, LauncherByte launcher);
    void PlayerLeave(ClientSeatId seat);
    void ClearAllPlayer();
    // All but the local one.
    void ClearPlayer();

    // Null for an empty seat.
    ScenePlayer* GetPlayer(ClientSeatId seat) const { return m_PlayerList[SeatIndex(seat)].get(); }
    std::optional<ClientSeatId> GetPlayer(u32 userId) const;
    ScenePlayer* MySelf() const { return GetPlayer(m_MyClientSeat); }
    const auto& GetAllPlayer() const { return m_PlayerList; }
    ClientSeatId MyClientSeat() const { return m_MyClientSeat; }
    void SetMyClientSeat(ClientSeatId seat) { m_MyClientSeat = seat; }
    // Ignored once somebody else has the seat.
    void SetPlayerHeader(u32 playerId, ClientSeatId seat, const Picture& head);

    // Gold.

    // Credits or debits the seat in the room's currency and refreshes its labels.
    void UpdatePlayerGold(ClientSeatId seat, i64 gold);
    void ConsumeGold(ClientSeatId seat, i64 gold) { UpdatePlayerGold(seat, gold); }
    // Only refreshes the labels.
    void UpdatePlayerGold(u32 userId);

    // Passed on to a cannon. An empty seat is skipped.

    void UpdateEnergy(i32 energy);
    void LaunchLaserFailed(const NetCmdLaunchFailed& failure);
    void LaunchLaser(ClientSeatId seat, i16 degree);
    void PlayCD(f32 CDTime);
    void ShowOtherUserSkill(ClientSeatId seat, bool state, u8 skillType);
    void UpdateMyLauncherChange();
    void ChangeLauncherAngle(Vec3 dir, ClientSeatId seat);
    // The banner for a catch worth `rate` times the bet.
    void ShowFishSceneEffect(ClientSeatId seat, u16 rate, i64 gold);
    // Asks for the first cannon and the lowest rate.
    void NewPlayerProtect();

    // The server's commands.

    void LaunchBullet(const NetCmdPack& pack);
    void LaunchSyncBullet(const NetCmdPack& pack);
    void ChangeLauncher(const NetCmdPack& pack);
    void ChangeRate(const NetCmdPack& pack);
    // The skills that a bullet carries.
    static bool IsSkillBullet(u8 skillType);

    // Auto fire and the lock.

    void SetAutoShot(bool bAutoShot);
    // While this is on, a touch on a fish locks it.
    void SetLocked(bool bLocked);
    void StopAutoShotAndLocked();
    bool AutoShot() const { return m_bAutoShot; }
    bool AutoLocked() const { return m_bAutoLocked; }
    bool AutoShotOrLocked() const { return LockedFishID != 0 || m_bAutoShot; }

    u16 LockedFishID = 0;       // 0 for none.
    bool ToFindFishID = false;  // Raised by a touch, lowered by the cannon when it finds no locked fish.
    bool AutoFire = false;

private:
    void Vacate(ClientSeatId seat);
    void ShowHead(const ScenePlayer& player);
    void OpenBar(ClientSeatId seat);
    void RefreshGold(ClientSeatId seat);
    void FollowTouch();
    bool CanHoldLock() const;

    std::array<std::unique_ptr<ScenePlayer>, SeatCount> m_PlayerList;
    // Freed in the next frame, since a cannon's own code may be what has emptied its seat.
    std::vector<std::unique_ptr<ScenePlayer>> m_Departed;
    ClientSeatId m_MyClientSeat{};
    bool m_bAutoShot = false;
    bool m_bAutoLocked = false;
};
