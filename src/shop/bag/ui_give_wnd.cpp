#include "shop/bag/ui_give_wnd.h"

#include "base/containers.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/overlay/ui_common_hint_wnd.h"
#include "core/windows/windows_manager.h"
#include "engine/scene/bindings.h"
#include "player/avatars/header_manager.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/roles/query_role.h"
#include "player/roles/role_me.h"
#include "player_data/friends/role_query.h"
#include "player_data/friends/role_relation.h"
#include "player_data/items/role_item.h"
#include "shop/bag/ui_bag_wnd.h"
#include "ui/controls/text_input.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// A game id has more digits than this.
constexpr std::size_t ShortestGameId = 6;
// From these nobility points on, the give conditions are the server's alone.
constexpr u32 NobilityWithoutChecks = 20000;
constexpr u32 SuperCallItem = 914;

void Hint(const std::string& text) {
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint(text);
}

}  // namespace

REGISTER_SCRIPT(UIGiveFriendElement);
REGISTER_WINDOW(UIGiveWnd);

void UIGiveFriendElement::Bind(Bindings& bindings) {
    BIND_FIELD(HeadTexture);
    BIND_FIELD(NameLabel);
    BIND_FIELD(GiveBtn);
}

void UIGiveFriendElement::SetHead(u32 faceID, u32 userid) {
    UserID = userid;
    if (faceID < GlobalHallUIMgr::BuiltInHeads)
        return HeadTexture->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(faceID, userid));
    HeadTexture->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(0, 0));
    if (const TexturePtr cached =
            HeaderManager::Instance().GetPlayerHeader(userid, faceID, HeaderOptType::HEADER_GIVE, userid))
        SetHeader(cached);
}

void UIGiveFriendElement::SetHeader(const TexturePtr& tex) {
    HeadTexture->SetPicture(tex ? Picture(tex) : GlobalHallUIMgr::Instance().GetFaceTexture(0, 0));
}

void UIGiveFriendElement::SetName(std::string_view name) {
    NameLabel->SetText(name);
}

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
    };
    return widgets;
}

void UIGiveWnd::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    PassInput->SetMasked(true);

    OnClick("CloseBtn", [] { WindowsManager::Instance().Close<UIGiveWnd>(); });
    OnClick("SearchBtn", [this] { OnSearch(); });
    OnClick("ResetBtn", [this] { OnReset(); });
    OnClick("ChoosePanel/BtnCancel", [this] { OnCancel(); });
    OnClick("ChoosePanel/BtnConfirm", [this] { OnConfirm(); });
    OnClick("ChoosePanel/BtnAdd", [this] { OnAdd(); });
    OnClick("ChoosePanel/BtnReduce", [this] { OnReduce(); });
}

void UIGiveWnd::OnShow() {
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
    ChoosePanel->SetActive(false);
    PassInput->SetText("");
}

Ref<UIGiveFriendElement> UIGiveWnd::MakeRow(u32 faceId, u32 userId, const std::string& name, u32 gameId) {
    const Ref<Node> node = m_Item->Clone(m_Grid);
    node->SetActive(true);
    node->SetScale(1);
    const Ref<UIGiveFriendElement> row = node->Get<UIGiveFriendElement>();
    row->SetHead(faceId, userId);
    row->SetName(name);
    row->GameID = gameId;
    FriendList.push_back(row);
    return row;
}

void UIGiveWnd::UpdateFriendData() {
    const RoleRelation::Roles* friends = PlayerRole::Instance().RelationManager().GetFriendMap();
    if (!friends || friends->empty()) {
        m_NoneItem->SetActive(true);
        return;
    }
    m_NoneItem->SetActive(false);
    ClearGrid();
    for (const auto& [userId, role] : *friends) {
        const Ref<UIGiveFriendElement> row =
            MakeRow(role.GetFaceID(), role.GetUserID(), role.GetNickName(), role.GetGameID());
        OnClick(row->GiveBtn, [this, row] { ChooseReceiver(*row, true, true); });
    }
    m_Grid->Get<Grid>()->ArrangeLater();
}

void UIGiveWnd::ClearGrid() {
    for (const Ref<UIGiveFriendElement>& row : FriendList) {
        if (row)
            row->GetNode().Destroy();
    }
    FriendList.clear();
}

void UIGiveWnd::OnSearch() {
    const std::string typed = NameInput->Text();
    if (Utf16Length(typed) < ShortestGameId)
        return ShowKeyTip("Treasurebowl_InputId", 1.5f);
    m_SearchedID = Parse<u32>(typed).value_or(0);
    if (m_SearchedID == 0)
        return ShowKeyTip("Treasurebowl_InputId2", 1.5f);
    OnSearchFriend(m_SearchedID);
}

void UIGiveWnd::OnSearchFriend(u32 id) {
    RoleQuery& query = PlayerRole::Instance().QueryManager();
    const RoleRelation::Roles* friends = PlayerRole::Instance().RelationManager().GetFriendMap();
    if (!friends || friends->empty()) {
        query.QueryUserByGameID(id, RoleQuery::ForSearch, false);
        m_NoneItem->SetActive(true);
        return;
    }
    m_NoneItem->SetActive(false);
    ClearGrid();
    for (const auto& [userId, role] : *friends) {
        if (role.GetGameID() != id)
            continue;
        const Ref<UIGiveFriendElement> row = MakeRow(role.GetFaceID(), role.GetUserID(), role.GetNickName(), id);
        m_Grid->Get<Grid>()->ArrangeLater();
        OnClick(row->GiveBtn, [this, row] { ChooseReceiver(*row, false, false); });
        return;
    }
    query.QueryUserByGameID(id, RoleQuery::ForSearch, false);
}

void UIGiveWnd::YYPanel(const QueryRole& pRole) {
    yyPanel->SetActive(true);
    yyitem->SetHead(pRole.GetFaceID(), pRole.GetUserID());
    yyitem->SetName(pRole.GetNickName());
    yyitem->GameID = pRole.GetGameID();
    OnClick(yyitem->GiveBtn, [this] { ChooseReceiver(*yyitem, false, true); });
    OnClick(yyColse, [this] {
        yyPanel->SetActive(false);
        NameInput->SetText("");
        UpdateFriendData();
    });
}

void UIGiveWnd::SetHeader(const TexturePtr& texture, u32 userid) {
    for (const Ref<UIGiveFriendElement>& row : FriendList) {
        if (row && row->UserID == userid)
            return row->SetHeader(texture);
    }
}

BagRules::GiveRule UIGiveWnd::Rule() const {
    return BagRules::GiveRuleOf(give ? &*give : nullptr);
}

void UIGiveWnd::ChooseReceiver(const UIGiveFriendElement& row, bool hideSearchResult, bool arrange) {
    ChoosePanel->SetActive(true);
    if (hideSearchResult)
        yyPanel->SetActive(false);
    PriceLabel->SetText(ToText(SelectedItem.itemNum, "N0"));
    const tagFishItemGives* rule =
        Find(FishConfig::Instance().m_FishItemGives.GivesConfig, SelectedItem.itemInfo.ItemID);
    give = rule ? std::optional(*rule) : std::nullopt;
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

void UIGiveWnd::OnAdd() {
    NumInput->SetText(BagRules::GiveUp(NumInput->Text(), Rule()).Amount);
}

void UIGiveWnd::OnReduce() {
    const BagRules::GiveStep step = BagRules::GiveDown(NumInput->Text(), Rule());
    NumInput->SetText(step.Amount);
    if (step.BelowMinimum)
        Hint(KeyText("VD_Buy2", Rule().Min));
}

void UIGiveWnd::OnCancel() {
    if (ChoosePanel->IsActive())
        ChoosePanel->SetActive(false);
    PassInput->SetText("");
}

void UIGiveWnd::OnConfirm() {
    if (PassInput->Text().empty())
        return ShowKeyTip("Bag07", 1);
    if (!UIBagWnd::Instance)
        return;
    const u32 onlyId = UIBagWnd::GetItemOnlyID(SelectedItem.itemInfo.ItemID);
    const auto typed = Parse<u32>(NumInput->Text());
    if (typed)
        NumInput->SetText(std::to_string(*typed));
    const u32 amount = typed.value_or(0);
    if (Me().GetNobilityPoint() < NobilityWithoutChecks && !SengConditions(Me(), amount))
        return;
    PlayerRole::Instance().ItemManager().OnAcceptItemByGameID(GameID, onlyId, amount, PassInput->Text());
    PassInput->SetText("");
}

u32 UIGiveWnd::GoldBulletAllowance() const {
    const tagVipOnce* vip = Find(FishConfig::Instance().m_VipConfig.VipMap, Me().GetVipLevel());
    return vip ? vip->CurrceyLevel.GoldBulletNum : 0;
}

bool UIGiveWnd::SengConditions(const RoleMe& Role, u32 num) {
    if (!IsNumInput())
        return false;
    const u32 itemId = SelectedItem.itemInfo.ItemID;
    const u32 allowance = GoldBulletAllowance();
    if (BagRules::IsGoldBullet(itemId) && BagRules::ExceedsGoldBullets(Role.GetGoldBulletNum(), num, allowance)) {
        ShowBulletTips(allowance);
        return false;
    }
    const u32 surplus = Rule().Surplus;
    if (BagRules::LeavesTooFew(SelectedItem.itemNum, num, surplus)) {
        ShowTip(KeyText("Bag10", surplus), 2);
        return false;
    }
    const tagSuperCallPorpConfig& superCall = FishConfig::Instance().m_SuperCallConfig;
    if (itemId == SuperCallItem && Role.GetVipLevel() < superCall.SendMinVip) {
        ShowTip(KeyText("Bag12", superCall.RecvMinVip), 2);
        return false;
    }
    return true;
}

bool UIGiveWnd::IsNumInput() {
    const BagRules::GiveAmountCheck check = BagRules::CheckGiveAmount(NumInput->Text(), Rule());
    if (check.Reset)
        NumInput->SetText(*check.Reset);
    if (!check.Passed())
        Hint(KeyText(check.HintKey, check.HintValue));
    return check.Passed();
}

void UIGiveWnd::ShowBulletTips(u32 gn) {
    Hint(KeyText("VD_Give", BagRules::GoldBulletsLeft(Me().GetGoldBulletNum(), gn)));
}

void UIGiveWnd::ShowNumber(u32 ItemID) {
    if (BagRules::IsGoldBullet(ItemID))
        ShowBulletTips(GoldBulletAllowance());
}

void UIGiveWnd::Hide() {
    yyPanel->SetActive(false);
    ChoosePanel->SetActive(false);
}
