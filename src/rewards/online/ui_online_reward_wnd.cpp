#include "rewards/online/ui_online_reward_wnd.h"

#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "engine/scene/bindings.h"
#include "net/protocol/commands/online_reward.h"
#include "net/protocol/make_command.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/bonuses/role_online_reward.h"
#include "ui/pointer/hit_area.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_SCRIPT(UIOnlineTimeElement);
REGISTER_SCRIPT(UIOnlineTimeLimitElement);
REGISTER_WINDOW(UIOnlineRewardWnd);

namespace {

const WaitBox ClaimWait{"ohtertext72", "ohtertext73", 10};

RoleOnlineReward& Rewards() {
    return PlayerRole::Instance().RoleOnlineReward();
}

bool IsDue(u8 id) {
    return Rewards().IsCanGet(id) && !Rewards().IsAlreadyGet(id);
}

// The first item of a reward; a reward with none shows nothing.
const tagItemOnce* FirstItem(const tagRewardOnce& reward) {
    return At(reward.RewardItemVec, 0);
}

}  // namespace

void UIOnlineTimeElement::Bind(Bindings& bindings) {
    BIND_FIELD(IconSprite);
    BIND_FIELD(NumLabel);
    BIND_FIELD(TitleLabel);
    BIND_FIELD(Rotation);
    BIND_FIELD(TimeLabel);
    BIND_FIELD(GetBtn);
}

void UIOnlineTimeElement::Init(const tagRewardOnce& pReward, u32 min_, u8 ID_) {
    if (const tagItemOnce* first = FirstItem(pReward)) {
        IconSprite->SetSprite(Format("{0}", first->ItemID));
        NumLabel->SetText(Format("X{0}", first->ItemSum));
    }
    TitleLabel->SetText(StringTable::Fill("VD_OnlineReward", min_));
    min = min_;
    ID = ID_;
    m_Countdown.Stop();
    if (GetBtn)
        OnClick(this, GetBtn, "", [this] { SendGetReward(); });
    const bool due = Rewards().IsCanGet(ID) && !Rewards().IsAlreadyGet(ID);
    if (GetBtn)
        GetBtn->SetActive(due);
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

void UIOnlineTimeElement::NotifyTimeOver() {
    SendRequest(MakeCommand<CL_Cmd_NoticeOnlineRewardComplete>(ID));
    TimeLabel->GetNode().SetActive(false);
}

void UIOnlineTimeElement::SendGetReward() {
    SendRequest(MakeCommand<CL_Cmd_GetOnlineReward>(ID));
}

void UIOnlineTimeLimitElement::Bind(Bindings& bindings) {
    BIND_FIELD(IconSprite);
    BIND_FIELD(NumLabel);
    BIND_FIELD(TimeLabel);
    BIND_FIELD(NowReward);
}

void UIOnlineTimeLimitElement::Init(const tagRewardOnce& pReward, u8 ID_, u16 startHour_, u16 endHour_) {
    if (const tagItemOnce* first = FirstItem(pReward)) {
        IconSprite->SetSprite(Format("{0}", first->ItemID));
        NumLabel->SetText(Format("X{0}", first->ItemSum));
    }
    TimeLabel->SetText(StringTable::Fill("ohtertext240", startHour_, endHour_));
    NowReward->SetActive(false);
    ID = ID_;
    startHour = startHour_;
    endHour = endHour_;
    OnClick(this, GetNode(), "", [this] { SendGetReward(); });
}

void UIOnlineTimeLimitElement::OnUpdate(f32) {
    const bool now = IsAtTime();
    if (NowReward && NowReward->IsActive() != now)
        NowReward->SetActive(now);
}

bool UIOnlineTimeLimitElement::IsAtTime() const {
    return IsDue(ID);
}

void UIOnlineTimeLimitElement::SendGetReward() {
    if (!IsAtTime())
        return;
    SendRequest(MakeCommand<CL_Cmd_GetOnlineReward>(ID), ClaimWait);
}

std::span<const WidgetField<UIOnlineRewardWnd>> UIOnlineRewardWnd::DeclaredWidgets() {
    static constexpr WidgetField<UIOnlineRewardWnd> widgets[]{
        WidgetAt<&UIOnlineRewardWnd::OnkeyGetBtn>("OnkeyGetBtn"),
        WidgetAt<&UIOnlineRewardWnd::m_ScrollView>("Scroll View"),
        WidgetAt<&UIOnlineRewardWnd::m_Grid>("Scroll View/Grid"),
        WidgetAt<&UIOnlineRewardWnd::m_Item>("Scroll View/Grid/Item"),
        WidgetAt<&UIOnlineRewardWnd::CloseBtn>("CloseBtn"),
        WidgetAt<&UIOnlineRewardWnd::LimitTimeReward>("LimitTimeReward"),
        WidgetAt<&UIOnlineRewardWnd::IconGrid>("LimitTimeReward/IconGrid"),
        WidgetAt<&UIOnlineRewardWnd::IconItem>("LimitTimeReward/Icon"),
    };
    return widgets;
}

void UIOnlineRewardWnd::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    m_Item->SetActive(false);
    IconItem->SetActive(false);
    OnClick("CloseBtn", [] {
        GlobalHallUIMgr::Instance().CloseWaitLoad();
        WindowsManager::Instance().Close<UIOnlineRewardWnd>();
    });
    OnClick("OnkeyGetBtn", [this] { GetAllRewardClick(); });
    rewardList.clear();
    // The answer to the question below, and every later change of the state, show the list anew.
    UIRegistrationEvent(UIEvent::UpdateOnlinReward, [this](u8) { UpdateRewardData(); });
    Rewards().GetOnlineSec();
}

void UIOnlineRewardWnd::ClearRewardList() {
    for (const Ref<Node>& node : rewardList) {
        if (node)
            node->Destroy();
    }
    rewardList.clear();
}

void UIOnlineRewardWnd::UpdateRewardData() {
    if (!m_Grid)
        return;
    ClearRewardList();
    isHaveReward = false;
    bool anyLimited = false;
    for (const auto& [id, entry] : FishConfig::Instance().m_OnlineRewardConfig.m_OnlineRewardMap) {
        if (IsDue(id))
            isHaveReward = true;
        const auto reward = FishConfig::Instance().GetRewardOnceByID(entry.RewardID);
        if (entry.OnlineMin > 0) {
            const Ref<Node> row = m_Item->Clone(m_Grid);
            row->SetName(Format("{0}", id));
            row->SetActive(true);
            if (reward && FirstItem(*reward))
                row->Get<UIOnlineTimeElement>()->Init(*reward, entry.OnlineMin, id);
            row->SetScale(1);
            rewardList.push_back(row);
        } else {
            // The configuration gives such a step no hours: it is shown as open all day.
            const Ref<Node> cell = IconItem->Clone(IconGrid);
            cell->SetName(Format("{0}", id));
            cell->SetActive(true);
            if (reward && FirstItem(*reward))
                cell->Get<UIOnlineTimeLimitElement>()->Init(*reward, id, 0, 24);
            cell->SetScale(1);
            rewardList.push_back(cell);
            anyLimited = true;
        }
    }
    LimitTimeReward->SetActive(anyLimited);
    OnkeyGetBtn->SetColor(isHaveReward ? Color{1, 1, 1, 1} : Color{0, 0, 1, 1});
    if (const Ref<HitArea> collider = OnkeyGetBtn->GetNode().Get<HitArea>())
        collider->SetEnabled(isHaveReward);
    m_Grid->Get<Grid>()->ArrangeLater();
    IconGrid->Get<Grid>()->ArrangeLater();
}

void UIOnlineRewardWnd::GetAllRewardClick() {
    SendRequest(CL_Cmd_GetAllOnlineReward(), ClaimWait);
}
