// What RoleMonth checks before it asks the server for anything.
#include "config/settings/battle_settings.h"
#include "net/protocol/commands/table.h"
#include "net/protocol/make_command.h"
#include "player/events/table_events.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/role_table.h"
#include "player_data/items/role_item.h"
#include "player_data/matches/match_lookup.h"
#include "player_data/matches/role_month.h"

namespace {

bool HasLevelForMatches() {
    return Me().GetLevel() >= FishConfig::Instance().m_MatchInfo.BeginMonthLevel;
}

// All three fees have to be covered, and holding exactly the fee is enough.
bool CanPayFees(const tagMonthConfig& match) {
    return Me().GetGlobel() >= match.SignGlobel && Me().GetMedal() >= match.SignMadel &&
           Me().GetCurrency() >= match.SignCurrey;
}

bool HasTicket(const tagMonthConfig& match) {
    const tagItemOnce& ticket = match.SignItem;
    // An ItemID of 0 means that the match needs no ticket, and the item manager is not asked.
    return ticket.ItemID == 0 || PlayerRole::Instance().ItemManager().GetItemSum(ticket.ItemID, true) >= ticket.ItemSum;
}

// The table's rules tell the player themselves why not.
bool MayJoinTableOf(const tagMonthConfig& match) {
    return PlayerRole::Instance().TableManager().IsCanJoinTable(match.TableTypeID, true) == TableError::TE_Sucess;
}

}  // namespace

// The checks run in a fixed order and the first that fails decides the message. The match has to
// be found before the later ones, which read its configuration.
bool RoleMonth::SendSignUpMonth(u8 Month) {
    if (!HasLevelForMatches())
        return Refuse(UOM_Month_SignUpMonth_Failed_8);
    const tagMonthConfig* match = FindMatch(Month);
    if (!match)
        return Refuse(UOM_Month_SignUpMonth_Failed_1);
    // The call gives the id of the schedule that is open for sign-ups, and 0 when none is.
    if (match->NowIsInSignTime() == 0)
        return Refuse(UOM_Month_SignUpMonth_Failed_2);
    // Held() is what this client has so far; it does not ask the server as GetSignUpList does.
    if (SignUpList.Held().contains(Month))
        return Refuse(UOM_Month_SignUpMonth_Failed_3);
    if (!CanPayFees(*match))
        return Refuse(UOM_Month_SignUpMonth_Failed_4);
    if (!PlayerRole::Instance().RoleInfo().IsCanUseRateIndex(match->MinRateLimit)) {
        // MinRateLimit is an index into the rates, so the rate itself is looked up for the
        // message.
        const u16 rate = AtOr(BulletSetting::BulletRate, match->MinRateLimit);
        return Refuse(UOM_Month_SignUpMonth_Failed_9, {std::to_string(rate)});
    }
    if (!HasTicket(*match))
        return Refuse(UOM_Month_SignUpMonth_Failed_5);
    // No Refuse is needed for the table, whose rules report for themselves. The && keeps the
    // request back when they say no.
    return MayJoinTableOf(*match) && SendRequest(MakeCommand<CL_Cmd_SignUpMonth>(Month));
}

bool RoleMonth::SendRoleJoinMonth(u8 Month) {
    if (!HasLevelForMatches())
        return Refuse(UOM_Month_JoinMonth_Failed_6);
    const tagMonthConfig* match = FindMatch(Month);
    if (!match)
        return Refuse(UOM_Month_JoinMonth_Failed_1);
    if (match->NowIsInStartTime() == 0)
        return Refuse(UOM_Month_JoinMonth_Failed_2);
    if (!SignUpList.Held().contains(Month))
        return Refuse(UOM_Month_JoinMonth_Failed_3);
    if (!MayJoinTableOf(*match))
        return Refuse(UOM_Month_JoinMonth_Failed_4);
    // The seat is given up only after every check has passed, so a refusal above does not cost the
    // player the table. The leave has to go out before the entry.
    if (Me().IsSeated())
        SendRequest(CL_Cmd_LeaveTable());
    return SendRequest(MakeCommand<CL_Cmd_JoinMonth>(Month));
}

bool RoleMonth::SendRoleAddMonthGlobel() {
    const tagMonthConfig* match = FindMatch(Me().GetMonthID());
    // FindMatch may already have given null above; both conditions are tested here before match is
    // used.
    if (!Me().IsInMatch() || !match)
        return Refuse(UOM_Month_AddMonthGlobel_Failed_1);
    // The handler of the reply uses the same lookup with the same count, so the price checked here
    // and the gold added there belong to one entry. Nothing is deducted or added at this point.
    const tagMonthConvert* purchase = NextGoldPurchase(*match, Me().GetMonthAddGlobelNum());
    if (!purchase)
        return Refuse(UOM_Month_AddMonthGlobel_Failed_2);
    if (Me().GetGlobel() < purchase->LostGlobel)
        return Refuse(UOM_Month_AddMonthGlobel_Failed_3);
    return SendRequest(CL_Cmd_ChangeUserAddMonthGlobelNum());
}

// Needs a sign-up for MonthID and its play window to be open. Gold and score stay as they are
// until HandleResetRoleMonth gets a successful reply.
bool RoleMonth::SendResetMonthInfo(u8 MonthID) {
    const tagMonthConfig* match = FindMatch(MonthID);
    if (!match)
        return Refuse(UOM_Month_ResetMonth_Failed_1);
    if (!SignUpList.Held().contains(MonthID))
        return Refuse(UOM_Month_ResetMonth_Failed_2);
    if (match->NowIsInStartTime() == 0)
        return Refuse(UOM_Month_ResetMonth_Failed_3);
    // The fees are those of the match being played.
    const tagMonthConfig* current = FindMatch(Me().GetMonthID());
    if (!current)
        return Refuse(UOM_Month_ResetMonth_Failed_1);
    if (!CanPayFees(*current))
        return Refuse(UOM_Month_ResetMonth_Failed_4);
    if (!HasTicket(*current))
        return Refuse(UOM_Month_ResetMonth_Failed_5);
    return SendRequest(MakeCommand<CL_Cmd_ResetMonthInfo>(MonthID));
}
