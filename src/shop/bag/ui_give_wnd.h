// Gives pieces of one item of the bag to another player: a friend from the list, a friend found by game id, or anyone
// whom the server finds by game id. The server checks the second password; this window checks the amounts first.
#pragma once

#include <optional>
#include <vector>

#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "engine/render/texture.h"
#include "shop/bag/bag_item_config.h"
#include "shop/bag/bag_rules.h"
#include "shop/bag/ui_give_friend_element.h"

class Label;
class QueryRole;
class RoleMe;
class Sprite;
class TextInput;

class UIGiveWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "BagRes/UIGiveWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage, WhenClosed::Hidden};
    static inline Ref<UIGiveWnd> Instance;
    static std::span<const WidgetField<UIGiveWnd>> DeclaredWidgets();

    void SetSelcetdItem(const BagItemConfig& itemConfig);
    void UpdateFriendData();
    void ClearGrid();
    void OnSearchFriend(u32 id);
    void YYPanel(const QueryRole& pRole);
    void SetHeader(const TexturePtr& texture, u32 userid);
    void ShowNumber(u32 ItemID);
    void Hide();

    bool SengConditions(const RoleMe& Role, u32 num);
    bool IsNumInput();
    void ShowBulletTips(u32 gn);

    // The receiver whom Confirm gives to; 0 before one is chosen.
    u32 Receiver() const { return GameID; }

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnSearch();
    void OnReset();
    void OnCancel();
    void OnConfirm();
    void OnAdd();
    void OnReduce();
    Ref<UIGiveFriendElement> MakeRow(u32 faceId, u32 userId, const std::string& name, u32 gameId);
    void ChooseReceiver(const UIGiveFriendElement& row, bool hideSearchResult, bool arrange);
    BagRules::GiveRule Rule() const;
    u32 GoldBulletAllowance() const;

    BagItemConfig SelectedItem;
    u32 GameID = 0;
    u32 m_SearchedID = 0;  // Kept apart from the receiver, whom a search must not change.
    std::vector<Ref<UIGiveFriendElement>> FriendList;
    std::optional<tagFishItemGives> give;
    SpendGuard m_Giving{"A gift from the bag"};

    Ref<TextInput> NameInput, NumInput, PassInput;
    Ref<Node> ChoosePanel, m_Item, m_NoneItem, yyPanel, yyColse, yyBtn;
    Ref<Node> m_Grid;
    Ref<UIGiveFriendElement> yyitem;
    Ref<Label> NameLabel, PriceLabel;
    Ref<Sprite> IconSprite;
};
