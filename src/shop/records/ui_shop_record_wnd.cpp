#include "shop/records/ui_shop_record_wnd.h"

#include "base/containers.h"
#include "base/numbers.h"
#include "config/channel/platfrom_channel.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/native_interface.h"
#include "core/string_table.h"
#include "core/system_time.h"
#include "core/windows/windows_manager.h"
#include "engine/scene/bindings.h"
#include "net/net_services.h"
#include "player/player_role.h"
#include "player_data/delivery/role_entity.h"
#include "shop/bag/ui_address_wnd.h"
#include "ui/controls/text_input.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

RoleEntity& Entities() {
    return PlayerRole::Instance().EntityManager();
}

// The list has been dragged to its end when its last row is in view, or less than a unit below it.
bool IsAtEnd(const ScrollView& view) {
    return view.Offset().y >= view.Limits().Max().y - 1;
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
    };
    return widgets;
}

void UIShopRecordWnd::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    m_Item->SetActive(false);
    InfoSendPass->SetMasked(true);
    HideCardPanel();

    View::OnClick("Button/GoldItemToggle", [this] { OnClickGoldItemToggle(); });
    View::OnClick("Button/EnitiyItemToggle", [this] { OnClickEnitiyItemToggle(); });
    mFilp = 0;
    mIndex = 0;
    // The channel decides whether prizes are sent by post from here.
    const bool address = PlatfromChannel::Is_ON_OFF(PlatfromSwitch_ON_OFF::ShopAddressBtn);
    BtnAddress->SetActive(address);
    if (address)
        View::OnClick("Button/BtnAddress", [] { WindowsManager::Instance().Open<UIAddressWnd>(); });
    View::OnClick("CloseBtn", [] { WindowsManager::Instance().Close<UIShopRecordWnd>(); });
    View::OnClick("SeeInfo/Btn", [this] { OnClick(); });
    View::OnClick("SeeInfo/Close", [this] { HideCardPanel(); });
    m_ScrollView->DragEnded.Add(this, [this] { OnScrollViewDragEnd(); });
    isInEntity = false;
    OnClickEnitiyItemToggle();
}

// What was loaded is dropped with the window, so that the next opening starts from the first page. Nothing is asked
// of the server here: the window may go with the hall.
void UIShopRecordWnd::OnDestroy() {
    HideCardPanel();
    Entities().ExchangeItemList.clear();
    Entities().ExchangeEntityList.clear();
    View::OnDestroy();
}

void UIShopRecordWnd::OnClickEnitiyItemToggle() {
    if (m_Shown && isInEntity)
        return;
    ClearGrid();
    const RoleEntity::Records records = Entities().ExchangeEntity();
    AddRows(records, false);
    isInEntity = true;
    m_Shown = true;
    NoneItem->SetActive(records.empty());
}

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

void UIShopRecordWnd::ClearGrid() {
    m_Gird->DestroyChildren();
}

void UIShopRecordWnd::AddRows(std::span<const tagRoleExchangeInfo> records, bool itemTab) {
    for (const tagRoleExchangeInfo& record : records) {
        const Ref<Node> row = m_Item->Clone(m_Gird);
        row->SetName(std::to_string(record.ID));
        row->SetScale(1);
        row->SetActive(true);
        row->Get<UIShopRecordElement>()->SetInfo(record, itemTab);
    }
    m_Gird->Get<Grid>()->ArrangeLater();
}

void UIShopRecordWnd::UpdateExchangeEntityData(std::span<const tagRoleExchangeInfo> records) {
    if (!isInEntity)
        return;
    AddRows(records, false);
    if (!records.empty())
        NoneItem->SetActive(false);
}

void UIShopRecordWnd::UpdateExchangeItemData(std::span<const tagRoleExchangeInfo> records) {
    if (isInEntity)
        return;
    AddRows(records, true);
    if (!records.empty())
        NoneItem->SetActive(false);
}

// The page counters wrap as the protocol's byte does, and a tab keeps its own.
void UIShopRecordWnd::OnScrollViewDragEnd() {
    if (!IsAtEnd(*m_ScrollView))
        return;
    if (isInEntity)
        Entities().RequestExchangeEntityList(++mFilp);
    else
        Entities().RequestExchangeItemList(++mIndex);
}
