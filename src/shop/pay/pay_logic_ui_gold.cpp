// The shop's gold page: the packages that the operator's web service offers, each a product of the phone's store.
#include "core/scene_main.h"
#include "platform/game_appliction.h"
#include "platform/web/web_parameters.h"
#include "shop/pay/pay_logic_ui.h"
#include "shop/pay/pay_rows.h"
#include "shop/pay/three_pay.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/grid.h"

namespace {

bool OnAndroid() {
    return SceneMain::Platform() == RuntimePlatform::Android;
}

}  // namespace

Routine PayLogicUI::FetchProductList() {
    // The gold tab and ShowPayWndUI ask for a list only while this count is zero. It comes down
    // before the reply is looked at, so a request that brings no data does not block the next one.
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
    // Set before the tab is switched on: the tab's handler asks for the list when another panel is
    // selected, so the reverse order could start a new request from every reply.
    selectedPanel = m_GoldPanel;
    m_GoldTab->SetOn(true);
    const bool android = OnAndroid();
    int row = 0;
    for (const ChargeProductDomain& package : list) {
        const Ref<Node> node = m_GoldItem->Clone(m_GoldGrid);
        node->SetScale(1);
        node->SetActive(true);
        const Ref<UIGoldPayElement> element = node->Get<UIGoldPayElement>();
        // Counted from 1 and set before Init, which builds the icon's name from it.
        element->Index = ++row;
        // A nonzero firstgivegold serves only as the first-charge flag; the amount shown comes
        // from the ratio.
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
