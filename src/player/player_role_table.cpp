// The part of PlayerRole that the table calls: counting catches, and each seat's balance in the room's currency.
#include "base/containers.h"
#include "base/numbers.h"
#include "config/settings/battle_settings.h"
#include "player/catched_data.h"
#include "player/events/player_events.h"
#include "player/events/table_events.h"
#include "player/player_role.h"
#include "player/role_table.h"
#include "player/roles/role_me.h"
#include "player/running_table.h"
#include "player_data/statistics/role_game_data.h"
#include "player_data/table/role_lottery.h"

using enum GroupRoomType;

namespace {

// May give null; both callers in this file deal with their own seat first and test the result.
RoleBase* OtherPlayerAt(ClientSeatId seat) {
    return PlayerRole::Instance().TableManager().GetTableRole(seat);
}

// Null for an empty seat.
const RoleBase* PlayerShownAt(const RunningTable& table, ClientSeatId seat) {
    return seat == table.MyClientSeat ? &Me() : OtherPlayerAt(seat);
}

// Null also away from a table.
const RoleBase* PlayerShownAt(ClientSeatId seat) {
    const auto table = CurrentTable();
    return table ? PlayerShownAt(*table, seat) : nullptr;
}

// Away from a table, the group of a default RunningTable decides.
bool HasLottery() {
    const GroupRoomType group = CurrentTable().value_or(RunningTable{}).Group;
    return group != EG_VIP_TABLE_GROUP && group != EG_BOMB_TABLE_GROUP;
}

// Only a debit can overdraw. From a balance of 50, -50 passes and leaves 0, while -51 is refused.
// Testing for a negative balance first also keeps the sum from overflowing, since two negative
// numbers are then never added.
bool Overdraws(i64 balance, i64 amount) {
    return amount < 0 && (balance < 0 || balance + amount < 0);
}

// Shots are paid in match gold, but catches go to the score.
bool CreditInMatch(RoleBase& role, i64 amount) {
    // With 100 match gold, -30 leaves 70 and the score as it was; +30 raises the score by 30 and
    // leaves the gold at 100. A credit passes this test even when the gold is negative.
    if (Overdraws(role.GetMonthGlobel(), amount))
        return false;
    if (amount < 0)
        role.SetMonthGlobel(WrappingAdd(role.GetMonthGlobel(), amount));
    else
        role.SetMonthScore(WrappingAdd(role.GetMonthScore(), amount));
    return true;
}

// The result is tested, not the amount, and for other players too. A credit of 40 on a balance of
// -100 is therefore refused, as is a sum that wraps below zero.
bool CreditGold(RoleBase& role, i64 amount) {
    const i64 gold = WrappingAdd(role.GetGlobel(), amount);
    if (gold < 0)
        return false;
    role.SetGlobel(gold);
    return true;
}

// Another player's crystals and fish coins are only a copy for show, and may fall below zero.
template <class Amount>
bool CreditRoomCurrency(RoleBase& role, Amount (RoleBase::*get)() const, void (RoleBase::*set)(Amount), i64 amount) {
    if (&role == &Me() && Overdraws((role.*get)(), amount))
        return false;
    (role.*set)(WrappingAdd((role.*get)(), amount));
    return true;
}

// Groups without a case of their own are paid in gold, where CreditGold applies its stricter test.
bool Credit(RoleBase& role, GroupRoomType group, i64 amount) {
    switch (group) {
        case EG_VIP_TABLE_GROUP:
            return CreditRoomCurrency(role, &RoleBase::GetCrystal, &RoleBase::SetCrystal, amount);
        case EG_BULLET_TABLE_GROUP:
            return CreditRoomCurrency(role, &RoleBase::GetMedal, &RoleBase::SetMedal, amount);
        case EG_FISHCOIN_TABLE_GROUP:
            return CreditRoomCurrency(role, &RoleBase::GetFishCoin, &RoleBase::SetFishCoin, amount);
        default:
            return CreditGold(role, amount);
    }
}

// Must name the same groups as the cases in Credit. A group added there but not here would still
// be booked to match gold and score during a match.
bool HasOwnCurrency(GroupRoomType group) {
    return group == EG_VIP_TABLE_GROUP || group == EG_BULLET_TABLE_GROUP || group == EG_FISHCOIN_TABLE_GROUP;
}

}  // namespace

void PlayerRole::HandeCatchFishData(const CatchedData& cd) {
    if (SeatIndex(cd.ClientSeat) != Me().GetSeat())
        return;
    // In a match only the use of a skill is counted; the fish bring no experience, lottery score
    // or statistics.
    if (Me().IsInMatch()) {
        if (cd.CatchType == CatchKind::Skill)
            HandleEvent(ET_UseSkill, cd.SubType, 1);
        return;
    }

    // Experience goes by what the fish are worth, whatever the bet was.
    u32 experience = 0;
    for (const CatchFishData& fish : cd.FishList) {
        // A fish without a species entry adds no experience, but still counts for the lottery, the
        // event and the statistics below. Two fish with a Gold of 20 and 50 give 70.
        if (const FishData* species = At(FishSetting::FishDataList, fish.FishType))
            experience += species->Gold;
        if (HasLottery())
            RoleLottery().OnRoleCatchByLottery(fish.FishType, cd);
        HandleEvent(ET_CatchFish, fish.FishType, 1);
        RoleGameData().OnHandleCatchFish(fish.FishType);
    }

    // The gold travels as the bind parameter and the value is 1, unlike the totals in
    // UpdateRoleEventHandle, which travel as the value.
    if (cd.CatchType == CatchKind::Bullet || cd.CatchType == CatchKind::Laser)
        HandleEvent(ET_LauncherGlobel, static_cast<u32>(cd.GoldNum), 1);
    else if (cd.CatchType == CatchKind::Skill)
        HandleEvent(ET_UseSkill, cd.SubType, 1);
    // Credited once after the loop, so a catch of many fish raises at most one change event for
    // experience.
    OnAddUserExp(experience);
}

// Finds the seat's role, books the amount in the currency that the room and the match call for,
// and raises an event only if the booking succeeded. Without a table or a player in the seat it
// gives false.
bool PlayerRole::OnAddUserGlobelByCatchedData(ClientSeatId Seat, i64 GlobelSum) {
    const auto table = CurrentTable();
    if (!table)
        return false;
    const bool own = SeatIndex(Seat) == Me().GetSeat();
    // Other players' medals are left to the server.
    if (!own && table->Group == EG_BULLET_TABLE_GROUP) {
        // Nothing is booked, yet the answer is true because nothing was refused.
        Raise<tagRoleChangeEvent>();
        return true;
    }

    RoleBase* role = own ? &Me() : OtherPlayerAt(Seat);
    // Rooms with their own currency keep using it even during a match; elsewhere the match books
    // to match gold and score.
    const bool inMatch = Me().IsInMatch() && !HasOwnCurrency(table->Group);
    if (!role || !(inMatch ? CreditInMatch(*role, GlobelSum) : Credit(*role, table->Group, GlobelSum)))
        return false;

    // The event depends on the match and on whose seat it is, not on the sign of the amount: a
    // debit of the own seat in a match raises tagMatchScoreAddEvent too.
    if (inMatch)
        own ? Raise<tagMatchScoreAddEvent>(role->GetUserID()) : Raise<tagMonthChangeEvent>(role->GetUserID());
    else
        own ? Raise<tagRoleChangeEvent>() : Raise<tagTableChangeEvent>(role->GetUserID());
    return true;
}

i64 PlayerRole::GetPlayerGlobelBySeat(ClientSeatId clientSeat) {
    const auto table = CurrentTable();
    if (!table)
        return 0;
    const RoleBase* role = PlayerShownAt(*table, clientSeat);
    if (!role)
        return 0;
    switch (table->Group) {
        case EG_VIP_TABLE_GROUP:
            return role->GetCrystal();
        case EG_BIGMATCH_TABLE_GROUP:
            // For other seats this is a day's integral, which Credit does not write; it books this
            // group to gold.
            return role == &Me() ? role->GetGlobel() : role->GetBigMatchToDayIntegral();
        case EG_FISHCOIN_TABLE_GROUP:
            return role->GetFishCoin();
        case EG_BULLET_TABLE_GROUP:
            return role->GetMedal();
        default:
            // Catches in a match do not raise the number shown, since CreditInMatch puts them in
            // the score.
            return Me().IsInMatch() ? role->GetMonthGlobel() : role->GetGlobel();
    }
}

u32 PlayerRole::GetPlayerDiamondlBySeat(ClientSeatId Seat) {
    const RoleBase* role = PlayerShownAt(Seat);
    return role ? role->GetCurrency() : 0;
}
