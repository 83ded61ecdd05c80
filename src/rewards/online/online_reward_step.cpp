// The next step of the online-time pop-up: its reward cells, doubled for a VIP level high enough, and the countdown
// to it, or the word that it can be claimed.
#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "core/string_table.h"
#include "core/system_time.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "rewards/online/online_reward_wnd.h"
#include "rewards/pop_ups/item_info.h"
#include "ui/pointer/hit_area.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

bool IsDoubled() {
    return Me().GetVipLevel() >= FishConfig::Instance().m_SystemConfig.VIPLevelOnlineRewardDouble;
}

}  // namespace

void OnlineRewardWnd::ShowItemInfo() {
    m_AllDoneLabel->SetText("");
    const bool doubled = IsDoubled();
    mViptext->SetText(StringTable::GetString(doubled ? "kzv_OnlineReward02" : "kzv_OnlineReward01"));
    if (const Ref<HitArea> collider = mCollider->Get<HitArea>())
        collider->SetEnabled(!doubled);
    const DateTime now = SystemTime::Instance().GetSystemDateTime();
    u32 minutes = 0;
    if (const tagOnceOnlienReward* entry = Find(FishConfig::Instance().m_OnlineRewardConfig.m_OnlineRewardMap, mID))
        minutes = Info(*entry, doubled);
    else {
        for (const Ref<Node>& cell : mAllObj)
            cell->SetActive(false);
        mDjsTime->SetText(Format("{0}", mID));
    }
    mGrid->Get<Grid>()->ArrangeLater();
    const u32 needed = minutes * 60;
    const u32 online = Me().GetOnlineSec();
    if (online >= needed) {
        mQiPao->SetActive(true);
        return ShowTimeLeft(0);
    }
    const u32 remaining = needed - online;
    const auto secondOfDay = static_cast<u32>(now.Hour() * 3600 + now.Minute() * 60 + now.Second());
    const bool today = IsReachableToday(remaining, secondOfDay);
    mLiBao->SetSprite(today ? "OnlineGift" : "TomorrowGift");
    mQiPao->SetActive(today);
    HideBtn(false);
    m_Countdown = StartRoutine(DjsTime(remaining));
}

u32 OnlineRewardWnd::Info(const tagOnceOnlienReward& varInfo, bool tmpbl) {
    for (const Ref<Node>& cell : mAllObj)
        cell->SetActive(false);
    mID = varInfo.ID;
    const auto reward = FishConfig::Instance().GetRewardOnceByID(varInfo.RewardID);
    if (!reward)
        return varInfo.OnlineMin;
    for (std::size_t i = 0; i < reward->RewardItemVec.size(); ++i) {
        const tagItemOnce& item = reward->RewardItemVec[i];
        if (i == mAllObj.size())
            mAllObj.push_back(mItem->Clone(mGrid));
        const Ref<Node>& cell = mAllObj[i];
        cell->SetParent(mGrid);
        cell->SetPosition(Vec3(0));
        cell->SetScale(1);
        cell->SetName(Format("Item{0}", i));
        cell->SetActive(true);
        const u64 amount = tmpbl ? u64{item.ItemSum} * 2 : item.ItemSum;
        cell->Get<ItemInfo>()->Init(Format("{0}", item.ItemID), Format("{0}", amount));
    }
    return varInfo.OnlineMin;
}

Routine OnlineRewardWnd::DjsTime(u32 varTime) {
    for (;; --varTime) {
        ShowTimeLeft(varTime);
        if (varTime == 0)
            co_return;
        co_await RealSeconds(1);
    }
}

void OnlineRewardWnd::ShowTimeLeft(u32 seconds) {
    if (seconds == 0) {
        mDjsTime->SetText(StringTable::GetString("kzv_MainBtn14"));
        m_BubbleWords->SetText(StringTable::GetString("online_reward_ready"));
        return HideBtn(true);
    }
    const std::string time = ParseTime(seconds);
    mDjsTime->SetText(time);
    m_BubbleWords->SetText(StringTable::Fill("online_reward_in", time));
}

std::string OnlineRewardWnd::ParseTime(u32 cdTime) {
    return Format("{0:00}:{1:00}:{2:00}", cdTime / 3600, cdTime % 3600 / 60, cdTime % 60);
}
