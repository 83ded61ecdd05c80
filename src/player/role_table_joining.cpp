// The part of RoleTable that judges whether the local player may join a type of table.
#include "base/containers.h"
#include "config/fish_config.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/role_table.h"
#include "player_data/items/role_item.h"

using enum TableError;

namespace {

// A bound on one of the player's numbers. `Limit` is what a refusal shows.
struct EntryRule {
    TableError Error;
    UserOperateMessage Code;
    // For the rate rule this is the index of the rate needed, not a bound.
    u32 Limit;
    // Worked out when the rules are built, so a rule describes the player at that moment and
    // should not be kept.
    bool Broken;
};

const TableInfo* FindTable(u8 type) {
    return Find(FishConfig::Instance().m_TableInfo.m_TableConfig, type);
}

// In the order in which they are tested.
std::array<EntryRule, 7> RulesOf(const TableInfo& table) {
    // The order of the result decides which refusal is shown when several bounds are broken. Both
    // sides are compared as i64, so a u32 limit cannot turn a negative value into a large one. A
    // limit of NoLimit never breaks.
    const auto atLeast = [](i64 value, u32 limit, TableError error, UserOperateMessage code) {
        return EntryRule{error, code, limit, limit != TableInfo::NoLimit && value < limit};
    };
    const auto atMost = [](i64 value, u32 limit, TableError error, UserOperateMessage code) {
        // The bound itself is allowed: a MaxLevel of 30 admits level 30 and refuses 31.
        return EntryRule{error, code, limit, limit != TableInfo::NoLimit && value > limit};
    };
    RoleMe& me = Me();
    // A player without a set of rates counts as not having the rate; the null test must stay
    // first, as the set is dereferenced next.
    const bool hasRate = me.GetRateValue() && int256Function::GetBitStates(*me.GetRateValue(), table.MinRate);
    return {
        atLeast(me.GetLevel(), table.MinLevel, TE_MinLevel, UOM_Table_JoinTable_Failed_9),
        atMost(me.GetLevel(), table.MaxLevel, TE_MaxLevel, UOM_Table_JoinTable_Failed_10),
        EntryRule{TE_RateError, UOM_Table_JoinTable_Failed_8, table.MinRate, !hasRate},
        atLeast(me.GetGlobel(), table.MinGlobelSum, TE_MinGlobel, UOM_Table_JoinTable_Failed_2),
        atMost(me.GetGlobel(), table.MaxGlobelSum, TE_MaxGlobel, UOM_Table_JoinTable_Failed_3),
        atLeast(me.GetCurrency(), table.MinCurreySum, TE_MinCurrcey, UOM_Table_JoinTable_Failed_4),
        atMost(me.GetCurrency(), table.MaxCurreySum, TE_MaxCurrcey, UOM_Table_JoinTable_Failed_5),
    };
}

// The first item, with the count needed, of which the player neither has nor could buy enough.
const std::pair<const u32, u32>* FirstMissingItem(const TableInfo& table) {
    // Null when nothing is missing, also for a table that needs no items. A need of 3 is met by 3
    // and missed by 2.
    return FindIf(table.JoinItemMap, [](const auto& needed) {
        return PlayerRole::Instance().ItemManager().GetItemSum(needed.first, true) < needed.second;
    });
}

}  // namespace

TableError RoleTable::IsCanJoinTable(u8 TableType, bool IsShowErrorID) const {
    const auto refuse = [IsShowErrorID](TableError error, UserOperateMessage code) {
        if (IsShowErrorID)
            Report(code);
        return error;
    };
    const TableInfo* table = FindTable(TableType);
    if (!table)
        return refuse(TE_IsNotExists, UOM_Table_JoinTable_Failed_1);
    // Items are looked at only once all these bounds hold.
    for (const EntryRule& rule : RulesOf(*table)) {
        if (rule.Broken)
            return refuse(rule.Error, rule.Code);
    }
    if (const auto* missing = FirstMissingItem(*table)) {
        // An item without configuration still refuses the player; the tip then has an empty name.
        const tagItemConfig* item = FishConfig::Instance().FindItem(missing->first);
        ShowTip(KeyText("UOM_Table_JoinTable_Failed_6", missing->second, item ? item->ItemName : ""), 4);
        return TE_ItemError;
    }
    return TE_Sucess;
}

u32 RoleTable::GetTableErrorParam(u8 TableType, TableError Error) const {
    const TableInfo* table = FindTable(TableType);
    if (!table)
        return 0;
    // Searched afresh, so the answer is 0 if the player has obtained the items since the refusal.
    if (Error == TE_ItemError) {
        const auto* missing = FirstMissingItem(*table);
        return missing ? missing->first : 0;
    }
    for (const EntryRule& rule : RulesOf(*table)) {
        // Matches by error alone, whether or not the rule is broken now. The seven errors differ,
        // so at most one rule fits; any other error gives 0.
        if (rule.Error == Error)
            return rule.Limit;
    }
    return 0;
}
