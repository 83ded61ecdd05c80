#include "shop/pay/pay_logic_ui.h"

#include "core/windows/windows_manager.h"
#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "shop/bag/ui_bag_wnd.h"
#include "shop/exchange/ui_exchange.h"
#include "shop/records/ui_shop_record_wnd.h"
#include "ui/controls/toggle.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(PayLogicUI);

std::span<const WidgetField<PayLogicUI>> PayLogicUI::DeclaredWidgets() {
    static constexpr WidgetField<PayLogicUI> widgets[]{
        WidgetAt<&PayLogicUI::m_GoldPanel>("GoldView"),
        WidgetAt<&PayLogicUI::m_GoldGrid>("GoldView/Scroll View/Grid"),
        WidgetAt<&PayLogicUI::m_GoldItem>("GoldView/Scroll View/Item"),
        WidgetAt<&PayLogicUI::m_DiamondPanel>("DiamondView"),
        WidgetAt<&PayLogicUI::m_CashPointPanel>("CashPointView"),
        WidgetAt<&PayLogicUI::m_RewardPanel>("RewardView"),
        WidgetAt<&PayLogicUI::m_GoldTab>("Tabs/Gold"),
        WidgetAt<&PayLogicUI::m_DiamondTab>("Tabs/Diamond"),
        WidgetAt<&PayLogicUI::m_CashPointTab>("Tabs/CashPoint"),
        WidgetAt<&PayLogicUI::m_RewardTab>("Tabs/Reward"),
        WidgetAt<&PayLogicUI::m_Medals>("RewardView/Medals/Value"),
        ClickAt<&PayLogicUI::DestroyWindow>("CloseBtn"),
        ClickAt<&PayLogicUI::OpenRecords>("RecordBtn"),
    };
    return widgets;
}

void PayLogicUI::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    m_GoldItem->SetActive(false);
    m_DiamondPage = MakePage(m_DiamondPanel);
    m_CashPointPage = MakePage(m_CashPointPanel);
    m_RewardPage = MakePage(m_RewardPanel);
    const std::pair<const Ref<Toggle>&, void (PayLogicUI::*)(bool)> tabs[]{
        {m_DiamondTab, &PayLogicUI::ShowDiamondPayView},
        {m_CashPointTab, &PayLogicUI::ShowCashPointPayView},
        {m_RewardTab, &PayLogicUI::ShowRewardPayView},
    };
    for (const auto& [tab, show] : tabs) {
        tab->Changed.Add(this, [this, show](bool on) {
            if (on)
                (this->*show)(false);
        });
    }
    // The tab also reports that it is on when the window first shows, while the opener's list is on its way.
    m_GoldTab->Changed.Add(this, [this](bool on) {
        if (on && selectedPanel != m_GoldPanel && m_ListRequests == 0)
            GetProductChargeList();
    });
    selectedPanel = {};
    UIRegistrationEvent(UIEvent::UpdatePlayerFigures, [this] { RefreshMedal(); });
}

void PayLogicUI::OnShow() {
    if (const Ref<PositionTween> tween = GetNode().Get<PositionTween>()) {
        tween->Restart();
        tween->PlayForward();
    }
}

void PayLogicUI::OnDestroy() {
    WindowsManager::Instance().DestroyWindow(UIExchange::WindowPath);
    View::OnDestroy();
}

// Every page shows the gold page. The shop takes the place of a bag that is on screen, and gives it back when it
// closes; a bag that was only kept, hidden, from an earlier visit stays out of it.
void PayLogicUI::ShowPayWndUI(PayType /*type*/) {
    if (WindowsManager::Instance().IsOpenState(UIBagWnd::WindowPath)) {
        isReturnToBag = true;
        WindowsManager::Instance().Close<UIBagWnd>();
    }
    // A second opening, as of a double click on the button that opened it, waits for the list on its way.
    if (m_ListRequests == 0)
        GetProductChargeList();
}

// A request under way is not cancelled by a new one: each reply rebuilds the page.
void PayLogicUI::GetProductChargeList() {
    StartRoutine(FetchProductList());
}

void PayLogicUI::DestroyWindow() {
    if (std::exchange(isReturnToBag, false)) {
        if (const Ref<HallLogicUI> hall = HallRunTimeInfo::Login_UI())
            hall->ChangeHallWind(HallLogicUIStatue::Hall_State::Hall_Bag);
        WindowsManager::Instance().Open<UIBagWnd>();
    }
    WindowsManager::Instance().Close<PayLogicUI>();
}

void PayLogicUI::OpenRecords() {
    WindowsManager::Instance().Open<UIShopRecordWnd>();
}
