/*
 * Fills the two kinds of entry in the reward list and turns a press on them into a claim. Init
 * draws an entry from its reward and the player's state; a timed row that is not yet reached also
 * starts a countdown, which ends by notifying the server. The icon cell instead checks its state
 * at every update. Both kinds send through UIOnlineRewardWnd::Claim, and their presses are held by
 * the guard passed to Init.
 */
#include "rewards/online/ui_online_reward_rows.h"

#include "base/containers.h"
#include "base/format.h"
#include "core/string_table.h"
#include "core/windows/click_handler.h"
#include "engine/scene/bindings.h"
#include "net/protocol/commands/online_reward.h"
#include "net/protocol/make_command.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/bonuses/role_online_reward.h"
#include "rewards/online/ui_online_reward_wnd.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_SCRIPT(UIOnlineTimeElement);
REGISTER_SCRIPT(UIOnlineTimeLimitElement);

namespace {

RoleOnlineReward& Rewards() {
    return PlayerRole::Instance().RoleOnlineReward();
}

}  // namespace

bool IsOnlineRewardDue(u8 id) {
    // A step can be reached and claimed at once, as the claimed text in Init shows, so the first
    // test alone would offer it again.
    return Rewards().IsCanGet(id) && !Rewards().IsAlreadyGet(id);
}

const tagItemOnce* FirstRewardItem(const tagRewardOnce& reward) {
    return At(reward.RewardItemVec, 0);
}

void UIOnlineTimeElement::Bind(Bindings& bindings) {
    BIND_FIELD(IconSprite);
    BIND_FIELD(NumLabel);
    BIND_FIELD(TitleLabel);
    BIND_FIELD(Rotation);
    BIND_FIELD(TimeLabel);
    BIND_FIELD(GetBtn);
}

void UIOnlineTimeElement::Init(const tagRewardOnce& pReward, u32 min_, u8 ID_, SpendGuard& claiming) {
    if (const tagItemOnce* first = FirstRewardItem(pReward)) {
        IconSprite->SetSprite(Format("{0}", first->ItemID));
        NumLabel->SetText(Format("X{0}", first->ItemSum));
    }
    TitleLabel->SetText(StringTable::Fill("VD_OnlineReward", min_));
    min = min_;
    ID = ID_;
    // A row filled a second time must not keep its earlier countdown, which would still write to
    // the label.
    m_Countdown.Stop();
    if (GetBtn)
        OnClick(this, GetBtn, "", GuardedPress(claiming, UntilAnswer<LC_Cmd_GetOnlineReward>()),
                [this] { SendGetReward(); });
    if (GetBtn)
        GetBtn->SetActive(IsOnlineRewardDue(ID));
    if (Rewards().IsCanGet(ID)) {
        const bool claimed = Rewards().IsAlreadyGet(ID);
        Rotation->GetNode().SetActive(!claimed);
        Rotation->SetEnabled(!claimed);
        TimeLabel->GetNode().SetActive(true);
        TimeLabel->SetText(StringTable::GetString(claimed ? "VD_OnlineReward1" : "Prompt04"));
        return;
    }
    Rotation->GetNode().SetActive(false);
    Rotation->SetEnabled(false);
    const u32 online = Me().GetOnlineSec();
    // Also keeps the unsigned subtraction below from wrapping. With min 30 and 1700 seconds
    // online, the countdown starts at 1800 - 1700 = 100; at exactly 1800 it starts at 0.
    if (online > min * 60) {
        TimeLabel->GetNode().SetActive(false);
        return;
    }
    TimeLabel->GetNode().SetActive(true);
    m_Countdown = StartRoutine(CountDown(min * 60 - online));
}

std::string UIOnlineTimeElement::ParseTime(u32 cdTime) {
    return Format("{0:00}:{1:00}", cdTime / 60, cdTime % 60);
}

// Waits before it looks, so a start of 100 first shows "01:40" after one second and notifies after
// 101. The zero test comes before the decrement, which keeps the unsigned count from wrapping.
Routine UIOnlineTimeElement::CountDown(u32 cdTime) {
    for (;; --cdTime) {
        co_await RealSeconds(1);
        if (cdTime == 0) {
            NotifyTimeOver();
            co_return;
        }
        TimeLabel->SetText(ParseTime(cdTime));
    }
}

// The row does not make itself claimable here: its button is switched only in Init, from the state
// the server has given.
void UIOnlineTimeElement::NotifyTimeOver() {
    SendRequest(MakeCommand<CL_Cmd_NoticeOnlineRewardComplete>(ID));
    TimeLabel->GetNode().SetActive(false);
}

void UIOnlineTimeElement::SendGetReward() {
    UIOnlineRewardWnd::Claim(ID, false);
}

void UIOnlineTimeLimitElement::Bind(Bindings& bindings) {
    BIND_FIELD(IconSprite);
    BIND_FIELD(NumLabel);
    BIND_FIELD(TimeLabel);
    BIND_FIELD(NowReward);
}

void UIOnlineTimeLimitElement::Init(const tagRewardOnce& pReward, u8 ID_, u16 startHour_, u16 endHour_,
                                    SpendGuard& claiming) {
    if (const tagItemOnce* first = FirstRewardItem(pReward)) {
        IconSprite->SetSprite(Format("{0}", first->ItemID));
        NumLabel->SetText(Format("X{0}", first->ItemSum));
    }
    TimeLabel->SetText(StringTable::Fill("ohtertext240", startHour_, endHour_));
    NowReward->SetActive(false);
    ID = ID_;
    startHour = startHour_;
    endHour = endHour_;
    OnClick(this, GetNode(), "", GuardedPress(claiming, UntilAnswer<LC_Cmd_GetOnlineReward>().WithWait()),
            [this] { SendGetReward(); });
}

void UIOnlineTimeLimitElement::OnUpdate(f32) {
    const bool now = IsAtTime();
    if (NowReward && NowReward->IsActive() != now)
        NowReward->SetActive(now);
}

bool UIOnlineTimeLimitElement::IsAtTime() const {
    return IsOnlineRewardDue(ID);
}

void UIOnlineTimeLimitElement::SendGetReward() {
    // A press on a cell that is not due sends nothing.
    if (IsAtTime())
        UIOnlineRewardWnd::Claim(ID, true);
}
