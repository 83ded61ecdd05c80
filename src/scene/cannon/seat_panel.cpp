/*
 * Builds the view of one seat from a layout and keeps it in step with the player and table data.
 * The constructor fixes whose seat it is and the kind of table; BuildPanel then creates the nodes,
 * binds the widgets and fills in the occupant, and most of the other methods rely on those
 * bindings. Afterwards UpdatePanel runs the timers each frame, UpdateUserGold reads the balances
 * afresh and ends with the bankruptcy check, and the effect methods restart tweens. The marker,
 * the bankruptcy sign and the two large effects share one place, which YieldMarker arbitrates.
 */
#include "scene/cannon/seat_panel.h"

#include "base/countdown.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/scene_obj_mgr.h"
#include "core/string_table.h"
#include "net/protocol/commands/relation_request.h"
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
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

using namespace GameTools;
using enum GroupRoomType;

namespace {

constexpr std::size_t NameLength = 16;

// May give null; the callers here then leave the widgets as they are.
TableRole* RoleAt(ClientSeatId seat) {
    return PlayerRole::Instance().TableManager().GetTableRole(seat);
}

}  // namespace

// Seat ownership and table kind are read once and never again, so the scene must already know
// both. Without a scene, IsTableOf answers false and the panel counts as an ordinary one.
SeatPanel::SeatPanel(ClientSeatId seat)
    : m_Seat(seat),
      m_bMyself(seat == SceneRuntime::MyClientSeat()),
      mToIsBulletScene(IsTableOf(EG_BULLET_TABLE_GROUP)) {}

std::span<const WidgetField<SeatPanel>> SeatPanel::DeclaredWidgets() {
    // Must be static, because the returned span points into it. A path may appear twice to bind
    // different components of one node, as with the icon and pulse at "score". Users of the
    // optional entries have to check them for null.
    static constexpr WidgetField<SeatPanel> widgets[]{
        WidgetAt<&SeatPanel::m_Board>("board"),
        WidgetAt<&SeatPanel::m_Collider>("board/collider"),
        WidgetAt<&SeatPanel::m_Base>("bg"),
        WidgetAt<&SeatPanel::m_Called>("bg/CallLabel"),
        WidgetAt<&SeatPanel::m_Lock>("Lock"),
        WidgetAt<&SeatPanel::m_AddButton>("AddButton"),
        WidgetAt<&SeatPanel::m_SubtractButton>("SubtractButton"),
        WidgetAt<&SeatPanel::m_Gauge>("PowerPool"),
        WidgetAt<&SeatPanel::m_Marker>("My"),
        WidgetAt<&SeatPanel::m_LockedRing>("Circle"),
        WidgetAt<&SeatPanel::m_SuperBoss>("superboss"),
        WidgetAt<&SeatPanel::m_SuperBossShake>("superboss/b"),
        OptionalWidgetAt<&SeatPanel::m_Bankruptcy>("Bankruptcy"),
        OptionalWidgetAt<&SeatPanel::m_BankruptcyLabel>("Bankruptcy/Label"),
        WidgetAt<&SeatPanel::m_Chats>("Chats"),
        WidgetAt<&SeatPanel::m_Head>("user_info_bg/PlayerHead"),
        WidgetAt<&SeatPanel::m_Name>("user_info_bg/PlayerInfo/Label"),
        WidgetAt<&SeatPanel::m_Gender>("user_info_bg/PlayerInfo/Sprite"),
        WidgetAt<&SeatPanel::m_Balance>("user_info_bg/User_Score"),
        WidgetAt<&SeatPanel::m_BalanceIcon>("user_info_bg/User_Score/score"),
        WidgetAt<&SeatPanel::m_BalancePulse>("user_info_bg/User_Score/score"),
        WidgetAt<&SeatPanel::m_Second>("user_info_bg/diamod"),
        WidgetAt<&SeatPanel::m_SecondIcon>("user_info_bg/diamod/score"),
        WidgetAt<&SeatPanel::m_SecondPulse>("user_info_bg/diamod/score"),
        OptionalWidgetAt<&SeatPanel::m_RedPackets>("RedPackage"),
        OptionalWidgetAt<&SeatPanel::m_RedPacketsPulse>("RedPackage/score"),
        OptionalWidgetAt<&SeatPanel::m_Information>("Information"),
        WidgetAt<&SeatPanel::m_CardHead>("Information/tex"),
        WidgetAt<&SeatPanel::m_CardName>("Information/name"),
        WidgetAt<&SeatPanel::m_CardLevel>("Information/level"),
        WidgetAt<&SeatPanel::m_CardRate>("Information/rate"),
        WidgetAt<&SeatPanel::m_CardVip>("Information/vip"),
        WidgetAt<&SeatPanel::m_AddFriend>("Information/AddFriend"),
    };
    return widgets;
}

void SeatPanel::BuildPanel() {
    const ScenePlayerMgr& seats = SceneRuntime::PlayerMgr();
    // A bullet table has one layout for all its seats; elsewhere the layout depends on the seat.
    const auto layout = mToIsBulletScene ? seats.GetBulletBoomLauncher()
                                         : seats.LauncherObject(SceneRuntime::LauncherPrefabIndx(m_Seat));
    // m_ObjectHandle then stays null, which SetPlayerImg and SetSkillActive test for.
    if (!layout)
        return;
    m_ObjectHandle = layout->Instantiate(SceneObjMgr::Instance().UIPanelLauncherPoint());
    BindWidgets(*this, *m_ObjectHandle);
    m_Bubble.Init(m_Chats, IsTopRow(m_Seat) ? ChatBubble::Grows::Down : ChatBubble::Grows::Up);
    // Taken before any card can open, since SetInformationState moves the bubble and later returns
    // it to this spot.
    m_ChatsAt = m_Chats->Position();

    // Every player of such a table has the same anchor, where only one panel can be read.
    m_ObjectHandle->SetActive(m_bMyself || !mToIsBulletScene);
    // The marker, gauge and bet buttons serve only the player's own cannon, and a bullet table has
    // none to aim.
    for (const Ref<Node>& own : {m_Marker, m_Gauge, m_AddButton, m_SubtractButton})
        own->SetActive(m_bMyself && !mToIsBulletScene);
    m_Board->GetNode().SetActive(!mToIsBulletScene);
    m_Base->SetActive(!mToIsBulletScene);
    // The player's own cannon answers its board otherwise (launcher_buttons.cpp).
    if (!m_bMyself) {
        OnClick(this, &m_Board->GetNode(), {}, [this] { OnClickLaunch(); });
        // m_Asking holds back further presses until the answer to the request arrives, so a double
        // click asks once.
        OnClick(this, m_AddFriend, {}, GuardedPress(m_Asking, UntilAnswer<LC_Cmd_SendRelationRequest>().WithWait()),
                [this] { AddFriend(); });
        // The handler is static because a press closes the cards of all seats, not just this one.
        RegisterPressButton(m_Collider, {}, this, [](Node&, bool down) { OnCloseInformation(down); });
    }
    ShowOccupant();
}

void SeatPanel::ShowOccupant() {
    // The cast gives both branches a common type: the player's own data comes from Me(), everyone
    // else's from the table.
    const RoleBase* role = m_bMyself ? static_cast<RoleBase*>(&Me()) : RoleAt(m_Seat);
    if (!role)
        return;
    SetLabelText(&m_Name->GetNode(), {}, role->GetNickName(), NameLength);
    HeaderManager::Instance().GetUserInfoByFishIdHttpRequest(ToText(role->GetUserID()), m_ObjectHandle);
    if (m_bMyself && !mToIsBulletScene)
        m_Gender->SetSprite(role->GetGender() ? "atlas_girl2" : "atlas_boy2");

    // Another player's face number at or above BuiltInHeads means a picture of their own. If it is
    // not at hand, the head keeps its present picture until SetPlayerImg delivers one.
    if (m_bMyself || role->GetFaceID() < GlobalHallUIMgr::BuiltInHeads)
        m_Head->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(role->GetFaceID(), role->GetUserID()));
    else if (const TexturePtr own = HeaderManager::Instance().GetPlayerHeader(role->GetUserID(), role->GetFaceID(),
                                                                              HeaderOptType::HEADER_OHTERHEAD))
        m_Head->SetPicture(own);
}

void SeatPanel::UpdatePanel(f32 delta) {
    // Hides the marker when its six seconds are over, unless YieldMarker has already set the time
    // to zero.
    if (RunsOut(mTime, delta))
        m_Marker->SetActive(false);
    m_Bubble.Update(delta);
}

// Can be called repeatedly: once the time is used up it does nothing. Zeroing mTime also keeps
// UpdatePanel from hiding the marker a second time.
void SeatPanel::YieldMarker() {
    if (mTime <= 0)
        return;
    mTime = 0;
    m_Marker->SetActive(false);
}

i64 SeatPanel::Balance() const {
    return PlayerRole::Instance().GetPlayerGlobelBySeat(m_Seat);
}

void SeatPanel::ShowCurrencyIcons(bool isMatch) {
    // The first matching case wins, so isMatch overrides the table's kind. Only the last case
    // changes the second icon, because there the second amount is bullets and not diamonds.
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
    m_BalanceIcon->SetSprite(icons.first);
    m_SecondIcon->SetSprite(icons.second);
    // The marker names what has run out.
    if (m_BankruptcyLabel && IsTableOf(EG_FISHCOIN_TABLE_GROUP))
        m_BankruptcyLabel->SetText(StringTable::GetString("seat_broke_fish_coins"));
}

// Call this after any change of balance, as nothing here watches for one. For another player in
// the big match the second amount is what remains: a limit of 500 with a count of 120 shows 380.
void SeatPanel::UpdateUserGold() {
    if (mToIsBulletScene) {
        if (m_RedPackets)
            m_RedPackets->SetText(Format("X{0}", Balance()));
    } else {
        m_Balance->SetText(ToText(Balance()));
        // In the big match the others count their bullets here; the player's own are on the match's bar.
        if (!IsTableOf(EG_BIGMATCH_TABLE_GROUP) || m_bMyself)
            m_Second->SetText(ToText(PlayerRole::Instance().GetPlayerDiamondlBySeat(m_Seat)));
        else if (const TableRole* role = RoleAt(m_Seat))
            m_Second->SetText(
                ToText(i64{FishConfig::Instance().m_BigMonthConfig.BulletCount} - role->GetBigMatchBulletCount()));
    }
    CheckIsBankruptcy();
}

// The marker pops whenever it is newly shown.
void SeatPanel::CheckIsBankruptcy() {
    // IsBankrupt reads this node's state, so it has to be set before the test below. In the big
    // match the node is left untouched.
    if (m_Bankruptcy && !IsTableOf(EG_BIGMATCH_TABLE_GROUP))
        m_Bankruptcy->SetActive(Balance() == 0);
    if (IsBankrupt())
        YieldMarker();
}

void SeatPanel::PlayScaleGold() {
    // The red packet pulse is optional in the layout, so it can be null.
    if (const Ref<ScaleTween> pulse = mToIsBulletScene ? m_RedPacketsPulse : m_BalancePulse)
        pulse->Restart();
}

void SeatPanel::PlayScaleDiamond() {
    m_SecondPulse->Restart();
}

void SeatPanel::SetPlayerImg(const Picture& img, u32 userId) {
    // Kept even if the panel is not built or the user has left, so that GetHeaderTexture can still
    // hand it out.
    m_FaceTexture = img;
    if (!m_ObjectHandle || !SceneRuntime::SceneLogic() || !SceneRuntime::PlayerMgr().GetPlayer(userId))
        return;
    // An empty picture leaves both heads alone, yet it is still passed on to the bars and the chat
    // window below.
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
    const Ref<ScaleTween> pop = m_Called;
    YieldMarker();
    pop->GetNode().SetActive(true);
    pop->Restart();
    // Drops the hiding timer of an earlier call, and so must come before the new one is set. With
    // a Duration of 0.5 the effect hides after 1 second; a second call at 0.8 would otherwise
    // vanish 0.2 seconds later.
    pop->CancelTimers();
    pop->After(pop->Duration + 0.5f, [pop] { pop->GetNode().SetActive(false); });
}

void SeatPanel::PlaySuperBossEffect() {
    const Ref<PositionTween> entrance = m_SuperBoss;
    YieldMarker();
    entrance->GetNode().SetActive(true);
    entrance->Restart();
    // An earlier run still waiting would hide the effect in the middle of this one.
    entrance->StopRoutines();
    entrance->StartRoutine(ShakeSuperBoss(entrance->GetNode(), m_SuperBossShake, entrance->Duration));
}

// The references are taken by value, so they live in the coroutine's frame after the caller has
// returned. With an entrance of 0.5 seconds, the shaking runs from 0.5 to 2.5 and the effect hides
// at 5.5.
Routine SeatPanel::ShakeSuperBoss(Ref<Node> effect, Ref<PositionTween> shake, f32 entrance) {
    // An earlier run may have been cut off while shaking; the entrance should play without it.
    shake->Stop();
    co_await Seconds(entrance);
    shake->PlayForward();
    co_await Seconds(2);
    shake->Stop();
    co_await Seconds(3);
    effect->SetActive(false);
}

void SeatPanel::SetLockedEffect(bool active) {
    m_LockedRing->SetActive(active);
}

// The markers sit on the plate, named by their skill.
void SeatPanel::SetSkillActive(u8 skillType, bool state) {
    const std::string path = Format("user_info_bg/{0}", skillType);
    // A skill without a marker in this layout is passed over.
    if (const Ref<Node> marker = m_ObjectHandle ? m_ObjectHandle->TryFind(path) : nullptr)
        marker->SetActive(state);
}
