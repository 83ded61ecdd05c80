// The card of another player that a seat opens: who sits there, and the button that asks them to be a friend.
#include "base/format.h"
#include "config/settings/battle_settings.h"
#include "core/string_table.h"
#include "net/protocol/commands/relation_request.h"
#include "player/player_role.h"
#include "player/role_table.h"
#include "player_data/friends/role_relation_request.h"
#include "scene/cannon/launcher.h"
#include "scene/cannon/seat_panel.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr u8 FriendRelation = 1;

TableRole* RoleAt(ClientSeatId seat) {
    return PlayerRole::Instance().TableManager().GetTableRole(seat);
}

}  // namespace

void SeatPanel::OnClickLaunch() {
    const bool opening = !m_Information->IsActive();
    SetInformationState(opening);
    if (opening)
        ShowInformation();
}

void SeatPanel::SetInformationState(bool state) {
    if (m_Information)
        m_Information->SetActive(state);
    m_Collider->SetActive(state);
    // The card lies where the player's chat bubble stands: while it is open the bubble stands on its far edge.
    const Ref<Node> card = m_Information;
    const Ref<Sprite> plate = card && card->ChildCount() > 0 ? card->Child(0)->Get<Sprite>() : nullptr;
    if (!m_Chats || !plate)
        return;
    const f32 farEdge = card->Position().y + plate->Height() / 2;
    m_Chats->SetPosition(state ? Vec3(m_ChatsAt.x, farEdge, m_ChatsAt.z) : m_ChatsAt);
}

std::optional<Rect> SeatPanel::OpenCard() const {
    const Ref<Node> card = m_Information;
    const Ref<Sprite> plate = card && card->ChildCount() > 0 ? card->Child(0)->Get<Sprite>() : nullptr;
    if (!plate || !card->IsActiveInTree())
        return std::nullopt;
    return plate->WorldRect();
}

void SeatPanel::ShowInformation() {
    const TableRole* role = RoleAt(m_Seat);
    if (!role)
        return;
    m_CardName->SetText(role->GetNickName());
    m_CardLevel->SetText(StringTable::Fill("NameCardText3", role->GetGameID()));
    m_CardRate->SetText(StringTable::Fill("publictext46", AtOr(BulletSetting::BulletRate, role->GetRateIndex())));
    const std::string badge = Format("vip{0}", role->GetVipLevel());
    const bool isVip = role->GetVipLevel() != 0 && Pictures::TryFind(badge);
    m_CardVip->GetNode().SetActive(isVip);
    if (isVip)
        m_CardVip->SetSprite(badge);
}

void SeatPanel::OnCloseInformation(bool pressed) {
    if (pressed) {
        for (const auto& player : SceneRuntime::PlayerMgr().GetAllPlayer()) {
            if (player)
                player->Launcher.SetInformationState(false);
        }
    }
    SceneRuntime::HandleClickEvent = false;
}

// The wait box goes as soon as the answer comes, often before a double click's second press, which would ask again and
// be told that the request was sent already.
void SeatPanel::AddFriend() {
    const TableRole* role = RoleAt(m_Seat);
    if (role)
        PlayerRole::Instance().RoleRelationRequest().SendRelationRequest(role->GetUserID(), FriendRelation,
                                                                         StringTable::GetString("TipsText3"));
}
