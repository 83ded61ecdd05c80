// What the server's commands do to RoleMonth, and to the match records of the players at the table.
#include "player_data/matches/role_month.h"

#include "player/events/player_events.h"
#include "player/events/table_events.h"
#include "player/player_role.h"
#include "player/role_table.h"
#include "player/roles/role_me.h"
#include "player/roles/table_role.h"
#include "player_data/matches/match_lookup.h"
#include "player_data/statistics/role_game_data.h"

namespace {

const ManagerRegistration<RoleMonth> Registration;

bool IsMine(u32 userId) {
    return userId == Me().GetUserID();
}

TableRole* FindAtTable(u32 userId) {
    return PlayerRole::Instance().TableManager().GetTableRole(userId);
}

// The local player or another at the table; null for anyone else.
RoleBase* FindPlayer(u32 userId) {
    // The cast gives both arms a common type; without it they would be pointers to two different
    // classes and the conditional would not compile.
    return IsMine(userId) ? static_cast<RoleBase*>(&Me()) : FindAtTable(userId);
}

// False when the record's player is not here.
bool StoreRecord(const tagRoleMonthInfo& record) {
    if (IsMine(record.dwUserID))
        Me().SetMonthInfo(record);
    else if (TableRole* other = FindAtTable(record.dwUserID))
        other->SetMonthInfo(record);
    else
        return false;
    return true;
}

// For refusals that come from the server, which also call the Rejected hook. A check that fails
// before sending goes through Refuse instead.
void Reject(UserOperateMessage code) {
    Report(code);
    RoleMonth::Rejected();
}

// The record is stored before anything is announced, so listeners already see the new match. For
// another player at the table only the event follows; for the local player the statistics and the
// Entered hook come before it and the message after it.
void HandleJoinMonthSucess(const LC_Cmd_JoinMonthSucess& reply) {
    const u32 userId = reply.MonthInfo.dwUserID;
    if (!StoreRecord(reply.MonthInfo))
        return;
    if (!IsMine(userId))
        return Raise<tagMonthAddEvent>(userId);
    PlayerRole::Instance().RoleGameData().SetRoleJoinMonth();
    RoleMonth::Entered();
    Raise<tagMonthAddEvent>(userId);
    Report(UOM_Month_JoinMonth_Sucess);
}

// Only the player's id is read from the reply, so the gain is worked out from the configuration.
// With 2 purchases made, NextGoldPurchase looks up entry 3; its AddMonthGlobel is added and the
// count becomes 3. The lookup has to come before the count moves.
void HandleChangeUserAddMonthGlobelNum(const LC_Cmd_ChangeUserAddMonthGlobelNum& reply) {
    RoleBase* player = FindPlayer(reply.dwUserID);
    const tagMonthConfig* match = player ? FindMatch(player->GetMonthID()) : nullptr;
    // Each null carries over to the next line, so the one test below covers an absent player, an
    // unknown match and a player with no purchase left.
    const tagMonthConvert* purchase = match ? NextGoldPurchase(*match, player->GetMonthAddGlobelNum()) : nullptr;
    if (!purchase)
        return;
    player->SetMonthGlobel(player->GetMonthGlobel() + purchase->AddMonthGlobel);
    // This cannot wrap: NextGoldPurchase gives null at 255, so the count is at most 254 here.
    player->SetMonthAddGlobelNum(static_cast<u8>(player->GetMonthAddGlobelNum() + 1));
    Raise<tagRoleChangeEvent>();
    Raise<tagMonthChangeEvent>(reply.dwUserID);
    if (IsMine(reply.dwUserID)) {
        Raise<tagMatchContiueGoldEvent>();
        Report(UOM_Month_AddMonthGlobel_Sucess);
    }
}

void HandleRoleMonthIndexChange(const LC_Cmd_UserChangeIndex& reply) {
    if (RoleBase* player = FindPlayer(reply.dwUserID)) {
        player->SetMonthUpperSocre(reply.dwUpperSocre);
        player->SetMonthIndex(reply.dwIndex);
        Raise<tagMonthChangeEvent>(reply.dwUserID);
    }
}

void HandleResetRoleMonth(const LC_Cmd_ResetMonthInfo& reply) {
    // The local player is told the outcome before any lookup, so the message appears even when
    // nothing is changed below.
    if (IsMine(reply.dwUserID))
        Report(reply.Result ? UOM_Month_ResetMonth_Sucess : UOM_Month_ResetMonth_Failed_6);
    RoleBase* player = FindPlayer(reply.dwUserID);
    const tagMonthConfig* match = FindMatch(reply.MonthID);
    // A restart is applied only for the match that the local player is in, whichever player at the
    // table made it.
    if (!reply.Result || reply.MonthID != Me().GetMonthID() || !player || !match)
        return;
    player->SetMonthGlobel(match->InitMonthGlobel);
    player->SetMonthScore(0);
    // With the count back at 0, the next purchase is entry 1 of the match's table again.
    player->SetMonthAddGlobelNum(0);
    Raise<tagMonthChangeEvent>(reply.dwUserID);
}

// A change that would leave its range is dropped, with whatever follows it.
void HandleSetRoleMonthInfo(const LC_Cmd_SetRoleMonthInfo& reply) {
    RoleBase* player = FindPlayer(reply.dwUserID);
    if (!player)
        return;
    // The reply holds changes, not totals. The sums are made in 64 bits so that an overflow shows
    // before narrowing: 4294967290 + 10 is 4294967300, which in_range<u32> turns down, while 32
    // bits would wrap to 4.
    const i64 gold = i64{player->GetMonthGlobel()} + reply.MonthGlobel;
    const i64 score = i64{player->GetMonthScore()} + reply.MonthSocre;
    if (!std::in_range<u32>(gold))
        return;
    player->SetMonthGlobel(static_cast<u32>(gold));
    if (!std::in_range<u32>(score))
        return;
    player->SetMonthScore(static_cast<u32>(score));
    Raise<tagMonthChangeEvent>(reply.dwUserID);
}

// Replaces the player's whole record, where HandleSetRoleMonthInfo adds to the one held.
void HandleResetRoleMonthInfo(const LC_Cmd_ResetRoleMonthInfo& reply) {
    if (StoreRecord(reply.MonthInfo))
        Raise<tagMonthChangeEvent>(reply.MonthInfo.dwUserID);
}

}  // namespace

// 0 means either that nobody has signed up or that no count is held for the match.
u16 RoleMonth::GetMonthSigUpPlayerSum(u8 MonthID) const {
    const u16* players = Find(MonthPlayerSum, MonthID);
    return players ? *players : 0;
}

void RoleMonth::HandleSignUpSucess(const LC_Cmd_SignUpMonthSucess& reply) {
    // The sign-ups are a set, so a repeated reply still leaves one entry.
    SignUpList.Held().insert(reply.MonthID);
    PlayerRole::Instance().RoleGameData().OnHandleRoleSignUpMonth();
    Raise<tagMonthSignUpOnceChangeEvent>(reply.MonthID);
    Report(UOM_Month_SignUpMonth_Sucess);
}

void RoleMonth::HandleMonthEnd(const LC_Cmd_UserMonthEnd& reply) {
    // The table is left only if the match that ended is the one being played. The rest runs for
    // any match, as the player can be signed up for one and be elsewhere when it ends. Ended is
    // called while the player is still at the table.
    if (Me().IsInMatch() && reply.MonthID == Me().GetMonthID()) {
        Ended();
        PlayerRole::Instance().OnUserLeaveTable();
    }
    // erase gives the number removed, so a match that was not in the list raises no change.
    if (SignUpList.Held().erase(reply.MonthID) != 0)
        Raise<tagMonthSignUpChangeEvent>();
    PlayerRole::Instance().RoleGameData().OnHandleRoleMonthReward(reply.MonthIndex);
    Raise<tagMonthEndEvent>(reply.MonthID, reply.MonthIndex, reply.MonthScores, reply.VipScores);
}

void RoleMonth::HandleRoleSignUpInfo(const LC_Cmd_LoadRoleSignUpInfo& part) {
    if (SignUpList.Receive(part, [this](u8 matchId) { SignUpList.Held().insert(matchId); }))
        Raise<tagMonthSignUpChangeEvent>();
}

// The first part drops the old counts, so a match that the new reply leaves out goes back to 0.
// The event waits for the last part, when the counts are complete.
void RoleMonth::HandleMonthPlayerSum(const LC_Cmd_GetMonthRoleSum& part) {
    if (part.IsFirstPart())
        MonthPlayerSum.clear();
    for (const tagMonthRoleSum& count : RecordsOf(part))
        MonthPlayerSum[count.MonthID] = count.MonthUserSum;
    if (part.IsLastPart())
        Raise<tagMonthSignUpSumChangeEvent>();
}

// Leaders of a match other than the current one, such as a reply that comes after the player has
// moved on, are not stored. HandleCmd passes the false on.
bool RoleMonth::HandleMonthList(const LC_Cmd_MonthList& reply) {
    if (reply.MonthID != Me().GetMonthID())
        return false;
    m_MonthInfo = reply.MonthInfo;
    Raise<tagMatchListChange>();
    return true;
}

// The leaders' list is the one command whose handler decides the result. Everything else gives
// true, unknown commands included.
bool RoleMonth::HandleCmd(const NetCmdBase& obj) {
    if (const auto* leaders = obj.TryAs<LC_Cmd_MonthList>())
        return HandleMonthList(*leaders);
    if (const auto* signedUp = obj.TryAs<LC_Cmd_SignUpMonthSucess>())
        HandleSignUpSucess(*signedUp);
    else if (obj.TryAs<LC_Cmd_SignUpMonthFiled>())
        Reject(UOM_Month_SignUpMonth_Failed_7);
    else if (const auto* joined = obj.TryAs<LC_Cmd_JoinMonthSucess>())
        HandleJoinMonthSucess(*joined);
    else if (obj.TryAs<LC_Cmd_JoinMonthFiled>())
        Reject(UOM_Month_JoinMonth_Failed_5);
    else if (const auto* bought = obj.TryAs<LC_Cmd_ChangeUserAddMonthGlobelNum>())
        HandleChangeUserAddMonthGlobelNum(*bought);
    else if (const auto* placed = obj.TryAs<LC_Cmd_UserChangeIndex>())
        HandleRoleMonthIndexChange(*placed);
    else if (const auto* ended = obj.TryAs<LC_Cmd_UserMonthEnd>())
        HandleMonthEnd(*ended);
    else if (const auto* signUps = obj.TryAs<LC_Cmd_LoadRoleSignUpInfo>())
        HandleRoleSignUpInfo(*signUps);
    else if (const auto* counts = obj.TryAs<LC_Cmd_GetMonthRoleSum>())
        HandleMonthPlayerSum(*counts);
    else if (const auto* restarted = obj.TryAs<LC_Cmd_ResetMonthInfo>())
        HandleResetRoleMonth(*restarted);
    else if (const auto* change = obj.TryAs<LC_Cmd_SetRoleMonthInfo>())
        HandleSetRoleMonthInfo(*change);
    else if (const auto* record = obj.TryAs<LC_Cmd_ResetRoleMonthInfo>())
        HandleResetRoleMonthInfo(*record);
    else if (const auto* cannon = obj.TryAs<LC_ChangeLauncherType>())
        CannonAssigned(cannon->LauncherType);
    return true;
}

void RoleMonth::OnClear() {
    SignUpList.Clear();
    MonthPlayerSum.clear();
    m_MonthInfo.reset();
}

void RoleMonth::ResetInfo() {
    OnClear();
    Raise<tagMonthSignUpChangeEvent>();
    // Nothing is downloaded here: the call only raises the event for each configured match. The
    // standings themselves survive OnClear.
    for (const tagMonthConfig& match : FishConfig::Instance().m_MatchInfo.m_MonthVec)
        OnDownLoadMonthRankXml(match.MonthID);
}
