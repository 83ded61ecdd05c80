/*
 * Creates the bar and drives its parts through their life. OnCreate binds the widgets and hands
 * the nodes to the panels, OnFirstFrame fills the task panel, and OnUpdate then passes the frame
 * time to each timed part. The closing check and the auto-fire display also need a running scene
 * and are skipped without one. Static code such as SetGUIDState reaches the bar through Instance,
 * which OnCreate sets.
 */
#include "scene_hud/bars/skill_bar.h"

#include "engine/scene/bindings.h"
#include "hall/hall_logic_ui.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/guide/guid.h"
#include "shop/pay/pay_logic_ui.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(SkillBar);

// One node can have several entries: Storms is both the m_StormGroup field and a button that folds
// that group, and ButtonLuckDraw is bound here and again by LuckDrawPanel. When a node is renamed
// in the prefab, every path through it has to change, including those in the panels' own tables.
std::span<const WidgetField<SkillBar>> SkillBar::DeclaredWidgets() {
    // Static because the returned span points into it; a plain local array would be gone by the
    // time the caller reads it.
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
        WidgetAt<&SkillBar::m_FishingPattern>("FishingPattern"),
        WidgetAt<&SkillBar::m_MatchPattern>("MatchPattern"),
        WidgetAt<&SkillBar::m_TableIdLabel>("FishingPattern/Panel/TableID/Label"),
        WidgetAt<&SkillBar::m_SuperCallButton>("FishingPattern/ContainerLeft/ButtonSuperCall"),
        WidgetAt<&SkillBar::m_BulletButton>("FishingPattern/ContainerLeft/ButtonBullet"),
        WidgetAt<&SkillBar::m_CallButton>("FishingPattern/ContainerRight/ButtonCall"),
        WidgetAt<&SkillBar::m_LuckDrawButton>("FishingPattern/ContainerLeft/ButtonLuckDraw"),
        WidgetAt<&SkillBar::m_LuckDrawPanel>("FishingPattern/ContainerLeft/LuckDraw"),
        WidgetAt<&SkillBar::m_AcceleratePrice>("Public/Button/ButtonAccelerate/price"),
        WidgetAt<&SkillBar::m_WaitingForSeats>("WaitOherPlayer"),
        WidgetAt<&SkillBar::m_OnlineRedDot>("FishingPattern/ContainerRight/OnlineReward/RedDot"),
        WidgetAt<&SkillBar::m_AutoFireCoolDown>("Public/Button/ButtonAuto/cd"),
        WidgetAt<&SkillBar::m_AutoFireOff>("Public/Button/ButtonAuto/OFF"),
        ClickAt<&SkillBar::ToggleAutoFire>("Public/Button/ButtonAuto"),
        ClickAt<&SkillBar::ToggleMenu>("FishingPattern/ContainerRight/ButtonArrow"),
        ClickAt<&SkillBar::ToggleExSkills>("FishingPattern/ContainerRight/ButtonRight"),
        ClickAt<&SkillBar::FoldExSkills>("FishingPattern/ContainerRight/Storms"),
        ClickAt<&SkillBar::ToggleCannonSkills>("FishingPattern/ContainerRight/ButtonSkill"),
        ClickAt<&SkillBar::ToggleBullets>("FishingPattern/ContainerLeft/ButtonBullet"),
        ClickAt<&SkillBar::GoToMatches>("FishingPattern/ContainerLeft/ButtonMatch"),
        HeldAt<&SkillBar::OpenGoldShop>("FishingPattern/ContainerRight/GetGold", PayLogicUI::OpensAtOnce),
        ClickAt<&SkillBar::OpenOnlineReward>("FishingPattern/ContainerRight/OnlineReward"),
        HeldAt<&SkillBar::OpenShop>("FishingPattern/ContainerRight/OhterButton/Sprite/ButtonShop",
                                    PayLogicUI::OpensAtOnce),
        ClickAt<&SkillBar::OpenSettings>("FishingPattern/ContainerRight/OhterButton/Sprite/ButtonSettings"),
        ClickAt<&SkillBar::OpenFishMap>("FishingPattern/ContainerRight/OhterButton/Sprite/ButtonLllUstrations"),
        HeldAt<&SkillBar::Exit>("FishingPattern/ContainerRight/OhterButton/Sprite/ButtonExit",
                                "the loading view, which covers the screen at once, or the question before it"),
        ClickAt<&SkillBar::LeaveMatch>("MatchPattern/BackHall"),
        ClickAt<&SkillBar::OpenMatchRanking>("MatchPattern/Rank"),
    };
    return widgets;
}

void SkillBar::OnCreate() {
    Instance = this;
    // The node fields are empty until this has run, so it must come before the Init calls below,
    // which use m_Left, m_BenefitBox, m_BannerNode and m_TaskPanel.
    BindWidgets(*this);
    Node& root = GetNode();

    ListenToGuide();
    BuildMenu();
    BuildSkills();
    // Both panels look up their paths from the left column, not from the bar's root:
    // "ButtonUnLock" here is FishingPattern/ContainerLeft/ButtonUnLock.
    m_Unlock.Init(*m_Left);
    m_LuckDraw.Init(*m_Left);
    m_Benefit.Init(m_BenefitBox, true);
    m_Boss.Init(root);
    m_Banner.Init(m_BannerNode);
    TaskUI.Init(m_TaskPanel);
    RefreshAllRedDot();
    // The switches come in through the callback, so code added after this line must not count on
    // their being applied already.
    UserPropStateDomain::Request(this, [this](const UserPropStateDomain& state) { ApplySwitches(state); });
}

void SkillBar::OnFirstFrame() {
    // A new player's guide speaks of the task panel, so it is filled either way.
    if (std::exchange(HallLogicUI::JoinNewFishScene, false))
        GUID::GetModleGUID(UIEventStringType::NewFishSceneGUID);
    // Has to come before GoldWaitStart, which is told whether there is a task.
    UpdateTaskDate();
    m_GoldTime.GoldWaitStart(m_GoldWait, TaskUI.IsHaveTask());
}

void SkillBar::OnUpdate(f32 delta) {
    m_Use.Update(delta);
    m_Banner.Update(delta);
    m_Boss.Update(delta);
    m_Buttons.Update(delta);
    // These two cooldowns lie on the buttons that open a group and are held outside m_Buttons, so
    // they need an update of their own.
    for (CDInfo& opener : mTipsCD)
        opener.UpdateCD(delta);
    m_Benefit.Update(delta);
    m_Unlock.Update(delta);
    m_LuckDraw.Update(delta);
    // A group missing from this list would open but never fold by itself.
    for (FoldOutGroup* group : {&m_Menu, &m_Bullets, &m_CannonSkills, &m_ExSkills})
        group->Update(delta);
    m_GoldTime.UpdateGoldWait(delta);
    // The scene can be gone while the bar still gets frames, so only the steps that need it are
    // put under this test.
    if (const Ref<SceneLogic> scene = SceneRuntime::SceneLogic()) {
        // Can be called each frame, since the watch stops early once it has told the player.
        m_Closing.UpdateTableTime(scene->GetRoomTypeID());
        // Read from the player manager every frame, not just when the button is pressed, so a
        // change made elsewhere is passed on as well.
        FollowAutoFire(scene->PlayerMgr().AutoShot());
    }
}

void SkillBar::OnDestroy() {
    // The task panel is shut down first, while the base class has not yet done its part. The
    // override must still end with the base call, which would otherwise be skipped.
    TaskUI.Shutdown();
    View::OnDestroy();
}

void SkillBar::SetGUIDState(bool finished) {
    // Kept in a static, so it holds even when no bar exists and carries over to the next one.
    // Passing false only stores the value; the task panel is touched only when the guide has
    // finished and a bar is present.
    NewFishGUIDFinished = finished;
    if (Instance && finished)
        Instance->ShowGUIDTaskStart();
}
