/*
 * Binds the promotion window's widgets, fills its three pages from the configuration and switches
 * between them. OnCreate binds first, gathers the bound references into lists, then copies the
 * configuration that the page initialisers read. From then on the toggles drive the window: each
 * one's handler shows its page through Hide, and the wallet handler also starts GetParamrter to
 * fetch the earnings. The mbg and mTog lists share one order, which is also the page number given
 * to Hide.
 */
#include "rewards/promotion/extension_wnd.h"

#include "config/fish_config.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "platform/game_appliction.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "ui/controls/text_input.h"
#include "ui/controls/toggle.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(ExtensionWnd);

std::span<const WidgetField<ExtensionWnd>> ExtensionWnd::DeclaredWidgets() {
    // The table is static, so the span that is returned stays valid after the call.
    static constexpr WidgetField<ExtensionWnd> widgets[]{
        // One path can serve several entries: "Wnd/bg0/Code" is bound both as the node that is
        // shown and hidden and as its position tween, and "Wnd/bg0/Init/0" both as a widget and as
        // a click. A node renamed in the prefab has to be renamed in each of its entries.
        WidgetAt<&ExtensionWnd::m_CardPage>("Wnd/bg0"),
        WidgetAt<&ExtensionWnd::m_EarningsPage>("Wnd/bg1"),
        WidgetAt<&ExtensionWnd::m_ServicePage>("Wnd/bg2"),
        WidgetAt<&ExtensionWnd::mCodeTran>("Wnd/bg0/Code"),
        WidgetAt<&ExtensionWnd::mDwTran>("Wnd/bg0/Init"),
        WidgetAt<&ExtensionWnd::mCodeTweenP>("Wnd/bg0/Code"),
        WidgetAt<&ExtensionWnd::mQRcode>("Wnd/bg0/Code/QRcode"),
        WidgetAt<&ExtensionWnd::m_NoCodeLabel>("Wnd/bg0/Code/NoCode"),
        WidgetAt<&ExtensionWnd::m_LevelsLabel>("Wnd/bg0/Init/Sprite (1)/Label (3)"),
        WidgetAt<&ExtensionWnd::m_GameIdLabel>("Wnd/bg0/Code/GameID"),
        WidgetAt<&ExtensionWnd::mMoney1>("Wnd/bg1/1"),
        WidgetAt<&ExtensionWnd::mMoney2>("Wnd/bg1/2"),
        WidgetAt<&ExtensionWnd::m_BalanceLabel>("Wnd/bg1/1/Title/0"),
        WidgetAt<&ExtensionWnd::m_LimitsLabel>("Wnd/bg1/1/Title/1"),
        WidgetAt<&ExtensionWnd::m_AllTimeLabel>("Wnd/bg1/1/Title/2"),
        WidgetAt<&ExtensionWnd::m_TodayLabel>("Wnd/bg1/1/Title/3"),
        WidgetAt<&ExtensionWnd::m_RecruitsLabel>("Wnd/bg1/1/Title/4"),
        WidgetAt<&ExtensionWnd::mDuiHuan>("Wnd/bg1/1/DuiHuan"),
        WidgetAt<&ExtensionWnd::mItem>("Wnd/bg1/1/Scroll View/Item"),
        WidgetAt<&ExtensionWnd::mGrid>("Wnd/bg1/1/Scroll View/Grid"),
        WidgetAt<&ExtensionWnd::mNull>("Wnd/bg1/1/Null"),
        WidgetAt<&ExtensionWnd::mFile>("Wnd/bg1/1/File"),
        WidgetAt<&ExtensionWnd::mLeft>("Wnd/bg1/1/File/Left"),
        WidgetAt<&ExtensionWnd::mRight>("Wnd/bg1/1/File/Right"),
        WidgetAt<&ExtensionWnd::mFileLabel>("Wnd/bg1/1/File/Countbg/Label"),
        WidgetAt<&ExtensionWnd::mMoneyGetD>("Wnd/bg1/2/GetD"),
        WidgetAt<&ExtensionWnd::mMoneyLabel>("Wnd/bg1/2/Commd"),
        WidgetAt<&ExtensionWnd::m_ServiceHoursLabel>("Wnd/bg2/0"),
        WidgetAt<&ExtensionWnd::m_TelephoneLabel>("Wnd/bg2/1"),
        WidgetAt<&ExtensionWnd::mbg2Input>("Wnd/bg2/Input"),
        WidgetAt<&ExtensionWnd::mSubti>("Wnd/bg2/Subi"),
        WidgetAt<&ExtensionWnd::mKeFu>("Wnd/bg2/KeFu"),
        WidgetAt<&ExtensionWnd::m_MoneyTab>("Btns/money"),
        WidgetAt<&ExtensionWnd::m_WalletTab>("Btns/wallet"),
        WidgetAt<&ExtensionWnd::m_ServiceTab>("Btns/service"),
        WidgetAt<&ExtensionWnd::m_CardCorner>("Point"),
        WidgetAt<&ExtensionWnd::m_GenerateButton>("Wnd/bg0/Init/0"),
        WidgetAt<&ExtensionWnd::m_SaveButton>("Wnd/bg0/Code/1"),
        WidgetAt<&ExtensionWnd::m_ShareButton>("Wnd/bg0/Code/2"),
        ClickAt<&ExtensionWnd::OnClickClose>("bg/Close"),
        ClickAt<&ExtensionWnd::HideCard>("Wnd/bg0/Code/Close"),
        ClickAt<&ExtensionWnd::OnClickGenrer>("Wnd/bg0/Init/0"),
        RepeatsAt<&ExtensionWnd::OnClickBaoCun>(
            "Wnd/bg0/Code/1", "saving the card again writes the same picture to the same file, and says so again"),
        ClickAt<&ExtensionWnd::OnClickShare>("Wnd/bg0/Code/2"),
        ClickAt<&ExtensionWnd::OnClickDuiHuan>("Wnd/bg1/1/DuiHuan"),
        ClickAt<&ExtensionWnd::OnClickLeft>("Wnd/bg1/1/File/Left"),
        ClickAt<&ExtensionWnd::OnClickFight>("Wnd/bg1/1/File/Right"),
        SendsAt<&ExtensionWnd::OpenPublicAccount, &ExtensionWnd::m_OpeningApp>("Wnd/bg1/2/GetD", ForSettleTime()),
        SendsAt<&ExtensionWnd::SendFeedback, &ExtensionWnd::m_SendingFeedback>("Wnd/bg2/Subi", ForSettleTime()),
        SendsAt<&ExtensionWnd::OpenServiceChat, &ExtensionWnd::m_OpeningApp>("Wnd/bg2/KeFu", ForSettleTime()),
    };
    return widgets;
}

void ExtensionWnd::OnCreate() {
    // This has to come first: the lists below copy the references as they are now, so a list
    // gathered before binding would keep empty ones.
    BindWidgets(*this);
    mUsid = Me().GetUserID();
    // Page numbers: 0 is the card, 1 the earnings, 2 the service page.
    mbg = {m_CardPage, m_EarningsPage, m_ServicePage};
    // The order matters, since bg1Init writes the limits through mGold[1].
    mGold = {m_BalanceLabel, m_LimitsLabel, m_AllTimeLabel, m_TodayLabel, m_RecruitsLabel};
    mTog = {m_MoneyTab, m_WalletTab, m_ServiceTab};
    mPoint = Vec2(m_CardCorner->Position());
    // The event is also raised with false, when a tab turns off. That is ignored, so switching
    // tabs runs only the handler of the tab that turned on.
    mTog[0]->Changed.Add(this, [this](bool on) {
        if (on)
            OnchangMoney();
    });
    mTog[1]->Changed.Add(this, [this](bool on) {
        if (on)
            OnchangWallet();
    });
    mTog[2]->Changed.Add(this, [this](bool on) {
        if (on)
            OnchangService();
    });
    // Copied before the page initialisers run, as they fill their labels from it; GetParamrter
    // later takes its service addresses from the same copy.
    mFishInfo = FishConfig::Instance().mExtemsFishConfig;
    bg0Init(mbg[0]);
    bg1Init(mbg[1]);
    bg2Init(mbg[2]);
}

// Leaving the hall closes the window without its button, and takes the drawing object too.
void ExtensionWnd::OnDestroy() {
    View::OnDestroy();
    QRcodeDraw::OnDel();
}

void ExtensionWnd::OnClickClose() {
    WindowsManager::Instance().Close<ExtensionWnd>();
    QRcodeDraw::OnDel();
}

// Each page's parts, and the buttons that it answers, are declared widgets.
void ExtensionWnd::bg0Init(Ref<Node> /*page*/) {
    m_LevelsLabel->SetText(
        StringTable::Fill("kzv_system09", mFishInfo.levelAgent1, mFishInfo.levelAgent2, mFishInfo.levelAgent3));
    m_GameIdLabel->SetText(StringTable::Fill("kzv_system14", Me().GetGameID()));
    mBtns = {m_GenerateButton, m_SaveButton, m_ShareButton};
    // The page opens on its Init half, with the card itself hidden.
    mCodeTran->SetActive(false);
}

void ExtensionWnd::bg1Init(Ref<Node> /*page*/) {
    mItem->SetActive(false);
    mMoneyLabel->SetText(StringTable::Fill("kzv_system10", mFishInfo.PublicNumber));
    // Written through mGold, so OnCreate must have filled that list already.
    mGold[1]->SetText(StringTable::Fill("kzv_system04", mFishInfo.minMoney, mFishInfo.MaxMoney));
    // No earnings are loaded at this point, so the page starts in its empty state, with the pager
    // hidden.
    mNull->SetActive(true);
    mFile->SetActive(false);
}

void ExtensionWnd::bg2Init(Ref<Node> /*page*/) {
    m_ServiceHoursLabel->SetText(mFishInfo.serviceTime);
    // Unlike the service hours, the telephone comes from the general system configuration, not
    // from mFishInfo.
    m_TelephoneLabel->SetText(FishConfig::Instance().m_SystemConfig.Telephone);
}

// Coming back to this tab puts away a card shown earlier and offers the Init half again.
void ExtensionWnd::OnchangMoney() {
    Hide(0);
    mDwTran->SetActive(true);
    mCodeTran->SetActive(false);
}

void ExtensionWnd::OnchangWallet() {
    Hide(1);
    mMoney1->SetActive(true);
    mMoney2->SetActive(false);
    // Type 1 makes GetParamrter pass the reply to ShowEarnings and then ask url4 for the totals;
    // type 0 would treat it as data for the registration link. The path goes in by value, so the
    // routine owns it while it waits. The request is repeated whenever the tab turns on.
    StartRoutine(GetParamrter(std::string(url3), 1));
}

void ExtensionWnd::OnchangService() {
    Hide(2);
}

// Shows the given page and hides the others, despite the name: Hide(1) turns mbg[0] off, mbg[1] on
// and mbg[2] off. A number past the last page would hide them all.
void ExtensionWnd::Hide(u8 page) {
    for (std::size_t i = 0; i < mbg.size(); ++i)
        mbg[i]->SetActive(i == page);
}

void ExtensionWnd::HideCard() {
    mCodeTran->SetActive(false);
}

// Shares the guard m_OpeningApp with OpenServiceChat in the widget table, so the two buttons are
// held back together.
void ExtensionWnd::OpenPublicAccount() {
    GameAppliction::GetInstance().OpenWXQQApp(GameAppliction::LogonType::WX, mFishInfo.PublicNumber);
}

void ExtensionWnd::OpenServiceChat() {
    GameAppliction::GetInstance().OpenWXQQApp(GameAppliction::LogonType::QQ, mFishInfo.QQ);
}
