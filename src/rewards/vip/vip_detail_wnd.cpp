/*
 * Draws the VIP club from the last reply kept in rewardObjDomain and lets the player page through
 * its levels. Creation binds the widgets, prepares the reward rows and asks for the data; the
 * answer comes back through frushUiData, which fills the header and picks the starting level. From
 * then on curVipPosition is the level on view, shared by the arrows and by the refresh after a
 * claim. Until a reply has arrived, the arrows and the privileges button do nothing.
 */
#include "rewards/vip/vip_detail_wnd.h"

#include <algorithm>

#include "base/format.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "platform/appliction_callback.h"
#include "ui/controls/slider.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(VipDetailWnd);

std::span<const WidgetField<VipDetailWnd>> VipDetailWnd::DeclaredWidgets() {
    static constexpr WidgetField<VipDetailWnd> widgets[]{
        WidgetAt<&VipDetailWnd::curVipIcon>("CurVipInfo/CurVipLevel"),
        WidgetAt<&VipDetailWnd::nextVipIcon>("CurVipInfo/NextVipLevel"),
        WidgetAt<&VipDetailWnd::vipSlider>("CurVipInfo/ProgressBg"),
        WidgetAt<&VipDetailWnd::vipValue>("CurVipInfo/ProgressBg/Label"),
        WidgetAt<&VipDetailWnd::curRewardVipLevel>("TargetVip"),
        WidgetAt<&VipDetailWnd::m_TargetCaption>("TargetCaption"),
        WidgetAt<&VipDetailWnd::vipLevelSprite>("Head"),
        WidgetAt<&VipDetailWnd::userImageIcon>("Head/Texture"),
        WidgetAt<&VipDetailWnd::paoTaiSprite>("PaoTaiSprite"),
        WidgetAt<&VipDetailWnd::m_DailyRow>("VipAwardScroll/Grid/Daily"),
        WidgetAt<&VipDetailWnd::m_WeeklyRow>("VipAwardScroll/Grid/Weekly"),
        WidgetAt<&VipDetailWnd::m_MonthlyRow>("VipAwardScroll/Grid/Monthly"),
        ClickAt<&CloseWindowOf<VipDetailWnd>>("CloseWnd"),
        ClickAt<&VipDetailWnd::NextLevel>("RightArrow"),
        ClickAt<&VipDetailWnd::PreviousLevel>("LeftArrow"),
        ClickAt<&VipDetailWnd::OpenPrivileges>("DetailBtn"),
        ClickAt<&VipDetailWnd::OpenShop>("CurVipInfo/BuyBtn"),
    };
    return widgets;
}

void VipDetailWnd::OnCreate() {
    Instance = this;
    mTweenScale = GetNode().Get<ScaleTween>();
    // The order matters: initView collects the three row nodes that BindWidgets has just found,
    // and the answer to the request draws into the rows that initView made.
    BindWidgets(*this);
    initView();
    GetVipRewardInfo();
}

void VipDetailWnd::OnShow() {
    // The tween is optional, and without it the window shows at once.
    if (mTweenScale)
        mTweenScale->Restart();
}

void VipDetailWnd::OpenPrivileges() {
    if (!rewardObjDomain)
        return;
    // Copied so that the callback owns its text and does not depend on the stored reply, which a
    // later answer replaces.
    const std::string text = rewardObjDomain->main.tqsmcontent;
    WindowsManager::Instance().Open<VipDescriptWnd>(this, [text](VipDescriptWnd& window) {
        // A reply may carry an empty text; a line from the string table then stands in for it.
        window.setVipDetail(text.empty() ? StringTable::GetString("vip_no_privileges") : text);
    });
}

// The shop is a page below the dialogs: this window makes way for it, or the player would see nothing happen.
void VipDetailWnd::OpenShop() {
    WindowsManager::Instance().Close<VipDetailWnd>();
    GlobalHallUIMgr::ShowPayWnd(PayType::Gold);
}

void VipDetailWnd::NextLevel() {
    Page(1);
}

void VipDetailWnd::PreviousLevel() {
    Page(-1);
}

void VipDetailWnd::Page(i32 step) {
    // An empty list would make the last index -1, and clamp needs its upper bound to be no less
    // than its lower.
    if (!rewardObjDomain || rewardObjDomain->vipconfig.empty())
        return;
    const i32 last = static_cast<i32>(rewardObjDomain->vipconfig.size()) - 1;
    // Paging stops at the ends and does not wrap: with 8 entries the last index is 7, so a step on
    // from 7 stays at 7 and a step back from 0 stays at 0.
    curVipPosition = std::clamp(curVipPosition + step, 0, last);
    frushRewardList(rewardObjDomain->vipconfig[static_cast<std::size_t>(curVipPosition)]);
    // The pictures and caption use the level written in the entry, while the position only picks
    // the entry.
    ShowLevel(rewardObjDomain->vipconfig[static_cast<std::size_t>(curVipPosition)].level);
}

void VipDetailWnd::ShowLevel(i32 level) {
    curRewardVipLevel->SetSprite(GlobalHallUIMgr::VipBadge(level, "VIP{0}"));
    vipLevelSprite->SetSprite(GlobalHallUIMgr::VipFrame(level));
    // The level is part of the sprite's name: level 3 asks for "vip_pao_tai3".
    paoTaiSprite->SetSprite(Format("vip_pao_tai{0}", level));
    m_TargetCaption->SetText(StringTable::Fill("vip_rewards_of", level));
}

// Draws the player's own standing first, then the rewards of their level, which becomes the level
// on view.
void VipDetailWnd::frushUiData(const RewardObjDomain& reply) {
    const RewardMainInfoDomain& main = reply.main;
    vipValue->SetText(StringTable::Fill("ohtertext278", main.needcharge, main.nexlevel));
    curVipIcon->SetSprite(GlobalHallUIMgr::VipBadge(main.viplevel, "VIP{0}"));
    nextVipIcon->SetSprite(GlobalHallUIMgr::VipBadge(main.nexlevel, "VIP{0}"));
    vipSlider->SetValue(Progress(main.needcharge, main.chargenum));
    // A level outside the list leaves the reward rows and the position as they were. The sign is
    // tested first, since a negative level would turn into a huge index when cast.
    if (main.viplevel >= 0 && static_cast<std::size_t>(main.viplevel) < reply.vipconfig.size()) {
        frushRewardList(reply.vipconfig[static_cast<std::size_t>(main.viplevel)]);
        curVipPosition = main.viplevel;
    }
    // Takes the position and not main.viplevel, so the pictures match the place from which the
    // arrows go on, even when the player's level is not in the list.
    ShowLevel(curVipPosition);
    const i32 head = ApplictionCallback::GetInstance().currentLoginAccountPersonalInfoModel.headid;
    // A head outside the built-in range leaves the picture as it is.
    if (head >= 0 && static_cast<u32>(head) < GlobalHallUIMgr::BuiltInHeads)
        userImageIcon->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(static_cast<u32>(head), 0));
}
