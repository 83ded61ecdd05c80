/*
 * Looks up the configured table types and sends the requests for a seat. The send functions put
 * the loading view up and then send one command; in CL_Cmd_JoinTable the fields that a way of
 * joining does not use stay 0, and JoinBy tells which way is meant. Cards come in through
 * JoinFromCard, which leaves the join to the running HallLogic.
 */
#include "hall/table_types.h"

#include "base/containers.h"
#include "base/log.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/overlay/global_loading.h"
#include "core/scene_main.h"
#include "hall/hall_logic.h"
#include "hall/hall_run_time_info.h"
#include "net/net_services.h"
#include "net/protocol/commands/game.h"
#include "net/protocol/commands/table.h"
#include "net/protocol/make_command.h"
#include "player/player_role.h"
#include "player/role_info.h"

namespace {

// The value goes into the command as a number, 0 to 2, so the order here is part of the protocol.
enum class JoinBy : u8 { Type, TableId, Password };

void SendJoin(JoinBy by, u8 type, u16 tableId, u32 password) {
    GlobalLoading::ShowLoading();
    NetServices::Instance().Send(MakeCommand<CL_Cmd_JoinTable>(type, tableId, password, ToUnderlying(by)));
}

}  // namespace

const OrderedMap<u8, TableInfo>& TableTypes() {
    return FishConfig::Instance().m_TableInfo.m_TableConfig;
}

const TableInfo* FindTableType(u8 type) {
    return Find(TableTypes(), type);
}

u16 BetAt(i32 rateIndex) {
    return AtOr(BulletSetting::BulletRate, rateIndex);
}

u8 UnlockedRateCount() {
    return PlayerRole::Instance().RoleInfo().GetRoleUnLockRateIndex();
}

void SendJoinAnyTable(u8 type) {
    // When IsUserOldServer() holds, the seat is asked for with NetCmdJoinRoom instead, which is
    // given the type alone.
    if (!SceneMain::IsUserOldServer())
        return SendJoin(JoinBy::Type, type, 0, 0);
    GlobalLoading::ShowLoading();
    NetServices::Instance().Send(MakeCommand<NetCmdJoinRoom>(type));
}

void SendJoinTable(u16 tableId) {
    SendJoin(JoinBy::TableId, 0, tableId, 0);
}

void SendJoinPrivateTable(u16 tableId, u32 password) {
    SendJoin(JoinBy::Password, 0, tableId, password);
}

void JoinFromCard(u8 type) {
    if (const Ref<HallLogic> hall = HallRunTimeInfo::Login_())
        hall->JoinRoom(type);
    else
        LogError("JoinRoom Error:the hall is not running");
}
