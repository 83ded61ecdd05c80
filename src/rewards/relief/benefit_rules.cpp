// The relief chest's rules by themselves: the cool-down, how it reads, and what a table's cheapest shot costs.
#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "rewards/relief/benefit.h"

u32 Benefit::CooldownLeft(u32 benefitTime, u8 cooldownMinutes, u32 now) {
    const i64 end = i64{benefitTime} + i64{cooldownMinutes} * 60;
    return end > now ? static_cast<u32>(end - now) : 0;
}

std::string Benefit::CooldownText(u32 seconds) {
    return Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
}

std::optional<i64> Benefit::LowestShotCost(u8 tableKind) {
    const TableInfo* table = Find(FishConfig::Instance().m_TableInfo.m_TableConfig, tableKind);
    const u16* rate = table ? At(BulletSetting::BulletRate, table->MinRate) : nullptr;
    const LauncherData* first = At(LauncherSetting::LauncherDataList, 0);
    if (!rate || !first)
        return std::nullopt;
    return i64{*rate} * first->Consume;
}
