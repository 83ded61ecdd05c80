#include "shop/pay/pay_logic_ui.h"

#include <fmt/format.h>

#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/scene_main.h"
#include "core/windows/windows_manager.h"
#include "engine/scene/bindings.h"
#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "platform/game_appliction.h"
#include "platform/web/web_service.h"
#include "player/roles/role_me.h"
#include "shop/bag/ui_bag_wnd.h"
#include "shop/exchange/ui_exchange.h"
#include "shop/pay/pay_rows.h"
#include "shop/pay/three_pay.h"
#include "shop/records/ui_shop_record_wnd.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// V1_E_005 and V1_E_005B1.
struct ChargeProductHttpParams {
    std::string userid = WebService::AccountId();
    i32 pageSize = 10;
    i32 pageNum = 1;
    operator Json() const { return Json::Object({{"userid", userid}, {"pageSize", pageSize}, {"pageNum", pageNum}}); }
};

bool OnAndroid() {
    return SceneMain::Platform() == RuntimePlatform::Android;
}

}  // namespace

// The window.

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
    OnClick("CloseBtn", [this] { DestroyWindow(); });
    OnClick("RecordBtn", [this] { OpenRecords(); });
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
    GetProductChargeList();
}

// A request under way is not cancelled by a new one: each reply rebuilds the page.
void PayLogicUI::GetProductChargeList() {
    StartRoutine(FetchProductList());
}

Routine PayLogicUI::FetchProductList() {
    ++m_ListRequests;
    WebRequest request = WebService::Post(OnAndroid() ? "V1_E_005" : "V1_E_005B1", ChargeProductHttpParams{});
    const std::optional<Json> data = co_await request;
    --m_ListRequests;
    if (data)
        ShowGoldPayView(ReadChargeProductList(*data).detail, true);
}

void PayLogicUI::ShowGoldPayView(const std::vector<ChargeProductDomain>& list, bool isRefresh) {
    if (!isRefresh && selectedPanel == m_GoldPanel)
        return;
    if (selectedPanel)
        selectedPanel->SetActive(false);
    ClearList();
    m_GoldPanel->SetActive(true);
    selectedPanel = m_GoldPanel;
    m_GoldTab->SetOn(true);
    const bool android = OnAndroid();
    int row = 0;
    for (const ChargeProductDomain& package : list) {
        const Ref<Node> node = m_GoldItem->Clone(m_GoldGrid);
        node->SetScale(1);
        node->SetActive(true);
        const Ref<UIGoldPayElement> element = node->Get<UIGoldPayElement>();
        element->Index = ++row;
        element->Init(package.id, package.gold, package.firstgivegold != 0,
                      android ? package.googleproductid : package.iosproductid, PriceText(package.usd),
                      package.firstgivegoldratio);
        itemList.push_back(element);
    }
    m_GoldGrid->Get<Grid>()->ArrangeLater();
}

void PayLogicUI::ClearList() {
    for (const Ref<UIGoldPayElement>& row : itemList)
        if (row)
            row->GetNode().Destroy();
    itemList.clear();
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
