// The records of what the player has exchanged medals for, in two tabs: real prizes and items. Dragging a list to its
// end asks for the next page, and a prize that came with card data shows it once the player's password is given.
#pragma once

#include <span>
#include <string>

#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "net/protocol/commands/entity.h"
#include "shop/records/ui_shop_record_element.h"

class Label;
class TextInput;

class UIShopRecordWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "BagRes/UIShopRecordWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage | LivesWith::Table};
    static inline Ref<UIShopRecordWnd> Instance;
    static std::span<const WidgetField<UIShopRecordWnd>> DeclaredWidgets();

    void UpdateExchangeEntityData(std::span<const tagRoleExchangeInfo> records);
    void UpdateExchangeItemData(std::span<const tagRoleExchangeInfo> records);
    void InfoSever(const tagCardInfo& card);
    void HideSeeInfo(u32 id, const std::string& name);
    void SendSever(u32 id);

    void OnClick();
    void OnClickEnitiyItemToggle();
    void OnClickGoldItemToggle();
    void OnScrollViewDragEnd();
    void ClearGrid();

    bool IsOnPrizes() const { return isInEntity; }
    u8 PrizePage() const { return mFilp; }
    u8 ItemPage() const { return mIndex; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void AddRows(std::span<const tagRoleExchangeInfo> records, bool itemTab);
    void HideCardPanel();
    void OpenAddress();

    Ref<Node> NoneItem, EnitiyItemToggle, GoldItemToggle, m_Gird, m_Item, BtnAddress, SeeInfo, m_Confirm;
    Ref<Node> m_SendPanel, m_InfoPanel;  // The two faces of SeeInfo: the password asked, and the card shown.
    Ref<class ScrollView> m_ScrollView;
    Ref<TextInput> InfoSendPass;
    Ref<Label> Number, Cami, mianzhi;
    bool isInEntity = false;
    bool m_Shown = false;  // One of the tabs has been filled.
    u8 mFilp = 0;
    u8 mIndex = 0;
    bool IsSend = false;
    std::string SendName;
    // Until the card's answer: the password is sent once, and the card shown once.
    SpendGuard m_Viewing{"A prize card"};
};
