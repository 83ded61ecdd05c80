#include "shop/vip/vip_logic_ui.h"

#include <algorithm>

#include "base/containers.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "global_ui/rewards/ui_reward_obj_element.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "player/roles/role_me.h"
#include "ui/controls/slider.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr u32 CannonPictureBase = 1300;

}  // namespace

REGISTER_WINDOW(VIPLogicUI);

void VIPLogicUI::OnCreate() {
    Instance = this;
    mTranform = &GetNode();
    InitVipPrivilege();
    UpdateVipPayProgressInfo();
}

void VIPLogicUI::OnShow() {
    if (const Ref<PositionTween> tween = GetNode().Get<PositionTween>()) {
        tween->Restart();
        tween->PlayForward();
    }
}

void VIPLogicUI::Init() {
    InitVipPrivilege();
    UpdateVipPayProgressInfo();
}

std::span<const WidgetField<VIPLogicUI>> VIPLogicUI::DeclaredWidgets() {
    static constexpr WidgetField<VIPLogicUI> widgets[]{
        WidgetAt<&VIPLogicUI::m_PrivilegePanel>("Vip_Privilege_Wnd"),
        WidgetAt<&VIPLogicUI::m_VipLevel>("Vip_Privilege_Wnd/privilege/Label"),
        WidgetAt<&VIPLogicUI::m_VipPayProgressLabel>("Vip_Privilege_Wnd/progress/Label"),
        WidgetAt<&VIPLogicUI::m_VipPayProgressBar>("Vip_Privilege_Wnd/progress"),
        WidgetAt<&VIPLogicUI::m_VIPIconSprite>("Vip_Privilege_Wnd/viplevel/vipicon"),
        WidgetAt<&VIPLogicUI::m_VipTips>("Vip_Privilege_Wnd/VIPTips"),
        WidgetAt<&VIPLogicUI::m_RewardLabelItem>("Vip_Privilege_Wnd/VIPRewardPanel/ItemLabel"),
        WidgetAt<&VIPLogicUI::m_RewardGrid>("Vip_Privilege_Wnd/VIPRewardPanel/Grid"),
        WidgetAt<&VIPLogicUI::GunPos>("Vip_Privilege_Wnd/VIPGiftPanel/GunPos"),
        WidgetAt<&VIPLogicUI::m_VipDecLabel>("Vip_Privilege_Wnd/VIPGiftPanel/VipDecLabel"),
        WidgetAt<&VIPLogicUI::mGrid>("Vip_Privilege_Wnd/VIPGiftPanel/Scroll View/Grid"),
        WidgetAt<&VIPLogicUI::mItem>("Vip_Privilege_Wnd/VIPGiftPanel/Scroll View/Item"),
        WidgetAt<&VIPLogicUI::m_LeftArrow>("Vip_Privilege_Wnd/LeftArrowBtn"),
        WidgetAt<&VIPLogicUI::m_RightArrow>("Vip_Privilege_Wnd/RightArrowBtn"),
        OptionalWidgetAt<&VIPLogicUI::m_Effect>("Vip_Privilege_Wnd/effect"),
    };
    return widgets;
}

void VIPLogicUI::InitVipPrivilege() {
    OnClick("Vip_Privilege_Wnd/Vip_PayBtn", [this] { OnClickPay(); });
    OnClick("Vip_Privilege_Wnd/CloseBtn", [this] { OnCloseVipPrivilege(); });
    OnClick("Vip_Privilege_Wnd/LeftArrowBtn", [this] { LeftArrowBtn(); });
    OnClick("Vip_Privilege_Wnd/RightArrowBtn", [this] { RightArrowBtn(); });
    BindWidgets(*this);
    m_RewardLabelItem->SetActive(false);
    mItem->SetActive(false);
    m_VIPIconSprite->SetSprite("vip" + std::to_string(Me().GetVipLevel()));
    if (const Ref<ScaleTween> tween = m_PrivilegePanel->Get<ScaleTween>()) {
        tween->Finished.Add(this, [effect = m_Effect] {
            if (effect)
                effect->SetActive(true);
        });
    }
}

// A configuration that lacks a level it needs leaves the progress as it was.
void VIPLogicUI::UpdateVipPayProgressInfo() {
    const tagRoleVipConfig& config = FishConfig::Instance().m_VipConfig;
    const u8 level = Me().GetVipLevel();
    SetShowVIPInfo(std::min<int>(level + 1, config.MaxVipLevel));
    const std::optional<VipProgress> progress = ComputeVipProgress(config, level, Me().GetTotalRechargeSum());
    if (!progress)
        return;
    m_VipPayProgressLabel->SetText(progress->Text);
    m_VipPayProgressBar->SetValue(progress->Bar);
    if (progress->AtTop) {
        m_VipTips->SetText(StringTable::GetString("VIP_Pay_Sum1"));
        m_VipTips->GetNode().SetActive(false);
        return;
    }
    m_VipTips->GetNode().SetActive(true);
    m_VipTips->SetText(StringTable::Fill("VIP_Pay_Sum", progress->Remaining, progress->NextLevel));
}

void VIPLogicUI::SetShowVIPInfo(int level) {
    const tagRoleVipConfig& config = FishConfig::Instance().m_VipConfig;
    vipCount = level;
    const Ref<Node>& left = m_LeftArrow;
    const Ref<Node>& right = m_RightArrow;
    left->SetActive(true);
    right->SetActive(true);
    if (vipCount < 2) {
        left->SetActive(false);
    } else if (vipCount >= config.MaxVipLevel) {
        vipCount = config.MaxVipLevel;
        right->SetActive(false);
    }
    m_VipLevel->SetText(std::to_string(level));
    m_VIPIconSprite->SetSprite("vip" + std::to_string(Me().GetVipLevel()));
    ClearRewardGrid();
    const tagVipOnce* entry = level >= 0 && level <= 255 ? Find(config.VipMap, static_cast<u8>(level)) : nullptr;
    if (!entry)
        return;
    if (!entry->VipDec.empty())
        m_VipDecLabel->SetText(entry->VipDec);
    for (const std::string& line : entry->CurrceyLevel.VipDec)
        if (!line.empty())
            AddRewardLine(line);
    m_RewardGrid->Get<Grid>()->ArrangeLater();
    if (!entry->CurrceyLevel.CanUseLauncher.empty())
        GunPos->SetSprite(std::to_string(entry->CurrceyLevel.CanUseLauncher.begin()->first + CannonPictureBase));

    const std::optional<tagRewardOnce> reward = FishConfig::Instance().GetRewardOnceByID(entry->CurrceyLevel.RewardID);
    if (reward) {
        for (const Ref<UIRewardObjElement>& cell : allReawrd)
            cell->GetNode().SetActive(false);
        for (std::size_t index = 0; index < reward->RewardItemVec.size(); ++index) {
            const tagItemOnce& item = reward->RewardItemVec[index];
            if (index >= allReawrd.size())
                allReawrd.push_back(mItem->Clone(mGrid)->Get<UIRewardObjElement>());
            Node& node = allReawrd[index]->GetNode();
            node.SetParent(mGrid);
            node.SetPosition(Vec3(0));
            node.SetScale(1);
            node.SetActive(true);
            allReawrd[index]->SetSprite(std::to_string(item.ItemID));
            allReawrd[index]->SetNumText(GameTools::GetUnitWNumber(item.ItemSum));
            allReawrd[index]->SetItemID(item.ItemID);
        }
    }
    mGrid->Get<Grid>()->ArrangeLater();
}

void VIPLogicUI::AddRewardLine(const std::string& text) {
    Ref<Label> label;
    if (!mCachedLabel.empty()) {
        label = mCachedLabel.front();
        mCachedLabel.erase(mCachedLabel.begin());
    } else {
        label = m_RewardLabelItem->Clone(m_RewardGrid)->Get<Label>();
    }
    label->SetText(text);
    label->GetNode().SetParent(m_RewardGrid);
    label->GetNode().SetScale(1);
    label->GetNode().SetActive(true);
    mNowUseLabel.push_back(label);
}

void VIPLogicUI::ClearRewardGrid() {
    for (const Ref<Label>& label : mNowUseLabel) {
        label->GetNode().SetActive(false);
        label->GetNode().SetParent(mTranform);
        mCachedLabel.push_back(label);
    }
    mNowUseLabel.clear();
}

void VIPLogicUI::OnClickPay() {
    if (const Ref<HallLogicUI> hall = HallRunTimeInfo::Login_UI()) {
        HallLoginUI_Btns::SetBtnUIStatue(HallLoginUI_Btns::HallBtn_Shop);
        if (const auto bar = HallLoginUI_Btns::Instance)
            bar->SetLastState(Hall_State::Hall_Shop);
        hall->ChangeHallWind(Hall_State::Hall_Shop);
    }
    GetNode().SetActive(false);
    GlobalHallUIMgr::ShowPayWnd(PayType::CashPoint);
}

void VIPLogicUI::OnCloseVipPrivilege() {
    WindowsManager::Instance().Close<VIPLogicUI>();
}
