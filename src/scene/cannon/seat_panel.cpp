#include "scene/cannon/seat_panel.h"

#include "base/countdown.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/scene_obj_mgr.h"
#include "core/string_table.h"
#include "player/avatars/header_manager.h"
#include "player/player_role.h"
#include "player/role_table.h"
#include "player/roles/role_me.h"
#include "player_data/friends/role_relation_request.h"
#include "scene/cannon/launcher.h"
#include "scene/cannon/table_kind.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/bars/bullet_fish_ui.h"
#include "scene_hud/bars/skill_bar.h"
#include "social/chat/room_send_msg_wnd_ui.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/sprite.h"

using namespace GameTools;
using enum GroupRoomType;

namespace {

constexpr std::size_t NameLength = 16;
constexpr std::string_view BalanceLabel = "user_info_bg/User_Score";
constexpr std::string_view BalanceIcon = "user_info_bg/User_Score/score";
constexpr std::string_view SecondLabel = "user_info_bg/diamod";
constexpr std::string_view SecondIcon = "user_info_bg/diamod/score";

TableRole* RoleAt(ClientSeatId seat) {
    return PlayerRole::Instance().TableManager().GetTableRole(seat);
}

}  // namespace

SeatPanel::SeatPanel(ClientSeatId seat)
    : m_Seat(seat),
      m_bMyself(seat == SceneRuntime::MyClientSeat()),
      mToIsBulletScene(IsTableOf(EG_BULLET_TABLE_GROUP)) {}

std::span<const WidgetField<SeatPanel>> SeatPanel::DeclaredWidgets() {
    static constexpr WidgetField<SeatPanel> widgets[]{
        OptionalWidgetAt<&SeatPanel::m_Bankruptcy>("Bankruptcy"),
        WidgetAt<&SeatPanel::m_Chats>("Chats"),
        OptionalWidgetAt<&SeatPanel::m_Information>("Information"),
        WidgetAt<&SeatPanel::m_Head>("user_info_bg/PlayerHead"),
        WidgetAt<&SeatPanel::m_CardHead>("Information/tex"),
    };
    return widgets;
}

void SeatPanel::BuildPanel() {
    const ScenePlayerMgr& seats = SceneRuntime::PlayerMgr();
    const auto layout = mToIsBulletScene ? seats.GetBulletBoomLauncher()
                                         : seats.LauncherObject(SceneRuntime::LauncherPrefabIndx(m_Seat));
    if (!layout)
        return;
    m_ObjectHandle = layout->Instantiate(SceneObjMgr::Instance().UIPanelLauncherPoint());
    BindWidgets(*this, *m_ObjectHandle);
    m_Bubble.Init(m_Chats, IsTopRow(m_Seat) ? ChatBubble::Grows::Down : ChatBubble::Grows::Up);
    m_ChatsAt = m_Chats->Position();

    // Every player of such a table has the same anchor, where only one panel can be read.
    m_ObjectHandle->SetActive(m_bMyself || !mToIsBulletScene);
    ShowPart("My", m_bMyself && !mToIsBulletScene);
    ShowPart("PowerPool", m_bMyself && !mToIsBulletScene);
    for (const char* button : {"AddButton", "SubtractButton"})
        ShowPart(button, m_bMyself && !mToIsBulletScene);
    for (const char* base : {"board", "bg"})
        ShowPart(base, !mToIsBulletScene);
    if (!m_bMyself) {
        OnClick(this, m_ObjectHandle, "board", [this] { OnClickLaunch(); });
        OnClick(this, m_ObjectHandle, "Information/AddFriend", [this] { AddFriend(); });
        RegisterPressButton(m_ObjectHandle, "board/collider", this, [](Node&, bool down) { OnCloseInformation(down); });
    }
    ShowOccupant();
}

void SeatPanel::ShowOccupant() {
    const RoleBase* role = m_bMyself ? static_cast<RoleBase*>(&Me()) : RoleAt(m_Seat);
    if (!role)
        return;
    SetLabelText(m_ObjectHandle, "user_info_bg/PlayerInfo/Label", role->GetNickName(), NameLength);
    HeaderManager::Instance().GetUserInfoByFishIdHttpRequest(ToText(role->GetUserID()), m_ObjectHandle);
    if (m_bMyself && !mToIsBulletScene)
        SetSpriteName(m_ObjectHandle, "user_info_bg/PlayerInfo/Sprite",
                      role->GetGender() ? "atlas_girl2" : "atlas_boy2");

    if (m_bMyself || role->GetFaceID() < GlobalHallUIMgr::BuiltInHeads)
        m_Head->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(role->GetFaceID(), role->GetUserID()));
    else if (const TexturePtr own = HeaderManager::Instance().GetPlayerHeader(role->GetUserID(), role->GetFaceID(),
                                                                              HeaderOptType::HEADER_OHTERHEAD))
        m_Head->SetPicture(own);
}

void SeatPanel::UpdatePanel(f32 delta) {
    if (RunsOut(mTime, delta))
        ShowPart("My", false);
    m_Bubble.Update(delta);
}

void SeatPanel::YieldMarker() {
    if (mTime <= 0)
        return;
    mTime = 0;
    ShowPart("My", false);
}

void SeatPanel::ShowPart(std::string_view path, bool shown) {
    SetActive(m_ObjectHandle, path, shown);
}

i64 SeatPanel::Balance() const {
    return PlayerRole::Instance().GetPlayerGlobelBySeat(m_Seat);
}

void SeatPanel::ShowCurrencyIcons(bool isMatch) {
    std::pair<std::string_view, std::string_view> icons{"img_gold", "atlas_diamond"};
    if (isMatch)
        icons.first = "bk";
    else if (IsTableOf(EG_VIP_TABLE_GROUP))
        icons.first = "c-1";
    else if (IsTableOf(EG_FISHCOIN_TABLE_GROUP))
        icons.first = "f9";
    else if (IsTableOf(EG_BIGMATCH_TABLE_GROUP) && m_bMyself)
        icons.first = "atlas_dagejinbi";
    else if (IsTableOf(EG_BIGMATCH_TABLE_GROUP))
        icons = {"bk", "bullet"};
    SetSpriteName(m_ObjectHandle, BalanceIcon, icons.first);
    SetSpriteName(m_ObjectHandle, SecondIcon, icons.second);
    // The marker names what has run out.
    if (m_Bankruptcy && IsTableOf(EG_FISHCOIN_TABLE_GROUP))
        SetLabelText(m_Bankruptcy, "Label", StringTable::GetString("seat_broke_fish_coins"));
}

void SeatPanel::UpdateUserGold() {
    if (mToIsBulletScene) {
        SetLabelText(m_ObjectHandle, "RedPackage", Format("X{0:N0}", Balance()));
    } else {
        SetLabelText(m_ObjectHandle, BalanceLabel, ToText(Balance(), "N0"));
        // In the big match the others count their bullets here; the player's own are on the match's bar.
        if (!IsTableOf(EG_BIGMATCH_TABLE_GROUP) || m_bMyself)
            SetLabelText(m_ObjectHandle, SecondLabel,
                         ToText(PlayerRole::Instance().GetPlayerDiamondlBySeat(m_Seat), "N0"));
        else if (const TableRole* role = RoleAt(m_Seat))
            SetLabelText(
                m_ObjectHandle, SecondLabel,
                ToText(i64{FishConfig::Instance().m_BigMonthConfig.BulletCount} - role->GetBigMatchBulletCount(),
                       "N0"));
    }
    CheckIsBankruptcy();
}

// The marker pops whenever it is newly shown.
void SeatPanel::CheckIsBankruptcy() {
    if (m_Bankruptcy && !IsTableOf(EG_BIGMATCH_TABLE_GROUP))
        m_Bankruptcy->SetActive(Balance() == 0);
    if (IsBankrupt())
        YieldMarker();
}

void SeatPanel::PlayScaleGold() {
    if (const auto pulse = GetCommpent<ScaleTween>(m_ObjectHandle, mToIsBulletScene ? "RedPackage/score" : BalanceIcon))
        pulse->Restart();
}

void SeatPanel::PlayScaleDiamond() {
    if (const auto pulse = GetCommpent<ScaleTween>(m_ObjectHandle, SecondIcon))
        pulse->Restart();
}

void SeatPanel::SetPlayerImg(const Picture& img, u32 userId) {
    m_FaceTexture = img;
    if (!m_ObjectHandle || !SceneRuntime::SceneLogic() || !SceneRuntime::PlayerMgr().GetPlayer(userId))
        return;
    if (img) {
        for (const Ref<Sprite>& head : {m_CardHead, m_Head})
            head->SetPicture(img);
    }
    if (BulletFishUI::Instance)
        BulletFishUI::Instance->SetVIPEffectHeader(img, m_Seat);
    if (SkillBar::Instance)
        SkillBar::Instance->SetVIPEffectHeader(img, m_Seat);
    if (RoomSendMsgWndUI::Instance)
        RoomSendMsgWndUI::Instance->SetHeader(userId, img);
}

void SeatPanel::PlayCallEffect() {
    const Ref<ScaleTween> pop = GetCommpent<ScaleTween>(m_ObjectHandle, "bg/CallLabel");
    if (!pop)
        return;
    YieldMarker();
    pop->GetNode().SetActive(true);
    pop->Restart();
    pop->CancelTimers();
    pop->After(pop->Duration + 0.5f, [pop] { pop->GetNode().SetActive(false); });
}

void SeatPanel::PlaySuperBossEffect() {
    const Ref<PositionTween> entrance = GetCommpent<PositionTween>(m_ObjectHandle, "superboss");
    if (!entrance)
        return;
    YieldMarker();
    entrance->GetNode().SetActive(true);
    entrance->Restart();
    entrance->StopRoutines();
    entrance->StartRoutine(ShakeSuperBoss(entrance->GetNode(), entrance->Duration));
}

Routine SeatPanel::ShakeSuperBoss(Ref<Node> effect, f32 entrance) {
    const Ref<PositionTween> shake = effect->Find<PositionTween>("b");
    shake->Stop();
    co_await Seconds(entrance);
    shake->PlayForward();
    co_await Seconds(2);
    shake->Stop();
    co_await Seconds(3);
    effect->SetActive(false);
}

void SeatPanel::SetLockedEffect(bool active) {
    ShowPart("Circle", active);
}

// The markers sit on the plate, named by their skill.
void SeatPanel::SetSkillActive(u8 skillType, bool state) {
    const std::string path = Format("user_info_bg/{0}", skillType);
    if (const Ref<Node> marker = m_ObjectHandle ? m_ObjectHandle->TryFind(path) : nullptr)
        marker->SetActive(state);
}
