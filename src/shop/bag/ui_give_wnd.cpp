/*
 * Binds the give window's widgets and carries the chosen item and receiver from one step to the
 * next. SetSelcetdItem stores the item; ChooseReceiver, run by the button of a row, opens the
 * amount panel with that item's rule and stores the row's game id. OnConfirm sends what these two
 * have left behind, so the item has to be set before a receiver is chosen. The password is emptied
 * whenever the item changes, the panel is cancelled or the window hides.
 */
#include "shop/bag/ui_give_wnd.h"

#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/item.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "ui/controls/text_input.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(UIGiveWnd);

std::span<const WidgetField<UIGiveWnd>> UIGiveWnd::DeclaredWidgets() {
    static constexpr WidgetField<UIGiveWnd> widgets[]{
        WidgetAt<&UIGiveWnd::NameInput>("SearchInput"),
        WidgetAt<&UIGiveWnd::ChoosePanel>("ChoosePanel"),
        WidgetAt<&UIGiveWnd::NameLabel>("ChoosePanel/Sprite/NameLabel"),
        WidgetAt<&UIGiveWnd::NumInput>("ChoosePanel/NumInput"),
        WidgetAt<&UIGiveWnd::PriceLabel>("ChoosePanel/Sprite/PriceLabel"),
        WidgetAt<&UIGiveWnd::IconSprite>("ChoosePanel/Sprite/IconSprite"),
        WidgetAt<&UIGiveWnd::m_Grid>("Scroll View/Grid"),
        WidgetAt<&UIGiveWnd::m_Item>("Scroll View/Item"),
        WidgetAt<&UIGiveWnd::m_NoneItem>("NoneItem"),
        WidgetAt<&UIGiveWnd::PassInput>("ChoosePanel/PassInput"),
        WidgetAt<&UIGiveWnd::yyPanel>("YYPanel"),
        WidgetAt<&UIGiveWnd::yyitem>("YYPanel/Item"),
        WidgetAt<&UIGiveWnd::yyColse>("YYPanel/BtnCancel"),
        WidgetAt<&UIGiveWnd::yyBtn>("YYPanel/Item/BtnConfirm"),
        ClickAt<&CloseWindowOf<UIGiveWnd>>("CloseBtn"),
        RepeatsAt<&UIGiveWnd::OnSearch>("SearchBtn", "a query that changes nothing"),
        ClickAt<&UIGiveWnd::OnReset>("ResetBtn"),
        ClickAt<&UIGiveWnd::OnCancel>("ChoosePanel/BtnCancel"),
        // The first press empties the password, so a second one of a double click would only be told to type it again.
        SendsAt<&UIGiveWnd::OnConfirm, &UIGiveWnd::m_Giving>("ChoosePanel/BtnConfirm",
                                                             UntilAnswer<LC_Cmd_OnAcceptItem>().WithWait()),
        ClickAt<&UIGiveWnd::OnAdd>("ChoosePanel/BtnAdd"),
        ClickAt<&UIGiveWnd::OnReduce>("ChoosePanel/BtnReduce"),
    };
    return widgets;
}

void UIGiveWnd::OnCreate() {
    Instance = this;
    // The widget fields are filled here, so PassInput cannot be used before this call.
    BindWidgets(*this);
    PassInput->SetMasked(true);
}

void UIGiveWnd::OnShow() {
    // A closed window is kept hidden and shown again, so the tween is set back to its start each
    // time before it plays.
    if (const Ref<ScaleTween> tween = GetNode().Get<ScaleTween>()) {
        tween->Restart();
        tween->PlayForward();
    }
}

// A second password is never left behind in a hidden window.
void UIGiveWnd::OnHide() {
    PassInput->SetText("");
}

void UIGiveWnd::SetSelcetdItem(const BagItemConfig& itemConfig) {
    SelectedItem = itemConfig;
    // The open panel shows the amount and rule of the previous item, so it closes until a receiver
    // is chosen again.
    ChoosePanel->SetActive(false);
    PassInput->SetText("");
}

// A row of the full friend list hides the search result and arranges the grid; a friend found by
// id does neither; the player found by the server keeps the result open and only arranges.
void UIGiveWnd::ChooseReceiver(const UIGiveFriendElement& row, bool hideSearchResult, bool arrange) {
    ChoosePanel->SetActive(true);
    if (hideSearchResult)
        yyPanel->SetActive(false);
    PriceLabel->SetText(ToText(SelectedItem.itemNum));
    const tagFishItemGives* rule =
        Find(FishConfig::Instance().m_FishItemGives.GivesConfig, SelectedItem.itemInfo.ItemID);
    // The rule is copied and kept for the plus and minus buttons and the checks. It stays empty
    // for an item without one.
    give = rule ? std::optional(*rule) : std::nullopt;
    // Rule() reads the field set just above, so the order matters; a Min of 10 starts the amount
    // at 10.
    NumInput->SetText(std::to_string(Rule().Min));
    IconSprite->SetSprite(SelectedItem.itemInfo.ItemIcon);
    NameLabel->SetText(SelectedItem.itemInfo.ItemName);
    if (arrange)
        m_Grid->Get<Grid>()->ArrangeLater();
    GameID = row.GameID;
}

void UIGiveWnd::OnReset() {
    NameInput->SetText("");
    UpdateFriendData();
}

void UIGiveWnd::OnCancel() {
    if (ChoosePanel->IsActive())
        ChoosePanel->SetActive(false);
    PassInput->SetText("");
}

// Closes the two inner panels and leaves the window itself open.
void UIGiveWnd::Hide() {
    yyPanel->SetActive(false);
    ChoosePanel->SetActive(false);
}
