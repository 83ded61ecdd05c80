// The fish of one table. A fish is live, under its id; or swept out by a clearing and still leaving; or in the pool of
// its type. The manager owns them all until the table ends.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "player/catched_data.h"
#include "scene/fish/fish.h"

struct NetCmdPack;

class SceneFishMgr {
public:
    void Init();
    void Update(f32 delta);
    void Shutdown();

    // The server's commands.
    void LaunchFish(const NetCmdPack& pack);
    void LaunchFishByAsycScene(const NetCmdPack& pack);
    void SetFishPackage(const NetCmdPack& pack);

    // Sends a group in, as far along as its command has waited since `tick`. Gives the fish that entered.
    std::vector<Ref<Fish>> LaunchGroup(u16 groupId, u16 pathId, u16 startId, u32 tick,
                                       LaunchScope scope = LaunchScope::WholeGroup);

    // Removes a live fish, and remembers its type for a catch that comes late.
    void DestroyFish(Fish& fish);
    // For both: true *spares* bosses, and fish that are caught or have finished.
    void ClearAllFish(bool IsClearBoss);
    // Moves fish to the backup list, where they swim on until an option takes them away.
    void BackupFishList(bool IsClearBoss);
    // For gold that nobody is left to receive: that of one seat, or all.
    void ForgetUnpaidCatches(std::optional<ClientSeatId> seat = {});

    // Null unless it is live.
    Fish* FindFishByID(u16 id) const;
    CatchFishData FindFish(u16 id) const;
    // Whether a random-rate boss is about.
    bool GetRandomFish() const;
    std::optional<Vec2> GetFishScreenPos(u16 id) const;
    // 0 for open water.
    u16 GetFishIDByScreenPoint(Vec2 screen) const;

    // In no order. Copy them before a loop that launches or removes fish.
    std::span<Fish* const> FishList() const { return m_FishList; }
    std::span<Fish* const> BackFishList() const { return m_BackFishList; }
    i32 FishNum() const { return static_cast<i32>(m_FishList.size()); }

private:
    static constexpr i32 NotLive = -1;

    struct IdSlot {
        i32 Index = NotLive;                      // In m_FishList.
        u8 FishType = CatchFishData::NoSuchFish;  // Of the last fish that left through DestroyFish.
    };

    // A fish on its way that is in no list yet, or null.
    Fish* Start(u16 id, const FishLaunch& launch);
    Fish& GetFishCached(u8 fishType);
    // False when a swimming fish has its id; the newcomer is then pooled.
    bool SetFish(Fish& fish);
    void Unlist(Fish& fish);
    void AddDestroyCached(Fish& fish);
    std::vector<Fish*> TakeSweptFish(bool spareBosses);
    void UpdateBackupList(f32 delta);

    std::vector<std::unique_ptr<Fish>> m_AllFish;
    std::vector<Fish*> m_FishList;
    std::vector<IdSlot> m_Ids;
    std::vector<Fish*> m_BackFishList;
    std::array<std::vector<Fish*>, 256> mDestroyCached;  // By type.
    std::vector<Ref<Fish>> m_Walk;                       // Kept between frames only for its capacity.
};
