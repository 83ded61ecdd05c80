// The hall's side of the conversation with the game server: it checks and sends a join, and turns the answer into the
// start of the table. Every check that refuses has already told the player why.
#pragma once

#include "core/logic/logic.h"
#include "net/cmd_handler.h"

class HallLogicUI;
struct LC_Cmd_JoinTableResult;
struct NetCmdJoinRoomResult;

enum class HallState : u8 { HALL_WAIT, HALL_JOIN_ROOM, HALL_JOIN_FAILED };

// Why the server refuses a table. The text of a code is "RoomErrorText" and its number.
enum class RoomErrorCode : u8 {
    RC_Success,
    RC_PassError,
    RC_Full,
    RC_AlreadyIn,
    RC_ConfigError,
    RC_NoRoom,
    RC_VipLow,
    RC_DiamondLow,
    RC_IsClarion,
    RC_IsInFirstClear,
    RC_ClarionFull = 11,
    Rc_ClarionSendVipError,
    Rc_ClarionRecvVipError,
    Rc_NoCDKey = 31,
    Rc_NotValidDate,
    Rc_HighVip,
    Rc_EarlyRsgTime,
    Rc_IsUsed,
    Rc_IsUsing,
    RC_NoneError = 100,
};

class HallLogic final : public ILogic, public ICmdHandler {
public:
    bool Init(ILogicUI& logicUI, const LogicParams& obj) override;
    void Shutdown() override;
    // Takes the commands again after a reconnect.
    void ResetHall();

    bool CanProcessCmd() override { return true; }
    bool Handle(const NetCmdPack& pack) override;
    void StateChanged(NetState state) override;

    // Asks for any table of a type. True when the request was sent.
    bool JoinRoom(u8 roomid);
    // False when the match manager refuses.
    bool JoinMonth(u8 MonthID);

    // The checks without the request. Unlike JoinRoom, this also keeps veterans out of the novice room.
    static bool IsCanJoinTable(u8 roomid);
    // Whether the type is open at this hour of the server's clock.
    static bool IsTable(u8 roomid);

    HallState State() const { return m_State; }
    void SetState(HallState state) { m_State = state; }

private:
    static bool PassesJoinChecks(u8 roomid);

    void OnJoinResult(const LC_Cmd_JoinTableResult& result);
    void OnJoinResult(const NetCmdJoinRoomResult& result);
    void EnterTable(const LC_Cmd_JoinTableResult& result);
    void FailJoin();

    Ref<HallLogicUI> m_LogicUI;
    HallState m_State = HallState::HALL_WAIT;
};
