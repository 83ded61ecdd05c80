/*
 * Holds the parts of the local player that need configuration, the clock or game events. Plain
 * reads go through Record, which falls back to a neutral record, and writes go through Store,
 * which drops them when no record is held. The setters for level and balances compare the new
 * total with the stored one first, report the rise, and only then store, because the old value is
 * gone afterwards.
 */
#include "player/roles/role_me.h"

#include "base/numbers.h"
#include "config/fish_config.h"
#include "core/system_time.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player_data/statistics/role_game_data.h"

namespace {

void Count(EventTargetType event, u64 amount) {
    PlayerRole::Instance().HandleEvent(event, 0, amount);
}

DateTime DateOf(i64 serverSeconds) {
    return SystemTime::Instance().GetDateTimeByTotalSec(serverSeconds);
}

}  // namespace

RoleMe& Me() {
    return PlayerRole::Instance().RoleInfo().RoleMe();
}

// The fallback is one shared constant, so a reference can be returned in both cases. It differs
// from plain defaults in its face and in showing the IP address.
const tagRoleInfo& RoleMe::Record() const {
    static const tagRoleInfo neutral{.dwFaceID = DefaultFaceID, .IsShowIPAddress = true};
    return RoleInfo ? *RoleInfo : neutral;
}

// Bypasses Record so that a missing record gives an empty span rather than a row of neutral
// counts.
std::span<const u32> RoleMe::GetCharmInfo() const {
    return RoleInfo ? RoleInfo->CharmArray : std::span<const u32>();
}

// The lowered value is written back: with a maximum of 9, a stored 12 becomes 9 and stays 9 even
// if the maximum rises later.
u8 RoleMe::GetVipLevel() const {
    if (!RoleInfo)
        return 0;
    RoleInfo->VipLevel = std::min(RoleInfo->VipLevel, FishConfig::Instance().m_VipConfig.MaxVipLevel);
    return RoleInfo->VipLevel;
}

// Each part is cut to whole minutes before adding, so 90 and 90 seconds make 2 minutes.
u32 RoleMe::GetOnlineMin() const {
    return RoleInfo ? SystemTime::Instance().GetOnlineSecByDay() / 60 + RoleInfo->OnlineSecond / 60 : 0;
}

DateTime RoleMe::GetBuySuperCallTime() const {
    return DateOf(Record().BuyCallSkillTime);
}

DateTime RoleMe::GetMonthCardEndTime() const {
    return DateOf(Record().MonthCardEndTime);
}

DateTime RoleMe::GetMonthCardRewardTime() const {
    return DateOf(Record().GetMonthCardRewardTime);
}

// A game event can reach a window that logs the player off, so these look for the record again when they store.

void RoleMe::SetLevel(u16 level) {
    // Without this check GetLevel would give 0 and any level would be reported as a rise.
    if (!RoleInfo)
        return;
    // Going from 5 to 8 counts 3 here and then reports 8 as ET_ToLevel; a fall skips only this
    // first event.
    if (level > GetLevel())
        Count(ET_UpperLevel, level - GetLevel());
    Store(&tagRoleInfo::wLevel, level);
    Count(ET_ToLevel, level);
}

// Goals see only the low 32 bits of an amount of gold.
void RoleMe::SetGlobel(i64 gold) {
    if (!RoleInfo)
        return;
    if (gold > GetGlobel()) {
        // Taken once, before any handler runs, so a handler that changes the gold cannot alter
        // what is passed to RoleGameData.
        const i64 gain = WrappingSub(gold, GetGlobel());
        // A gain of 4294967301 is counted as 5, while RoleGameData below gets it whole.
        Count(ET_GetGlobel, static_cast<u32>(gain));
        PlayerRole::Instance().RoleGameData().OnHandleRoleGetGlobel(gain);
    }
    Store(&tagRoleInfo::dwGlobeNum, gold);
    // Reported after storing and on every call that gets here, even when the gold fell.
    Count(ET_MaxGlobelSum, static_cast<u32>(gold));
}

void RoleMe::SetCurrency(u32 diamonds) {
    if (!RoleInfo)
        return;
    if (diamonds > GetCurrency())
        Count(ET_GetCurren, diamonds - GetCurrency());
    Store(&tagRoleInfo::dwCurrencyNum, diamonds);
    Count(ET_MaxCurren, diamonds);
}

void RoleMe::SetMedal(u32 medals) {
    // Only the event needs the check for a record; Store makes its own.
    if (RoleInfo && medals > GetMedal())
        Count(ET_GetMadel, medals - GetMedal());
    Store(&tagRoleInfo::dwMedalNum, medals);
}

void RoleMe::SetCrystal(i64 crystals) {
    if (RoleInfo && crystals > GetCrystal())
        Count(ET_GetMadel, WrappingSub(static_cast<u64>(crystals), GetCrystal()));
    Store(&tagRoleInfo::Crystal, crystals);
}
