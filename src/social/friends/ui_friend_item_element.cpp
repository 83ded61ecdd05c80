/*
 * Binds rows for friends and for received friend requests to their widgets and turns presses into
 * calls on the player's managers. A friend row is bound with Bind and then filled through its
 * setters, and its presses act on m_Role, doing nothing while that is empty. A request row gets
 * everything at once in Init and keeps a copy of the request for its presses. Both own their node
 * and destroy it in ShutDown.
 */
#include "social/friends/ui_friend_item_element.h"

#include "base/format.h"
#include "core/global_hall_ui_mgr.h"
#include "core/overlay/ui_common_hint_wnd.h"
#include "core/string_table.h"
#include "core/windows/widget_table.h"
#include "net/protocol/commands/relation_request.h"
#include "player/avatars/header_manager.h"
#include "player/player_role.h"
#include "player_data/friends/role_query.h"
#include "player_data/friends/role_relation.h"
#include "social/chat/send_msg_wnd_ui.h"
#include "social/friends/view_wnd_ui.h"
#include "social/widget_setters.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

Picture BuiltInHead(u32 faceId) {
    return GlobalHallUIMgr::Instance().GetFaceTexture(faceId < GlobalHallUIMgr::BuiltInHeads ? faceId : 0, 0);
}

// A built-in head at once, or the player's own picture from the avatar service, now if it holds it.
void ShowHead(Sprite& head, u32 playerId, u32 faceId, u32 extra) {
    if (faceId < GlobalHallUIMgr::BuiltInHeads)
        return head.SetPicture(BuiltInHead(faceId));
    // Shown until the player's picture is there, and so that a reused widget doesn't keep someone
    // else's head.
    head.SetPicture(BuiltInHead(0));
    if (const TexturePtr held =
            HeaderManager::Instance().GetPlayerHeader(playerId, faceId, HeaderOptType::HEADER_FRIEND, extra))
        head.SetPicture(Picture(held));
}

}  // namespace

// SendGoldBtn is the node that takes the press, while m_SendGoldBtn is bound to the Given look
// beneath it; mixing them up would hide the button itself. Head is listed both as the picture and
// as the button that opens the profile. The members of GiftRow need InheritedWidgetAt because they
// belong to the base class.
std::span<const WidgetField<UIFriendItemElement>> UIFriendItemElement::DeclaredWidgets() {
    static constexpr WidgetField<UIFriendItemElement> widgets[]{
        WidgetAt<&UIFriendItemElement::m_CoinLabel>("Coin"),
        WidgetAt<&UIFriendItemElement::m_NameLabel>("Name"),
        WidgetAt<&UIFriendItemElement::m_MessageBtn>("MessageBtn"),
        WidgetAt<&UIFriendItemElement::m_DeleteBtn>("DeleteBtn"),
        WidgetAt<&UIFriendItemElement::m_AddBtn>("AddBtn"),
        InheritedWidgetAt<UIFriendItemElement, &GiftRow::m_SendButton>("SendGoldBtn"),
        WidgetAt<&UIFriendItemElement::m_GiftLooks>("SendGoldBtn/Sprite"),
        InheritedWidgetAt<UIFriendItemElement, &GiftRow::m_SendGoldBtn>("SendGoldBtn/Sprite/Given"),
        InheritedWidgetAt<UIFriendItemElement, &GiftRow::m_SendNoGoldBtn>("SendGoldBtn/Sprite/Give"),
        WidgetAt<&UIFriendItemElement::m_VipSprite>("Vip"),
        WidgetAt<&UIFriendItemElement::m_HeadTexture>("Head"),
        WidgetAt<&UIFriendItemElement::m_Online>("Online"),
        WidgetAt<&UIFriendItemElement::m_Offline>("Offline"),
        SendsAt<&UIFriendItemElement::OpenProfile, &UIFriendItemElement::m_Cards>("Head", PlayerCards::Wait),
        ClickAt<&UIFriendItemElement::OpenChat>("MessageBtn"),
        ClickAt<&UIFriendItemElement::AskToDelete>("DeleteBtn"),
        ClickAt<&UIFriendItemElement::AskToBeFriends>("AddBtn"),
    };
    return widgets;
}

// The row must not be null, as it is dereferenced at once. The setters have no effect until this
// has run, since they skip widgets that aren't bound.
void UIFriendItemElement::Bind(Ref<Node> row) {
    m_BaseWndObject = row;
    BindWidgets(*this, *row);
}

void UIFriendItemElement::SetCoin(const std::string& text) {
    if (m_CoinLabel)
        m_CoinLabel->SetText(text);
}

void UIFriendItemElement::SetName(const std::string& text) {
    if (m_NameLabel)
        m_NameLabel->SetText(text);
}

void UIFriendItemElement::SetAddBtn(bool show) {
    if (m_AddBtn)
        m_AddBtn->SetActive(show);
}

void UIFriendItemElement::SetDeleteBtn(bool isShow) {
    if (m_DeleteBtn)
        m_DeleteBtn->SetActive(isShow);
    // Deleting and giving exclude each other: showing the delete button hides the gift's looks.
    // Only the looks' node is switched, so given or not yet, as set by CheckGift, is kept for when
    // it returns.
    SocialWidgets::Activate(m_GiftLooks, !isShow);
}

void UIFriendItemElement::SetOnline(bool online) {
    SocialWidgets::Activate(m_Online, online);
    SocialWidgets::Activate(m_Offline, !online);
}

void UIFriendItemElement::SetHead(u32 playerId, u32 faceID) {
    if (m_HeadTexture)
        ShowHead(*m_HeadTexture, playerId, faceID, 0);
}

// An empty picture is ignored, so a failed load leaves the head that SetHead put up.
void UIFriendItemElement::SetLoadHeader(const Picture& tex) {
    if (m_HeadTexture && tex)
        m_HeadTexture->SetPicture(tex);
}

void UIFriendItemElement::OpenProfile() {
    if (m_Role)
        PlayerCards::Open(*m_Role);
}

void UIFriendItemElement::OpenChat() {
    if (m_Role)
        SendMsgWndUI::OpenFor(*m_Role);
}

// Asks before deleting. The relation is looked up first because the question names the friend; if
// it is already gone, nothing is asked.
void UIFriendItemElement::AskToDelete() {
    if (!m_Role)
        return;
    const RelationRole* role = PlayerRole::Instance().RelationManager().QueryRelationRole(*m_Role);
    if (!role)
        return;
    // The id is copied into the callback, which doesn't touch the row: the friend list may be
    // rebuilt while the question is open, and the confirmed friend must still be the one asked
    // about.
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint(
        "", StringTable::Fill("Del_Friend_Tips", role->GetNickName()),
        {.Clicked = {Forever(), [id = *m_Role] { PlayerRole::Instance().RelationManager().DelRelation(id); }}}, {});
}

void UIFriendItemElement::AskToBeFriends() {
    if (m_Role)
        ApplyCodeWnd::OpenFor(*m_Role);
}

void UIFriendItemElement::ShutDown() {
    if (m_BaseWndObject)
        m_BaseWndObject->Destroy();
    m_BaseWndObject = {};
}

// Accept and refuse share one guard and wait for the same command, so pressing one right after the
// other sends a single answer.
std::span<const WidgetField<UIApplyItemElement>> UIApplyItemElement::DeclaredWidgets() {
    static constexpr WidgetField<UIApplyItemElement> widgets[]{
        WidgetAt<&UIApplyItemElement::m_NameLabel>("Name"),
        WidgetAt<&UIApplyItemElement::m_MessageLabel>("Message"),
        WidgetAt<&UIApplyItemElement::m_LevelLabel>("Level"),
        WidgetAt<&UIApplyItemElement::m_genderSprite>("Gender"),
        WidgetAt<&UIApplyItemElement::m_HeadTexture>("Head"),
        WidgetAt<&UIApplyItemElement::m_AddBtn>("AddBtn"),
        WidgetAt<&UIApplyItemElement::m_RefuseBtn>("RefuseBtn"),
        SendsAt<&UIApplyItemElement::OpenProfile, &UIApplyItemElement::m_Cards>("Head", PlayerCards::Wait),
        SendsAt<&UIApplyItemElement::Accept, &UIApplyItemElement::m_Answering>(
            "AddBtn", UntilAnswer<LC_Cmd_HandleRelationRequest>()),
        SendsAt<&UIApplyItemElement::Refuse, &UIApplyItemElement::m_Answering>(
            "RefuseBtn", UntilAnswer<LC_Cmd_HandleRelationRequest>()),
    };
    return widgets;
}

// Keeps a pointer to answer, which therefore has to outlive the row. The request is copied, so
// info may go once this returns.
void UIApplyItemElement::Init(Ref<Node> row, const tagRelationRequest& info, RequestAnswer& answer) {
    m_BaseWndObject = row;
    m_info = info;
    m_Answer = &answer;
    // Set before BindWidgets, because the table ties both answer buttons to this guard.
    m_Answering = &answer.Guard();
    BindWidgets(*this, *row);
    if (m_MessageLabel)
        m_MessageLabel->SetText(info.MessageInfo);
    if (m_NameLabel)
        m_NameLabel->SetText(info.SrcNickName);
    if (m_LevelLabel)
        m_LevelLabel->SetText(Format("Lv.{0}", info.SrcLevel));
    if (m_genderSprite)
        m_genderSprite->SetSprite(info.SrcGender ? "female" : "male");
    if (m_HeadTexture)
        ShowHead(*m_HeadTexture, info.SrcUserID, info.SrcFaceID, 2);
}

void UIApplyItemElement::OpenProfile() {
    // The profile is opened by the sender's user id, whereas Accept and Refuse use the request's
    // own ID; the two are not interchangeable.
    PlayerCards::Open(m_info.SrcUserID);
}

void UIApplyItemElement::Accept() {
    if (m_Answer)
        m_Answer->Send(m_info.ID, true);
}

void UIApplyItemElement::Refuse() {
    if (m_Answer)
        m_Answer->Send(m_info.ID, false);
}

// Takes an empty picture as well, unlike SetLoadHeader on the friend row.
void UIApplyItemElement::SetHeader(const Picture& tex) {
    if (m_HeadTexture)
        m_HeadTexture->SetPicture(tex);
}

void UIApplyItemElement::ShutDown() {
    if (m_BaseWndObject)
        m_BaseWndObject->Destroy();
    // Dropping the reference keeps a repeated call from destroying the node twice.
    m_BaseWndObject = {};
}
