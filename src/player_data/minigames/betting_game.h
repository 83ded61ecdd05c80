// The client's side of a banker betting game at a table shared by many players: it keeps the table as the server
// reports it, tests the player's requests against the game's configuration and the player's gold and VIP level, sends
// them, and reports every change as a role event. The car game and the wheel game are this one mechanism; what the
// wheel does differently lies in its rules (role_dial.h), and each difference is asked for by name below.
#pragma once

#include <array>

#include "net/protocol/net_cmd_base.h"
#include "player_data/minigames/betting_records.h"

struct BankerGameConfig;

template <class Rules>
class BettingGame {
public:
    static constexpr size_t Areas = Rules::Areas;
    using States = typename Rules::States;
    using Totals = typename Rules::Totals;
    using Banker = typename Rules::Banker;
    using Queue = typename Rules::Queue;
    using VipSeats = typename Rules::VipSeats;
    using GameLog = typename Rules::GameLog;
    using Layout = typename Rules::Layout;
    using Result = typename Rules::Result;
    using Bets = std::array<u32, Areas>;

    // Requests: false when a test refused it, which the player has been told, and nothing was sent.
    bool OnJoinRoom();
    bool OnAddGlobel(u32 AddGlobel, u8 Index);
    bool OnAddGlobelByLog();  // Bets the last finished game's bets again.
    void OnGetWriteBankerList();
    bool OnRoleJoinWriteBankerList();
    bool OnRoleGetWriteBankerFirstSeat();
    bool OnRoleLeaveWriteBankerList();
    bool OnRoleCanelBanker();
    bool OnRoleJoinVipSeat(u8 VipSeatID);
    bool OnRoleLeaveVipSeat();
    void OnGetNormalInfo(u32 Page);

    // The player's own bets in this game, added as the server adds them (wrapping).
    u32 GetRoleAddAllGlobelSum() const;
    // Whether the banker could pay every area should this bet be placed.
    bool IsCanAddGlobel(u32 AddGlobel, u8 Index) const;
    const GameLog& GetGameLog() const { return TableGameLog; }

    // A reply of the game's main command. False for one that it did not take.
    bool HandleCmd(const NetCmdBase& command);

    States GetTableStates() const { return TableStates; }
    const Totals& GetTableUpdateInfo() const { return TableUpdateInfo; }
    const Layout& GetAreaData() const { return AreaData; }
    const Banker& GetBanker() const { return TableBankerUserInfo; }
    const Queue& GetWriteBankerList() const { return TableWriteBankerList; }
    const Bets& GetTableGlobelSum() const { return TableGlobelSum; }
    const Bets& GetLogTableGlobelSum() const { return LogTableGlobelSum; }
    const VipSeats& GetVipSeats() const { return TableVipSeatInfo; }
    Result GetTableResult() const { return TableResult; }

protected:
    // Forgets the table, then tells the server that the player has left.
    void LeaveTable();

private:
    static const BankerGameConfig& Config();
    u64 OwnTotal() const;
    bool IsMeBanker() const;
    bool IsMeInVipSeat() const;
    void ReportBet(bool result);

    void OnHandleRoleJoinTable(const typename Rules::JoinReply& reply);
    void OnHandleAddGlobel(const typename Rules::BetReply& reply);
    void OnHandleGetWritebankerList(const typename Rules::BankerListReply& reply);
    void OnHandleBankerUserChange(const typename Rules::BankerChange& reply);
    void OnHandleTableJoinBegin(const typename Rules::GameBegins& reply);
    void OnHandleUpdateTable(const typename Rules::TableUpdate& reply);
    void OnHandleTableJoinEnd(const typename Rules::GameEnds& reply);
    void OnHandleJoinWriteBankerList(const typename Rules::JoinBankerListReply& reply);
    void OnHandleRoleLeaveWriteBankerList(const typename Rules::LeaveBankerListReply& reply);
    bool OnHandleBankerUserGlobelChange(const typename Rules::BankerGoldChange& reply);
    void OnHandleRoleJoinVipSeat(const typename Rules::JoinVipReply& reply);
    void OnHandleRoleLeaveVipSeat(const typename Rules::LeaveVipReply& reply);
    void OnHandleVipGetGlobel(const typename Rules::VipSeatBet& reply);
    void OnHandleVipGlobelChange(const typename Rules::VipGoldChange& reply);
    void OnHandleRoleBetGlobelByLog(const typename Rules::BetByLogReply& reply);
    // Those that only pass the news on.
    void OnHandleWriteBankerListChange() { OnGetWriteBankerList(); }
    void OnHandleRoleGetWriteBankerFirstSeat(const typename Rules::FirstSeatReply& reply);
    void OnHandleRoleCanelBanker(const typename Rules::StepDownReply& reply);
    void OnHandleWriteBankerUserGlobelMsg() { typename Rules::QueueGoldEvent{}.Handle(); }
    void OnHandleRoleBeLeaveVipSeat(const typename Rules::VipSeatLost& reply);
    void OnHandleGetNormalSeatInfo(const typename Rules::SeatPageReply& reply);
    void OnHandleTableStopUpdate() { typename Rules::StopUpdateEvent{}.Handle(); }

    States TableStates{};
    Totals TableUpdateInfo;
    Layout AreaData;  // Only the wheel has one: its positions' colours and its areas' rates for this game.
    Banker TableBankerUserInfo;
    Queue TableWriteBankerList;
    Bets TableGlobelSum{};
    Bets LogTableGlobelSum{};  // What the repeat bet sends; never the same array as the own bets.
    VipSeats TableVipSeatInfo;
    bool IsInBankerList = false;
    GameLog TableGameLog;
    Result TableResult{};
};
