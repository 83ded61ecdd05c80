/*
 * Sets the bag window up: it finds the widgets, ties buttons and inputs to their methods, makes
 * the first cells and fills them. DeclaredWidgets is the one table for both jobs, pairing node
 * paths with fields and with click methods. Entries that name m_Acting share one guard, so a
 * request that waits through one of them holds the others back too. OnCreate depends on its order,
 * as binding has to come before anything that touches a widget. OnShow then replays the opening
 * movement and lays the grid out again.
 */
#include "shop/bag/ui_bag_wnd.h"

#include "core/windows/windows_manager.h"
#include "net/protocol/commands/forge.h"
#include "net/protocol/commands/item.h"
#include "net/protocol/commands/shop.h"
#include "player/player_role.h"
#include "player_data/friends/role_relation.h"
#include "player_data/items/role_item.h"
#include "shop/bag/ui_bag_item_element.h"
#include "ui/controls/text_input.h"
#include "ui/pointer/hit_area.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// Enough to fill the view of an empty bag, so that its grid does not jump as the first items arrive.
constexpr std::size_t CellsMadeAhead = 11;

}  // namespace

REGISTER_WINDOW(UIBagWnd);

// Runs through the steps that later calls rely on: widgets, listeners, spare cells, an empty
// choice, and last the fill from the player's stacks.
void UIBagWnd::OnCreate() {
    Instance = this;
    mTween = GetNode().Get<PositionTween>();
    UIRegistrationEvent(UIEvent::UpdateBagData, [this] { UpdateRecovery(); });
    WindowsManager::Instance().SetCommonWindow(WindowPath);
    // WireButtons, MakeCell and the panel calls below all use references that this fills, so it
    // must stay ahead of them.
    BindWidgets(*this);
    WireButtons();

    RoleItem& items = PlayerRole::Instance().ItemManager();
    const RoleItem::Stacks* stacks = items.GetAllItemMap();
    if (!stacks)
        stacks = items.GetAllItemMap();
    if (stacks) {
        BagHide(stacks->empty());
        // With 3 stacks this gives 11 cells, with 40 it gives 40. UpdateBagData can still make
        // more, and it hides those it does not need.
        const std::size_t cells = std::max(CellsMadeAhead, stacks->size());
        while (ItemList.size() < cells)
            MakeCell();
    }

    // UpdateBagData returns at once while this panel is inactive, so the panel has to be on before
    // the call at the end.
    BagPanel->SetActive(true);
    Repositeion();
    // Starts without a choice; UpdateBagData then finds no earlier item to restore and takes the
    // first filled cell.
    OnClickBagItem(std::nullopt);
    PlayerRole::Instance().RelationManager().GetFriendMap();
    HornPanel->SetActive(false);
    UpdateBagData();
}

void UIBagWnd::OnShow() {
    // The window's node may carry no tween, in which case it simply appears. Otherwise the restart
    // makes the movement run from its beginning at each showing.
    if (mTween) {
        mTween->Restart();
        mTween->PlayForward();
    }
    Repositeion();
}

// A path can stand in the table twice, once to fill a field and once to attach a click, as
// "Bag/info/Give" does. A node renamed or moved in the window's layout needs its path changed in
// every entry that uses it. Entries for closing a panel or stepping a count leave the guard out,
// so they go on working while a request waits.
std::span<const WidgetField<UIBagWnd>> UIBagWnd::DeclaredWidgets() {
    static constexpr WidgetField<UIBagWnd> widgets[]{
        // Paths start at the window's own node and name each level down to the widget, so
        // "ChoosePanel/BtnConfirm" is a child of the sell panel.
        WidgetAt<&UIBagWnd::BagPanel>("Bag"), WidgetAt<&UIBagWnd::PropBuyPanel>("PropBuy"),
        WidgetAt<&UIBagWnd::ChoosePanel>("ChoosePanel"), WidgetAt<&UIBagWnd::BtnConfirm>("ChoosePanel/BtnConfirm"),
        WidgetAt<&UIBagWnd::BtnCancel>("ChoosePanel/BtnCancel"), WidgetAt<&UIBagWnd::BtnAdd>("ChoosePanel/BtnAdd"),
        WidgetAt<&UIBagWnd::BtnReduce>("ChoosePanel/BtnReduce"),
        WidgetAt<&UIBagWnd::NameLabel>("ChoosePanel/Sprite/NameLabel"),
        WidgetAt<&UIBagWnd::SellNumInput>("ChoosePanel/NumInput"),
        WidgetAt<&UIBagWnd::SellPriceLabel>("ChoosePanel/Sprite/PriceLabel"),
        WidgetAt<&UIBagWnd::IconSprite>("ChoosePanel/Sprite/IconSprite"),
        WidgetAt<&UIBagWnd::Fragment>("ChoosePanel/Sprite/fragment"),
        WidgetAt<&UIBagWnd::BagToggle>("Button/BagToggle"), WidgetAt<&UIBagWnd::BuyToggle>("Button/BuyToggle"),
        WidgetAt<&UIBagWnd::ItemObj>("Scroll View/Item"), WidgetAt<&UIBagWnd::ItemGrid>("Scroll View/Grid"),
        WidgetAt<&UIBagWnd::m_ScrollView>("Scroll View"), WidgetAt<&UIBagWnd::GiveBtn>("Bag/info/Give"),
        WidgetAt<&UIBagWnd::RecoveryBtn>("Bag/info/Recovery"), WidgetAt<&UIBagWnd::ComposeBtn>("Bag/info/Compose"),
        WidgetAt<&UIBagWnd::UseBtn>("Bag/info/Use"), WidgetAt<&UIBagWnd::SellPanel>("Bag/info/Sell"),
        WidgetAt<&UIBagWnd::SellBtn>("Bag/info/SellBtn"),
        WidgetAt<&UIBagWnd::SellPriceLabelOut>("Bag/info/Sell/SellPriceLabel"),
        WidgetAt<&UIBagWnd::SelectedIconSprite>("Bg/Icon/Sprite"),
        WidgetAt<&UIBagWnd::SelectedFragment>("Bg/Icon/fragment"), WidgetAt<&UIBagWnd::TfInfo>("Bag/info"),
        WidgetAt<&UIBagWnd::BtnGrid>("Bag/info/BtnGrid"),
        WidgetAt<&UIBagWnd::SelectedNumLabel>("Bag/info/Have/NumLabel"),
        WidgetAt<&UIBagWnd::SelectedNameLabel>("Bg/NameLabel"), WidgetAt<&UIBagWnd::SelectedDesLabel>("Bg/DesText"),
        WidgetAt<&UIBagWnd::NumInput>("PropBuy/Button/NumInput"),
        WidgetAt<&UIBagWnd::AddBtn>("PropBuy/Button/NumInput/AddBtn"),
        WidgetAt<&UIBagWnd::SureBtn>("PropBuy/Button/Sure"),
        WidgetAt<&UIBagWnd::ReduceBtn>("PropBuy/Button/NumInput/ReduceBtn"),
        WidgetAt<&UIBagWnd::PriceSprite>("PropBuy/Button/PriceSprite"),
        WidgetAt<&UIBagWnd::PriceTotalLabel>("PropBuy/Button/PriceSprite/PriceTotalLabel"),
        WidgetAt<&UIBagWnd::PriceLabel>("PropBuy/Button/PriceSprite/PriceLabel"),
        WidgetAt<&UIBagWnd::PriceSpriteMini>("PropBuy/Button/PriceSprite/PriceSpriteMini"),
        WidgetAt<&UIBagWnd::BagNoItem>("Bag/NoneItem"), WidgetAt<&UIBagWnd::Bagbg>("Bag/Bg"),
        WidgetAt<&UIBagWnd::HornPanel>("HornPanel"), WidgetAt<&UIBagWnd::HornInput>("HornPanel/message/input"),
        WidgetAt<&UIBagWnd::HornCloseBtn>("HornPanel/close"), WidgetAt<&UIBagWnd::HornUseBtn>("HornPanel/use"),
        ClickAt<&UIBagWnd::OnGive, &UIBagWnd::m_Acting>("Bag/info/Give"),
        SendsAt<&UIBagWnd::OnUse, &UIBagWnd::m_Acting>("Bag/info/Use", UntilAnswer<LC_Cmd_OnUseItem>().WithWait()),
        // No answer tells the sender that the line went: the guard holds for its settling time only.
        SendsAt<&UIBagWnd::OnHornUse, &UIBagWnd::m_Acting>("HornPanel/use", ForSettleTime()),
        ClickAt<&UIBagWnd::OnHornClose>("HornPanel/close"),
        SendsAt<&UIBagWnd::OnRecovery, &UIBagWnd::m_Acting>("Bag/info/Recovery", UntilAnswer<LC_Cmd_DeCompose>()),
        SendsAt<&UIBagWnd::OnCompose, &UIBagWnd::m_Acting>("Bag/info/Compose", UntilAnswer<LC_Cmd_Compose>()),
        ClickAt<&UIBagWnd::OnSell, &UIBagWnd::m_Acting>("Bag/info/SellBtn"),
        ClickAt<&UIBagWnd::OnSellCancel>("ChoosePanel/BtnCancel"), ClickAt<&UIBagWnd::OnSellAdd>("ChoosePanel/BtnAdd"),
        ClickAt<&UIBagWnd::OnSellReduce>("ChoosePanel/BtnReduce"),
        SendsAt<&UIBagWnd::OnSellConfirm, &UIBagWnd::m_Acting>("ChoosePanel/BtnConfirm",
                                                               UntilAnswer<LC_Cmd_ShopItemResult>()),
        RepeatsAt<&UIBagWnd::ShowBagTab>("Button/BagToggle", "a query that changes nothing"),
        ClickAt<&UIBagWnd::ShowShopTab>("Button/BuyToggle"),
        ClickAt<&UIBagWnd::OnAddPack>("PropBuy/Button/NumInput/AddBtn"),
        ClickAt<&UIBagWnd::OnReducePack>("PropBuy/Button/NumInput/ReduceBtn"),
        SendsAt<&UIBagWnd::OnBuy, &UIBagWnd::m_Acting>("PropBuy/Button/Sure", UntilAnswer<LC_Cmd_ShopItemResult>()),
        ClickAt<&UIBagWnd::OpenItemTip>("Bg/Icon/Sprite"),  // The chosen item's picture opens its tip.
    };
    // The table is static, so the span stays valid after the return.
    return widgets;
}

// Adds what the table does not express: listeners on the text inputs, and a hit area. Called once,
// from OnCreate, because a second call would add the listeners again.
void UIBagWnd::WireButtons() {
    // This also fires when SetSellCount writes the input itself; OnSellCountChanged tells the two
    // apart by m_WritingSellCount.
    SellNumInput->Changed.Add(this, [this] { OnSellCountChanged(); });
    // The shop's amount is followed both while it is typed and when it is submitted, by separate
    // methods.
    NumInput->Submitted.Add(this, [this] { OnAmountSubmitted(); });
    NumInput->Changed.Add(this, [this] { OnAmountTyped(); });
    // The picture gets a hit area unless it has one, for the press that the table leads to
    // OpenItemTip.
    SelectedIconSprite->GetNode().GetOrAdd<HitArea>();
}
