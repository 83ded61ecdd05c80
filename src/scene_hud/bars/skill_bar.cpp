#include "scene_hud/bars/skill_bar.h"

#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/string_table.h"
#include "engine/scene/bindings.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "hall/hall_logic_ui.h"
#include "player/player_role.h"
#include "player/role_states_message.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/guide/guid.h"
#include "scene_hud/scene_logic_ui.h"
#include "ui/widgets/sprite.h"

using enum GroupRoomType;
using GameTools::SetActive;

REGISTER_WINDOW(SkillBar);

std::span<const WidgetField<SkillBar>> SkillBar::DeclaredWidgets() {
    static constexpr WidgetField<SkillBar> widgets[]{
        WidgetAt<&SkillBar::m_Left>("FishingPattern/ContainerLeft"),
        WidgetAt<&SkillBar::m_Right>("FishingPattern/ContainerRight"),
        WidgetAt<&SkillBar::m_TableId>("FishingPattern/Panel/TableID"),
        WidgetAt<&SkillBar::m_BenefitBox>("FishingPattern/ContainerLeft/TimeBox"),
        WidgetAt<&SkillBar::m_SkillCoolDown>("FishingPattern/ContainerRight/ButtonSkill/cd"),
        WidgetAt<&SkillBar::m_BulletCoolDown>("FishingPattern/ContainerLeft/ButtonBullet/cd"),
        WidgetAt<&SkillBar::m_MenuGroup>("FishingPattern/ContainerRight/OhterButton"),
        WidgetAt<&SkillBar::m_StormGroup>("FishingPattern/ContainerRight/Storms"),
        WidgetAt<&SkillBar::m_CannonSkillGroup>("FishingPattern/ContainerRight/Skill"),
        WidgetAt<&SkillBar::m_BulletGroup>("FishingPattern/ContainerLeft/Bullet"),
        WidgetAt<&SkillBar::m_MatchAccelerate>("MatchPattern/Skill/ButtonAccelerate"),
        WidgetAt<&SkillBar::m_MatchCall>("MatchPattern/Skill/ButtonCall"),
        WidgetAt<&SkillBar::m_PublicButtons>("Public/Button"),
        WidgetAt<&SkillBar::m_BannerNode>("gz"),
        WidgetAt<&SkillBar::m_TaskPanel>("TaskPanel"),
        WidgetAt<&SkillBar::m_GoldWait>("GoldWait"),
    };
    return widgets;
}

void SkillBar::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    Node& root = GetNode();

    ListenToGuide();
    BuildMenu();
    BuildSkills();
    m_Unlock.Init(*m_Left);
    m_LuckDraw.Init(*m_Left);
    m_Benefit.Init(m_BenefitBox, true);
    m_Boss.Init(root);
    m_Banner.Init(m_BannerNode);
    TaskUI.Init(m_TaskPanel);
    RefreshAllRedDot();
    UserPropStateDomain::Request(this, [this](const UserPropStateDomain& state) { ApplySwitches(state); });
}

void SkillBar::OnFirstFrame() {
    // A new player's guide speaks of the task panel, so it is filled either way.
    if (std::exchange(HallLogicUI::JoinNewFishScene, false))
        GUID::GetModleGUID(UIEventStringType::NewFishSceneGUID);
    UpdateTaskDate();
    m_GoldTime.GoldWaitStart(m_GoldWait, TaskUI.IsHaveTask());
}

void SkillBar::OnUpdate(f32 delta) {
    m_Use.Update(delta);
    m_Banner.Update(delta);
    m_Boss.Update(delta);
    m_Buttons.Update(delta);
    for (CDInfo& opener : mTipsCD)
        opener.UpdateCD(delta);
    m_Benefit.Update(delta);
    m_Unlock.Update(delta);
    m_LuckDraw.Update(delta);
    for (FoldOutGroup* group : {&m_Menu, &m_Bullets, &m_CannonSkills, &m_ExSkills})
        group->Update(delta);
    m_GoldTime.UpdateGoldWait(delta);
    if (const Ref<SceneLogic> scene = SceneRuntime::SceneLogic()) {
        m_Closing.UpdateTableTime(scene->GetRoomTypeID());
        FollowAutoFire(scene->PlayerMgr().AutoShot());
    }
}

void SkillBar::OnDestroy() {
    TaskUI.Shutdown();
    View::OnDestroy();
}

void SkillBar::InitFishingPatternGame(ClientSeatId seat) {
    if (!SceneRuntime::SceneLogic() || mIsMatch)
        return;
    SetActive(&GetNode(), "FishingPattern", true);
    if (!std::exchange(m_IsInit, true))
        ShowGZEffect(seat);
    ShowRoom(seat);
}

void SkillBar::ShowRoom(ClientSeatId seat) {
    const SceneLogic& scene = *SceneRuntime::SceneLogic();
    const bool fishCoins = scene.GetGroupRoomType() == EG_FISHCOIN_TABLE_GROUP;
    const bool bombs = scene.GetGroupRoomType() == EG_BOMB_TABLE_GROUP;

    m_TableId->SetActive(scene.GetRoomType() == PublicRoomType::MM);
    m_TableId->SetPosition({0, fishCoins ? 338 : 213, 0});
    GameTools::SetLabelText(m_TableId, "Label", StringTable::Fill("ohtertext206", scene.GetTableID()));

    m_Left->SetActive(!fishCoins);
    if (const TableInfo* room = Find(FishConfig::Instance().m_TableInfo.m_TableConfig, scene.GetRoomTypeID()))
        SetActive(m_Left, "ButtonSuperCall", room->IsSuperCall != 0);
    SetActive(m_Left, "ButtonBullet", !fishCoins && !bombs && !SceneLogic::IsGoldFishScene);
    SetActive(m_Right, "ButtonCall", !bombs);
    SetActive(m_Left, "ButtonLuckDraw", bombs);
    SetActive(m_Left, "LuckDraw", bombs);

    const bool leftSide = SeatIndex(seat) == 0 || SeatIndex(seat) == 3;
    m_Benefit.SetBoxPosition({leftSide ? 148 : 638, -118, 0});
}

void SkillBar::InitMatchPatternGame() {
    mIsMatch = true;
    Node* root = &GetNode();
    SetActive(root, "FishingPattern", false);
    SetActive(root, "MatchPattern", true);
    SetActive(root, "TaskPanel", false);

    m_Buttons.Add(SkillType::SKILL_ACCELERATE, m_MatchAccelerate);
    m_Buttons.Add(SkillType::SKIIL_CALL, m_MatchCall);
    SetActive(root, "Public/Button/ButtonAccelerate/price", false);
    UpdateData();
    SetActive(root, "WaitOherPlayer/2", false);
    SetActive(root, "WaitOherPlayer/3", false);
    if (std::exchange(m_IsInit, false))
        ShowGZEffect(SceneRuntime::MyClientSeat());
}

void SkillBar::MatchChangeLauncher(u8 launcherType) {
    if (!SceneRuntime::SceneLogic() || !ScenePlayerMgr::IsCannon(launcherType))
        return;
    if (ScenePlayer* me = SceneRuntime::PlayerMgr().MySelf())
        me->Launcher.ChangeLauncher(launcherType, true);
}

void SkillBar::ChangeLauncher() {
    if (const Ref<SceneLogicUI> ui = SceneLogicUI::Instance)
        ui->ShowChangeLauncherWnd();
}

void SkillBar::SetGUIDState(bool finished) {
    NewFishGUIDFinished = finished;
    if (Instance && finished)
        Instance->ShowGUIDTaskStart();
}

void SkillBar::UpdateTaskDate() {
    if (TaskUI.UpdateTaskDate())
        m_GoldTime.FollowTask(TaskUI.IsHaveTask());
}

void SkillBar::PlayShowBossPanle(bool shown) {
    m_Boss.Play(shown);
    if (TaskUI.IsHaveTask())
        return;
    if (shown)
        m_GoldTime.Move(GoldTimePanel::Away, GoldTimePanel::Low);
    else
        m_GoldTime.Move(GoldTimePanel::Low, GoldTimePanel::High);
}

void SkillBar::SetWaitForUIState(ClientSeatId seat, bool shown) {
    SetActive(&GetNode(), Format("WaitOherPlayer/{0}", SeatIndex(seat)), shown);
}

void SkillBar::RefreshAllRedDot() {
    if (HallLoginUI_Btns::mIsOnLine)
        return;
    SetActive(m_Right, "OnlineReward/RedDot", PlayerRole::Instance().RoleStatesMessage().GetOnlineStates());
}
