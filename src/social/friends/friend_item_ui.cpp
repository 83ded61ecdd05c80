/*
 * Fills the rows of the friend list and of the friend requests, each a copy of a template row
 * whose parts are found by their child index. Both kinds share CopyTemplate for the common parts
 * and then wire their own buttons in Init. A friend's row holds its own RelationRole and shows it
 * at the end of Init, while a request's row stays unfilled until ShowApplayInfo. Presses lead on
 * to the name card, the chat, a gift, a deletion or an answer to the request.
 */
#include "social/friends/friend_item_ui.h"

#include "base/text.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/overlay/ui_common_hint_wnd.h"
#include "core/string_table.h"
#include "player/avatars/header_manager.h"
#include "player/player_role.h"
#include "player_data/chat/role_char.h"
#include "player_data/friends/role_relation.h"
#include "player_data/gifts/role_giff.h"
#include "social/chat/send_msg_wnd_ui.h"
#include "social/friends/name_card.h"
#include "ui/controls/button.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr std::string_view GivenToday = "Send_Gift_Btn1";

// The row itself must exist; a missing child gives an empty Ref, which the code that fills the row
// checks for.
template <class T>
Ref<T> ChildWidget(const Ref<Node>& row, int index) {
    const Ref<Node> child = row->Child(index);
    return child ? child->Get<T>() : Ref<T>();
}

// The face is the first child of the head node, one level deeper than the other parts.
Ref<Sprite> FaceOf(const Ref<Node>& row, int headIndex) {
    const Ref<Node> head = row->Child(headIndex);
    return head ? ChildWidget<Sprite>(head, 0) : Ref<Sprite>();
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

}  // namespace

// The copy goes beside the template, under the same parent, and is switched on whatever the
// template's own state. The places are positions among the row's children, so reordering the
// layout without changing these constants would put texts into the wrong labels. False means that
// no copy was made, and Init then leaves the row alone.
bool FriendRowBase::CopyTemplate(const Ref<Node>& templateRow, Places places) {
    if (!templateRow)
        return false;
    m_BaseWndObject = templateRow->Clone(Ref<Node>(templateRow->Parent()));
    m_BaseWndObject->SetActive(true);
    const Ref<Node>& row = m_BaseWndObject;
    m_NickName = ChildWidget<Label>(row, places.NickName);
    m_Level = ChildWidget<Label>(row, places.Level);
    m_IPAddress = ChildWidget<Label>(row, places.IPAddress);
    m_GenderSprite = ChildWidget<Sprite>(row, places.Gender);
    m_FaceTexture = FaceOf(row, places.Head);
    m_VipIcon = ChildWidget<Sprite>(row, places.Vip);
    return true;
}

// Level 0 only hides the badge, and no sprite is looked up for it.
void FriendRowBase::ShowVip(u8 level) {
    if (!m_VipIcon)
        return;
    m_VipIcon->GetNode().SetActive(level > 0);
    if (level > 0)
        m_VipIcon->SetSprite(GlobalHallUIMgr::VipBadge(level, "Vip_Icon_0{0}"));
}

// The row keeps its own record, so a later change in the relations does not show in it by itself.
FriendItemUI::FriendItemUI(u8 /*mode*/, u32 playerId, RelationRole role)
    : m_FriendItemInfo(std::move(role)), m_PlayerID(playerId) {}

void FriendItemUI::Init(const Ref<Node>& templateRow) {
    if (!CopyTemplate(templateRow, {NickNameChild, LevelChild, IPAddressChild, GenderChild, HeadChild, VipChild}))
        return;
    const Ref<Node>& row = m_BaseWndObject;
    m_OnLineLast = ChildWidget<Label>(row, OnLineChild);
    m_NewMsgObj = row->Child(NewMsgChild);
    m_UIPresentBtn = row->Child(GiftChild);
    OnClick(row->Child(HeadChild), [this] { NameCard::OpenFor(CardsParentUIType::Friend_Head, m_PlayerID, false); });
    OnClick(row->Child(ChatChild), [this] { OnChat(); });
    ::OnClick(this, m_UIPresentBtn, {}, m_Gift.Press(), [this] { OnGift(); });
    OnClick(row->Child(DeleteChild), [this] { OnDelete(); });
    ShowFriend();
}

void FriendItemUI::ShowFriend() {
    const RelationRole& role = m_FriendItemInfo;
    ShowHead(role.GetUserID(), role.GetFaceID());
    SetText(m_NickName, role.GetNickName());
    SetText(m_Level, ToText(role.GetLevel()));
    SetText(m_OnLineLast, StringTable::GetString(role.IsOnline() ? "publictext33" : "publictext34"));
    // Being offline comes before gender: a woman who is offline gets "offline", not "female".
    if (m_GenderSprite)
        m_GenderSprite->SetSprite(!role.IsOnline() ? "offline" : role.GetGender() ? "female" : "male");
    SetText(m_IPAddress, role.GetIPAddress());
    ShowVip(role.GetVipLevel());
    // Null is treated as no gift sent, and the button stays as it is. Once a gift to this friend
    // is on record, the button gets the given sprite and can no longer be pressed.
    const RoleGiff::SentCounts* sent = PlayerRole::Instance().GiffManager().GetNowDaySendGiffInfo();
    if (sent && sent->contains(role.GetUserID()) && m_UIPresentBtn) {
        if (const Ref<Button> gift = m_UIPresentBtn->Get<Button>()) {
            gift->SetSprites({std::string(GivenToday), {}, {}, std::string(GivenToday)});
            gift->SetAvailable(false);
        }
    }
    const RoleChar::LatestMessages* waiting = PlayerRole::Instance().RoleChar().GetCharList();
    if (waiting && waiting->contains(role.GetUserID())) {
        m_bNewMsg = true;
        if (m_NewMsgObj)
            m_NewMsgObj->SetActive(true);
    }
}

// The chat opens with this friend chosen, so that the button does something when the chat is not open yet.
void FriendItemUI::OnChat() {
    SendMsgWndUI::OpenFor(m_PlayerID);
    // The row's mark goes out on the press itself, without waiting for the chat to fetch the
    // messages.
    m_bNewMsg = false;
    if (m_NewMsgObj)
        m_NewMsgObj->SetActive(false);
}

void FriendItemUI::OnGift() {
    m_Gift.Send(m_PlayerID);
}

void FriendItemUI::OnDelete() {
    // Nothing is deleted until the question is confirmed. The callback takes the id by value and
    // not the row, since it is tied to no owner and the row may be gone by the time the player
    // answers.
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint(
        "", StringTable::Fill("Del_Friend_Tips", m_FriendItemInfo.GetNickName()),
        {.Clicked = {Forever(), [id = m_PlayerID] { PlayerRole::Instance().RelationManager().DelRelation(id); }}}, {});
}

// The presses read m_ID and m_UserID only when they happen, so they can be wired before
// ShowApplayInfo supplies the values. Accept and refuse share one m_Answer, as a request has a
// single answer.
void ApplyItemUI::Init(const Ref<Node>& templateRow) {
    if (!CopyTemplate(templateRow, {NickNameChild, LevelChild, IPAddressChild, GenderChild, HeadChild, VipChild}))
        return;
    const Ref<Node>& row = m_BaseWndObject;
    m_Message = ChildWidget<Label>(row, MessageChild);
    OnClick(row->Child(HeadChild), [this] { NameCard::OpenFor(CardsParentUIType::Other_Head, m_UserID, false); });
    ::OnClick(this, row->Child(AcceptChild), {}, m_Answer.Press(), [this] { m_Answer.Send(m_ID, true); });
    ::OnClick(this, row->Child(RefuseChild), {}, m_Answer.Press(), [this] { m_Answer.Send(m_ID, false); });
}

void ApplyItemUI::ShowApplayInfo(const tagRelationRequest& info) {
    // Two different ids: the answer names the request, while the name card opens for the person
    // who sent it.
    m_ID = info.ID;
    m_UserID = info.SrcUserID;
    ShowHead(info.SrcUserID, info.SrcFaceID);
    SetText(m_NickName, info.SrcNickName);
    SetText(m_IPAddress, info.SrcIPAddress);
    SetText(m_Level, ToText(info.SrcLevel));
    if (m_GenderSprite)
        m_GenderSprite->SetSprite(info.SrcGender ? "female" : "male");
    SetText(m_Message, std::string(MessagePrefix) + std::string(info.MessageInfo));
    // The request carries the sender's VIP level, which the badge shows as on a friend's row.
    ShowVip(info.SrcVipLevel);
}
