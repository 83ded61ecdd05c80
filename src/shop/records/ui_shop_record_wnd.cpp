/*
 * Sets up the records window and switches it between its two tabs. Opening it binds the widgets,
 * hides the card panel and fills the prizes tab; a tab change destroys the rows and builds them
 * again from the list that the player's RoleEntity holds. Later pages are appended to the tab
 * shown, and isInEntity tells which one that is. Closing the window wipes the card panel and
 * empties both lists.
 */
#include "shop/records/ui_shop_record_wnd.h"

#include "config/channel/platfrom_channel.h"
#include "core/windows/windows_manager.h"
#include "player/player_role.h"
#include "player_data/delivery/role_entity.h"
#include "shop/bag/ui_address_wnd.h"
#include "ui/controls/text_input.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/widgets/label.h"

namespace {

// The loaded records belong to the player's role and not to the window, so they would outlive it
// if OnDestroy did not clear them.
RoleEntity& Entities() {
    return PlayerRole::Instance().EntityManager();
}

}  // namespace

REGISTER_WINDOW(UIShopRecordWnd);

std::span<const WidgetField<UIShopRecordWnd>> UIShopRecordWnd::DeclaredWidgets() {
    static constexpr WidgetField<UIShopRecordWnd> widgets[]{
        WidgetAt<&UIShopRecordWnd::NoneItem>("Bg/NoneItem"),
        WidgetAt<&UIShopRecordWnd::EnitiyItemToggle>("Button/EnitiyItemToggle"),
        WidgetAt<&UIShopRecordWnd::GoldItemToggle>("Button/GoldItemToggle"),
        WidgetAt<&UIShopRecordWnd::m_ScrollView>("Scroll View"),
        WidgetAt<&UIShopRecordWnd::m_Gird>("Scroll View/Grid"),
        WidgetAt<&UIShopRecordWnd::m_Item>("Scroll View/Item"),
        WidgetAt<&UIShopRecordWnd::BtnAddress>("Button/BtnAddress"),
        WidgetAt<&UIShopRecordWnd::SeeInfo>("SeeInfo"),
        WidgetAt<&UIShopRecordWnd::m_Confirm>("SeeInfo/Btn"),
        WidgetAt<&UIShopRecordWnd::m_SendPanel>("SeeInfo/Send"),
        WidgetAt<&UIShopRecordWnd::InfoSendPass>("SeeInfo/Send/Pass"),
        WidgetAt<&UIShopRecordWnd::m_InfoPanel>("SeeInfo/Info"),
        WidgetAt<&UIShopRecordWnd::Number>("SeeInfo/Info/Number"),
        WidgetAt<&UIShopRecordWnd::Cami>("SeeInfo/Info/Cami"),
        WidgetAt<&UIShopRecordWnd::mianzhi>("SeeInfo/Info/mianzhi"),
        RepeatsAt<&UIShopRecordWnd::OnClickGoldItemToggle>("Button/GoldItemToggle", "a query that changes nothing"),
        RepeatsAt<&UIShopRecordWnd::OnClickEnitiyItemToggle>("Button/EnitiyItemToggle", "a query that changes nothing"),
        ClickAt<&UIShopRecordWnd::OpenAddress>("Button/BtnAddress"),  // Shown only where the channel posts prizes.
        ClickAt<&CloseWindowOf<UIShopRecordWnd>>("CloseBtn"),
        SendsAt<&UIShopRecordWnd::OnClick, &UIShopRecordWnd::m_Viewing>("SeeInfo/Btn",
                                                                        UntilAnswer<LC_Cmd_ViewRoleExchange>()),
        ClickAt<&UIShopRecordWnd::HideCardPanel>("SeeInfo/Close"),
    };
    return widgets;
}

void UIShopRecordWnd::OnCreate() {
    Instance = this;
    // The widget references are filled here, so this has to come before the lines below,
    // HideCardPanel among them, which use them.
    BindWidgets(*this);
    // The item in the layout is only the pattern that AddRows clones; each clone is switched on by
    // itself.
    m_Item->SetActive(false);
    InfoSendPass->SetMasked(true);
    HideCardPanel();

    // A counter is raised before its page is requested, so from 0 the first drag to the end asks
    // for page 1.
    mFilp = 0;
    mIndex = 0;
    // The channel decides whether prizes are sent by post from here.
    const bool address = PlatfromChannel::Is_ON_OFF(PlatfromSwitch_ON_OFF::ShopAddressBtn);
    BtnAddress->SetActive(address);
    m_ScrollView->DragEnded.Add(this, [this] { OnScrollViewDragEnd(); });
    // With m_Shown still false, the call below passes its early return and fills the prizes tab.
    isInEntity = false;
    OnClickEnitiyItemToggle();
}

// What was loaded is dropped with the window, so that the next opening starts from the first page. Nothing is asked
// of the server here: the window may go with the hall.
void UIShopRecordWnd::OnDestroy() {
    // Goes before the base class's teardown, as it still writes to the window's widgets.
    HideCardPanel();
    Entities().ExchangeItemList.clear();
    Entities().ExchangeEntityList.clear();
    View::OnDestroy();
}

// A press on the tab already shown does nothing. isInEntity alone could not decide that, since
// false means either the item tab or that no tab has been filled yet, hence m_Shown.
void UIShopRecordWnd::OnClickEnitiyItemToggle() {
    if (m_Shown && isInEntity)
        return;
    ClearGrid();
    const RoleEntity::Records records = Entities().ExchangeEntity();
    AddRows(records, false);
    isInEntity = true;
    m_Shown = true;
    // The empty notice follows what is loaded now; if a page with rows arrives later,
    // UpdateExchangeEntityData takes the notice down.
    NoneItem->SetActive(records.empty());
}

// The mirror of the prizes tab: rows are added with itemTab set, which gives them the fixed status
// and no button.
void UIShopRecordWnd::OnClickGoldItemToggle() {
    if (m_Shown && !isInEntity)
        return;
    ClearGrid();
    const RoleEntity::Records records = Entities().ExchangeItem();
    AddRows(records, true);
    isInEntity = false;
    m_Shown = true;
    NoneItem->SetActive(records.empty());
}

void UIShopRecordWnd::OpenAddress() {
    WindowsManager::Instance().Open<UIAddressWnd>();
}
