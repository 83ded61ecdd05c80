/*
 * Opens a card window, records whose card it is and passes refreshes on to the methods that fill
 * it. OpenFor gives the windows manager a callback, which calls ShowNameCardsUI on the card. That
 * stores m_PlayerID, m_ParentType and m_bMysSelf before anything else, because the filling methods
 * choose their data source by them. Refreshes that take a user id ignore ids other than the card's
 * own.
 */
#include "social/friends/name_card.h"

#include "core/windows/windows_manager.h"
#include "player/player_role.h"
#include "player/role_table.h"
#include "player/roles/role_me.h"
#include "player/roles/table_role.h"
#include "player_data/friends/role_relation.h"
#include "social/friends/view_wnd_ui.h"
#include "social/widget_setters.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(NameCard);

using SocialWidgets::Activate;

// The table is static, so the returned span stays valid after the call. AddFriends is listed
// twice, once as a node to show or hide and once for its click.
std::span<const WidgetField<NameCard>> NameCard::DeclaredWidgets() {
    static constexpr WidgetField<NameCard> widgets[]{
        WidgetAt<&NameCard::mHeadTexture>("NameCardsUI/Avatar"),
        WidgetAt<&NameCard::m_VipBadge>("NameCardsUI/Avatar/Vip"),
        WidgetAt<&NameCard::mSing>("NameCardsUI/Sing"),
        WidgetAt<&NameCard::m_GoldLabel>("NameCardsUI/Info/Glod/Label"),
        WidgetAt<&NameCard::m_DiamondLabel>("NameCardsUI/Info/Diamond/Label"),
        WidgetAt<&NameCard::m_MedalLabel>("NameCardsUI/Info/Chaspoint/Label"),
        WidgetAt<&NameCard::m_RateLabel>("NameCardsUI/Info/Label"),
        WidgetAt<&NameCard::m_GameIdLabel>("NameCardsUI/gameid"),
        WidgetAt<&NameCard::m_NickNameLabel>("NameCardsUI/NaickName"),
        WidgetAt<&NameCard::m_LevelLabel>("NameCardsUI/Level"),
        WidgetAt<&NameCard::m_CharmLabel>("NameCardsUI/meili"),
        WidgetAt<&NameCard::m_AddressLabel>("NameCardsUI/IPaddress"),
        WidgetAt<&NameCard::m_GenderSprite>("NameCardsUI/Gender"),
        WidgetAt<&NameCard::m_AddFriendsButton>("NameCardsUI/AddFriends"),
        WidgetAt<&NameCard::m_Launcher>("NameCardsUI/Launcher"),
        WidgetAt<&NameCard::clone>("NameCardsUI/Scroll View/Clone"),
        WidgetAt<&NameCard::grid>("NameCardsUI/Scroll View/Grid"),
        WidgetAt<&NameCard::m_Title>("Bg/title"),
        ClickAt<&NameCard::OnAddFriends>("NameCardsUI/AddFriends"),
        ClickAt<&NameCard::OnCloseUI>("CloseBtn"),
    };
    return widgets;
}

// The details are captured by value, so the callback doesn't depend on the caller's record still
// existing when it runs.
void NameCard::OpenFor(const tagQueryDetailRoleInfo& info) {
    WindowsManager::Instance().Open<NameCard>(Forever(), [info](NameCard& card) { card.ShowNameCardsUI(info); });
}

void NameCard::OpenFor(CardsParentUIType parent, u32 playerId, bool myself) {
    WindowsManager::Instance().Open<NameCard>(Forever(), [=](NameCard& card) {
        card.ShowNameCardsUI(parent, playerId, Picture(), myself, parent == CardsParentUIType::Friend_Head);
    });
}

void NameCard::OnCreate() {
    Instance = this;
    Prepare();
}

void NameCard::OnDestroy() {
    if (gunObj)
        gunObj->Destroy();
    // Cleared only while it still points to this card; if a newer card has taken Instance, closing
    // the old one must not drop it.
    if (Instance == this)
        Instance = {};
}

// Runs on creation and again on each show. Widgets have to be bound before any text is set, and
// m_PlayerID has to be current, as the table lookup and ShowHead use it. A player who isn't at the
// table leaves head and signature as they are.
void NameCard::Prepare() {
    BindWidgets(*this);
    if (const TableRole* role = PlayerRole::Instance().TableManager().GetTableRole(m_PlayerID)) {
        ShowHead(role->GetFaceID());
        if (mSing)
            mSing->SetText(SignatureOr(role->GetSignature()));
    }
}

void NameCard::ShowNameCardsUI(CardsParentUIType parent, u32 PlayerID, const Picture& /*tex*/, bool bMyself,
                               bool /*bFriends*/) {
    m_PlayerID = PlayerID;
    m_ParentType = parent;
    m_bMysSelf = bMyself;
    Prepare();
    // The player's own id wins over the flag: even if bMyself came in as false, the card turns
    // into the own one before UpdateCards picks rate and gifts.
    if (PlayerID == Me().GetUserID()) {
        m_bMysSelf = true;
        UpdateMySelfInfo();
    } else {
        UpdateOhterInfo();
    }
    UpdateCards();
    UpateCardsFriendBtnStatus();
}

void NameCard::OnAddFriends() {
    ApplyCodeWnd::OpenFor(m_PlayerID);
}

void NameCard::OnCloseUI() {
    WindowsManager::Instance().DestroyWindow(WindowPath);
}

// Only hides the button and never shows it again, so a card already open on a stranger keeps
// whatever state it had.
void NameCard::UpateCardsFriendBtnStatus() {
    if (m_ParentType == CardsParentUIType::Friend_Head || m_bMysSelf ||
        PlayerRole::Instance().RelationManager().IsExitesRelation(m_PlayerID))
        Activate(m_AddFriendsButton, false);
}

void NameCard::UpdateCardsInfoDel(u32 userID) {
    if (userID == m_PlayerID)
        OnCloseUI();
}

void NameCard::UpdateCardsInfoDate(u32 UserID) {
    if (UserID == m_PlayerID)
        UpdateOhterInfo();
}

void NameCard::UpdateOtherCardsInfoData() {
    if (!m_bMysSelf)
        UpdateCards();
}

void NameCard::SetHeader(u32 UserID, const Picture& tex) {
    // An empty picture falls back to built-in head 0.
    if (UserID == m_PlayerID && mHeadTexture)
        mHeadTexture->SetPicture(tex ? tex : BuiltInHead(0));
}
