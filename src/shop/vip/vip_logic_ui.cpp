/*
 * Opens the VIP window, shows the progress towards the next level and leads to the shop. OnCreate
 * and Init both bind the widgets first and then call UpdateVipPayProgressInfo, which turns to a
 * page with SetShowVIPInfo and takes its figures from ComputeVipProgress. The arrows later change
 * the page alone and leave the progress as it is.
 */
#include "shop/vip/vip_logic_ui.h"

#include <algorithm>

#include "config/fish_config.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "player/roles/role_me.h"
#include "ui/controls/slider.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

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

// The two arrows are listed twice: as fields, which SetShowVIPInfo shows and hides, and as clicks,
// which turn the page. The effect is the one optional entry, so its field may be empty after
// binding.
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
        ClickAt<&VIPLogicUI::OnClickPay>("Vip_Privilege_Wnd/Vip_PayBtn"),
        ClickAt<&VIPLogicUI::OnCloseVipPrivilege>("Vip_Privilege_Wnd/CloseBtn"),
        ClickAt<&VIPLogicUI::LeftArrowBtn>("Vip_Privilege_Wnd/LeftArrowBtn"),
        ClickAt<&VIPLogicUI::RightArrowBtn>("Vip_Privilege_Wnd/RightArrowBtn"),
    };
    return widgets;
}

// Binding comes first, since the lines after it use the bound fields. The two templates are hidden
// because AddRewardLine and ShowRewardCells clone them and switch the clones on.
void VIPLogicUI::InitVipPrivilege() {
    BindWidgets(*this);
    m_RewardLabelItem->SetActive(false);
    mItem->SetActive(false);
    m_VIPIconSprite->SetSprite("vip" + std::to_string(Me().GetVipLevel()));
    if (const Ref<ScaleTween> tween = m_PrivilegePanel->Get<ScaleTween>()) {
        // The handler holds its own reference to the effect and tests it, as a layout without that
        // node leaves the reference empty.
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
    // The window opens on the level to be won next, held at the highest: with a maximum of 10,
    // level 3 opens page 4 and level 10 stays on page 10. This runs before the progress is worked
    // out, so the page turns even when the progress cannot be shown.
    SetShowVIPInfo(std::min<int>(level + 1, config.MaxVipLevel));
    const std::optional<VipProgress> progress = ComputeVipProgress(config, level, Me().GetTotalRechargeSum());
    if (!progress)
        return;
    m_VipPayProgressLabel->SetText(progress->Text);
    m_VipPayProgressBar->SetValue(progress->Bar);
    // At the top no level is left to name, so the tip is hidden; below it the tip is switched on
    // again and filled with what remains.
    if (progress->AtTop) {
        m_VipTips->SetText(StringTable::GetString("VIP_Pay_Sum1"));
        m_VipTips->GetNode().SetActive(false);
        return;
    }
    m_VipTips->GetNode().SetActive(true);
    m_VipTips->SetText(StringTable::Fill("VIP_Pay_Sum", progress->Remaining, progress->NextLevel));
}

// The hall is switched to its shop when there is a hall to switch. The window also lives at a
// table, and there the pay window opens without that step.
void VIPLogicUI::OnClickPay() {
    if (const Ref<HallLogicUI> hall = HallRunTimeInfo::Login_UI()) {
        HallLoginUI_Btns::SetBtnUIStatue(HallLoginUI_Btns::HallBtn_Shop);
        if (const auto bar = HallLoginUI_Btns::Instance)
            bar->SetLastState(Hall_State::Hall_Shop);
        hall->ChangeHallWind(Hall_State::Hall_Shop);
    }
    // This hides the window's node and does not go through WindowsManager, as OnCloseVipPrivilege
    // does.
    GetNode().SetActive(false);
    GlobalHallUIMgr::ShowPayWnd(PayType::CashPoint);
}

void VIPLogicUI::OnCloseVipPrivilege() {
    WindowsManager::Instance().Close<VIPLogicUI>();
}
