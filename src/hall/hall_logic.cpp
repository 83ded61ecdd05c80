/*
 * Carries a join from the request to the table. Init takes the command handler, JoinRoom checks
 * and sends, and Handle passes the server's answer to OnJoinResult, which either forwards the join
 * data to the logic manager or ends in FailJoin. m_State remembers a join that JoinRoom has sent,
 * which ResetHall needs when the line was lost before the answer.
 */
#include "hall/hall_logic.h"

#include "core/audio/global_audio_mgr.h"
#include "core/logic/join_room_data.h"
#include "core/logic/logic_manager.h"
#include "core/overlay/global_loading.h"
#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "hall/table_types.h"
#include "logon/global_logon.h"
#include "net/net_services.h"
#include "net/protocol/commands/game.h"
#include "net/protocol/commands/table.h"
#include "player/avatars/header_manager.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/matches/role_month.h"
#include "player_data/statistics/role_game_data.h"
#include "scene/scene_logic.h"
#include "sea/seats.h"

namespace {

// Code 100 takes the text of the bare key, with the number as its argument. Any other code has a
// text of its own, so 3 leads to "RoomErrorText3".
std::string RefusalText(u8 code) {
    if (RoomErrorCode{code} == RoomErrorCode::RC_NoneError)
        return KeyText("RoomErrorText", code);
    return CodeText("RoomErrorText", code);
}

// With no handler, what the table sends next waits in the queue for the scene.
void MoveToTable(const JoinRoomData& data) {
    // Cleared before Forward, since clearing it afterwards could wipe out a handler that the next
    // logic has set by then.
    NetServices::Instance().SetCmdHandler(nullptr);
    LogicManager::Instance().Forward(data);
}

}  // namespace

bool HallLogic::Init(ILogicUI& logicUI, const LogicParams& /*obj*/) {
    // A UI of another type throws std::bad_cast here, before the hall has registered itself
    // anywhere.
    m_LogicUI = &dynamic_cast<HallLogicUI&>(logicUI);
    PlayerRole::Instance().RoleGameData().GetRoleGameData();  // Asking starts the download.
    HallRunTimeInfo::Init(*this);
    GlobalAudioMgr::Instance().PlayerBGMusic(Audio::EffectBGType::EffectBGSound2);
    NetServices::Instance().SetCmdHandler(this);
    m_State = HallState::HALL_WAIT;
    return true;
}

void HallLogic::Shutdown() {
    // Only the logic's half is emptied. HallLogicUI::Shutdown empties the other, so neither
    // depends on which of them goes first.
    HallRunTimeInfo::ShutDown(HallRunTimeInfo::Half::Logic);
}

// The answer to a join that was under way has been lost with the line. Of a join by a window's own request (a picked
// table, a private one, a match) the loading view is the only trace.
void HallLogic::ResetHall() {
    NetServices::Instance().SetCmdHandler(this);
    // With neither sign of a join, only the handler is restored and the page stays as it is.
    if (m_State == HallState::HALL_JOIN_ROOM || GlobalLoading::IsUp())
        FailJoin();
}

bool HallLogic::JoinRoom(u8 roomid) {
    if (!PassesJoinChecks(roomid))
        return false;
    SendJoinAnyTable(roomid);
    // Set only after the request has gone, so a refused check leaves the state as it was.
    m_State = HallState::HALL_JOIN_ROOM;
    return true;
}

bool HallLogic::JoinMonth(u8 MonthID) {
    // The tip is shown only on a refusal, and its false becomes the result. m_State is not touched
    // here, so after a lost line such a join is known by the loading view alone.
    return PlayerRole::Instance().MonthManager().JoinMonth(MonthID) || RefuseWithTip("jointableerror", 2);
}

bool HallLogic::Handle(const NetCmdPack& pack) {
    const NetCmdBase& cmd = *pack.cmd;
    switch (cmd.GetCmdType()) {
        case CMD_LC_JoinTable:
            OnJoinResult(cmd.As<LC_Cmd_JoinTableResult>());
            return true;
        case CMD_JOIN_ROOM_RESULT:
            OnJoinResult(cmd.As<NetCmdJoinRoomResult>());
            return true;
        case CMD_CHANGE_IMG: {
            const auto& change = cmd.As<NetCmdImgChange>();
            HeaderManager::Instance().GetPlayerHeader(change.PlayerID, change.ImgCrcValue,
                                                      HeaderOptType::HEADER_FRIEND);
            return true;
        }
        default:
            return false;
    }
}

void HallLogic::StateChanged(NetState state) {
    if (state == NetState::NET_DISCONNECT)
        GlobalLogon::Instance().ReconnectServer();
}

void HallLogic::OnJoinResult(const LC_Cmd_JoinTableResult& result) {
    // A code other than 0 brings a tip of its own. With code 0 the join can still fail, if Result
    // is not set or the seat is not one that ToServerSeat accepts; that is reported, but no
    // refusal text is shown.
    if (result.ResErrorCode != 0) {
        ShowTip(RefusalText(result.ResErrorCode), 5);
        return FailJoin();
    }
    const bool seated = result.Result && ToServerSeat(result.SeatID);
    Report(seated ? UOM_Table_JoinTable_Sucess : UOM_Table_JoinTable_Failed_7);
    if (seated)
        EnterTable(result);
    else
        FailJoin();
}

// The old server's answer.
void HallLogic::OnJoinResult(const NetCmdJoinRoomResult& result) {
    if (result.Result == 0 || !ToServerSeat(result.Seat))
        return FailJoin();
    MoveToTable({.RoomID = result.RoomID,
                 .Seat = result.Seat,
                 .LauncherType = result.LauncherType,
                 .BackgroundImage = result.BackgroundImage});
}

void HallLogic::EnterTable(const LC_Cmd_JoinTableResult& result) {
    const TableInfo* table = FindTableType(result.bTableTypeID);
    // Assigned on every join, also when the type is unknown, so that the value of the last table
    // does not linger.
    SceneLogic::IsGoldFishScene = table && table->Group == GroupRoomType::EG_VIP_TABLE_GROUP;
    if (SceneLogic::IsGoldFishScene)
        SceneLogic::SetVIPFishTime();
    GlobalAudioMgr::Instance().PlayRoomBG();
    Me().SetTableTypeID(result.bTableTypeID);
    PlayerRole::Instance().RoleGameData().OnHandleRoleJoinTable();
    // Comes last, so that the scene flag, the music and the role's table type are already set when
    // the logic manager takes over.
    MoveToTable({.RoomID = result.bTableTypeID,
                 .Seat = result.SeatID,
                 .LauncherType = result.LauncherType,
                 .BackgroundImage = result.BackgroundImage,
                 .RateIndex = result.RateIndex,
                 .Energy = result.Energy,
                 .TableID = result.TableID,
                 .RoomType = result.RoomType});
}

void HallLogic::FailJoin() {
    m_State = HallState::HALL_JOIN_FAILED;
    GlobalLoading::CloseLoading();
    // The pages are told last, with the state and the loading view already settled, because they
    // may open the first page in response.
    if (m_LogicUI)
        m_LogicUI->OnJoinFailed();
}
