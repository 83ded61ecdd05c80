// The bar's life and its currencies.
#include "global_ui/head/head_wind.h"

#include "base/format.h"
#include "core/windows/windows_manager.h"
#include "platform/appliction_callback.h"
#include "player/roles/role_me.h"
#include "player/running_table.h"
#include "rewards/profile/hall_login_ui_user_info.h"
#include "shop/pay/pay_logic_ui.h"
#include "shop/records/ui_shop_record_wnd.h"
#include "social/widget_setters.h"
#include "ui/controls/slider.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

using SocialWidgets::SetText;

// The table is static, so the span stays valid after the call returns. Each path has to match a
// node of the loaded layout; a node that is renamed or moved there needs its path changed here
// too.
std::span<const WidgetField<HeadWind>> HeadWind::DeclaredWidgets() {
    static constexpr WidgetField<HeadWind> widgets[]{
        WidgetAt<&HeadWind::m_ExpBar>("UserInfo/Tween/ProgressExp"),
        WidgetAt<&HeadWind::m_LevelLabel>("UserInfo/Tween/Label"),
        WidgetAt<&HeadWind::m_MatchAtTable>("MatchAtTable"),
        WidgetAt<&HeadWind::m_MatchInHall>("MatchInHall"),
        WidgetAt<&HeadWind::m_ScorePosition>("Head_MatchModel/scoreposition"),
        WidgetAt<&HeadWind::m_HeadFrame>("UserInfo/Tween/ButtonHead"),
        WidgetAt<&HeadWind::m_HeadPicture>("UserInfo/Tween/ButtonHead/TextureHead"),
        WidgetAt<&HeadWind::m_IdLabel>("UserInfo/Tween/ID"),
        WidgetAt<&HeadWind::m_NameLabel>("UserInfo/Tween/nickname"),
        WidgetAt<&HeadWind::m_ProfileMark>("UserInfo/Tween/HideSprite"),
        WidgetAt<&HeadWind::m_TaskDot>("UserInfo/Tween/tipred"),
        WidgetAt<&HeadWind::m_PlayerTween>("UserInfo/Tween"),
        WidgetAt<&HeadWind::m_Signal>("Head_Table/Signal"),
        WidgetAt<&HeadWind::m_TopButtons>("PlayerInfo"),
        WidgetAt<&HeadWind::m_TopButtonsTween>("PlayerInfo/Tween"),
        WidgetAt<&HeadWind::m_Diamonds>("PlayerInfo/Tween/ButtonGems/Label"),
        WidgetAt<&HeadWind::m_Gold>("PlayerInfo/Tween/ButtonGold/Label"),
        WidgetAt<&HeadWind::m_Coupons>("PlayerInfo/Tween/ButtonRedPacket/Label"),
        WidgetAt<&HeadWind::m_MatchRank>("Head_MatchModel/rank"),
        WidgetAt<&HeadWind::m_MatchName>("Head_MatchModel/name"),
        WidgetAt<&HeadWind::m_MatchPlayers>("Head_MatchModel/playersum"),
        WidgetAt<&HeadWind::m_MatchScore>("Head_MatchModel/score"),
        WidgetAt<&HeadWind::m_MatchTime>("Head_MatchModel/time"),
        WidgetAt<&HeadWind::m_ScoreTween>("Head_MatchModel/Label/Label1"),
        ClickAt<&HeadWind::OpenProfile>("UserInfo/Tween/ButtonHead"),
        HeldAt<&HeadWind::OpenDiamondShop>("PlayerInfo/Tween/ButtonGems", PayLogicUI::OpensAtOnce),
        HeldAt<&HeadWind::OpenGoldShop>("PlayerInfo/Tween/ButtonGold", PayLogicUI::OpensAtOnce),
        HeldAt<&HeadWind::OpenCouponShop>("PlayerInfo/Tween/ButtonRedPacket", PayLogicUI::OpensAtOnce),
        ClickAt<&HeadWind::BackButton>("PlayerInfo/Tween/BackButton"),
    };
    return widgets;
}

// Builds the bar on first use and answers true at once on later calls, so the methods that show
// something can call it every time. A missing layout leaves WindObj null, and the next call tries
// again.
bool HeadWind::Build() {
    if (WindObj)
        return true;
    Init_GameObj(true);
    if (!WindObj)
        return false;
    // Binding comes before the refreshes below: SetHeadInf checks only WindObj and then writes
    // straight through the bound labels and sprites.
    BindWidgets(*this, *WindObj);
    SetHeadInf();
    UpdateNickName();
    // The profile's name is also handed to the player's role. An empty one is held back, so that
    // it does not replace a name the role already has.
    if (const std::string& name = ApplictionCallback::GetInstance().currentLoginAccountPersonalInfoModel.nickname;
        !name.empty())
        Me().SetNickName(name);
    UpdateTopBtnsInfo();
    PlayHeadTween();
    HideSprite();
    return true;
}

void HeadWind::OpenProfile() {
    WindowsManager::Instance().Open<HallLoginUI_UserInfo>();
}

void HeadWind::OpenDiamondShop() {
    GlobalHallUIMgr::ShowPayWnd(PayType::Diamond);
}

void HeadWind::OpenGoldShop() {
    GlobalHallUIMgr::ShowPayWnd(PayType::Gold);
}

// The coupon purse leads to the shop page that PayType calls Reward.
void HeadWind::OpenCouponShop() {
    GlobalHallUIMgr::ShowPayWnd(PayType::Reward);
}

// The record window goes first: while it is open the button closes that one and leaves the shop's
// own window alone. Otherwise it closes the shop.
void HeadWind::BackButton() {
    m_TopButtons->SetActive(false);
    WindowsManager& windows = WindowsManager::Instance();
    windows.DestroyWindow(windows.IsOpenWindow(UIShopRecordWnd::WindowPath) ? UIShopRecordWnd::WindowPath
                                                                            : PayLogicUI::WindowPath);
}

// The normal and the match panel exclude each other. The table panel is separate: it is turned on
// here for a player at a table, but a change to another mode does not turn it off.
void HeadWind::ShowHeadWind(HeadStatue mode) {
    if (!Build())
        return;
    ShowWind();
    const bool normal = mode == HeadStatue::Head_Normal;
    // Shows has to be asked before the normal panel is switched on below, since afterwards it
    // could no longer tell that the panel has just come back. If the panel was already showing,
    // the table panel is left as it is.
    if (normal && !Shows(NormalPanel) && CurrentTable()) {
        WindObj->Child(TablePanel)->SetActive(true);
        UpdateWarningSate();
    }
    WindObj->Child(NormalPanel)->SetActive(normal);
    const Ref<Node> match = WindObj->Child(MatchPanel);
    match->SetActive(!normal);
    // The match panel has two places, each marked by a node of the layout, and takes the one for a
    // table or for the hall each time it is shown.
    if (!normal)
        match->SetPosition((CurrentTable() ? m_MatchAtTable : m_MatchInHall)->Position());
}

void HeadWind::SetTopBtns(bool show) {
    if (!Build())
        return;
    // The tween sits on a child of this panel, so the panel is switched before the replay. The
    // replay is asked for when hiding too.
    m_TopButtons->SetActive(show);
    PlayTweenTopBtns();
}

// Only the root is switched off, so the panels keep their own state for when it comes back.
// ShutDown does the reverse: it switches off the root's children and leaves the root itself alone.
void HeadWind::Hide() {
    if (WindObj)
        WindObj->SetActive(false);
}

void HeadWind::ShutDown() {
    if (!WindObj)
        return;
    for (Node* panel : WindObj->Children())
        panel->SetActive(false);
}

// The values of Part are used as child indexes, so their order must follow the order of the panels
// in the layout. A panel under a hidden root counts as not showing, and the refreshes that ask
// here then skip their work.
bool HeadWind::Shows(Part panel) const {
    return WindObj && WindObj->Child(panel)->IsActiveInTree();
}

// Before the bar is built there is nothing to replay.
void HeadWind::Replay(const Ref<Tween>& tween) {
    if (tween)
        tween->Restart();
}

void HeadWind::PlayHeadTween() {
    Replay(m_PlayerTween);
}

void HeadWind::PlayTweenTopBtns() {
    Replay(m_TopButtonsTween);
}

// The role's getters are named differently from the purses: GetCurrency gives the diamonds,
// GetGlobel the gold and GetMedal the coupons. WindObj is not checked here, so the labels may
// still be unbound when they are passed to SetText.
void HeadWind::UpdateTopBtnsInfo() {
    SetText(m_Diamonds, ToText(Me().GetCurrency()));
    SetText(m_Gold, ToText(Me().GetGlobel()));
    SetText(m_Coupons, ToText(Me().GetMedal()));
}
