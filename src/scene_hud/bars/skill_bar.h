// The bar of the ordinary tables and of timed matches. It is the one door to its parts: the skill buttons
// (skill_bar_skills.cpp), the menu (skill_bar_menu.cpp) and the panels, each a class of its own.
#pragma once

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "rewards/relief/benefit.h"
#include "scene_hud/bars/closing_watch.h"
#include "scene_hud/bars/fold_outs.h"
#include "scene_hud/bars/skill_buttons.h"
#include "scene_hud/bars/skill_use.h"
#include "scene_hud/bars/status_panels.h"
#include "scene_hud/bars/task_panel.h"
#include "scene_hud/bars/vip_banner.h"
#include "scene_hud/user_prop_state.h"

class Label;
class Sprite;

struct NetCmdSkillFailed;

// What the operator can switch off, in the order of UserPropStateDomain::items.
enum class BarFeature : u8 { Lock, Accelerate, Call, Frozen, AutoFire };

class SkillBar final : public View {
public:
    static constexpr std::string_view WindowPath = "SceneRes/Prefab/UI/Skill/Skill_Bar";
    static constexpr WindowLifetime WindowLife{LivesWith::Table};
    static inline Ref<SkillBar> Instance;
    static std::span<const WidgetField<SkillBar>> DeclaredWidgets();
    // False while the new player's guide runs.
    static inline bool NewFishGUIDFinished = true;
    static inline bool IsMatchInterface = false;
    // The guide's demo fish has taken its last shot.
    static inline bool IsGUIDFishDead = false;

    static void SetGUIDState(bool finished);

    // The two layouts. There is no way back from the second.
    void InitFishingPatternGame(ClientSeatId seat);
    void InitMatchPatternGame();
    void MatchChangeLauncher(u8 launcherType);
    void ChangeLauncher();

    // Skills.
    void UseSkill(SkillType type) { m_Use.UseSkill(type); }
    void BuySucessUseSkill() { m_Use.BuySucessUseSkill(); }
    void SetSkillState(f32 cdTime, SkillType type, bool state, std::span<const u8> skillNoUse = {});
    void SkillFail(const NetCmdSkillFailed& failure);
    void CloseSkillButton();
    void ShowSkillButton();
    // Prices, counts and VIP locks; the locks alone.
    void UpdateData();
    void UpdateSkillUser();

    // The task.
    void UpdateTaskDate();
    void NextTask(u8 taskId) { TaskUI.NextTask(taskId); }
    void ShowGUIDTaskStart() { TaskUI.HideWhereUnused(); }

    // The panels.
    void UpdateUnLockDataInfo() { m_Unlock.UpdateUnLockDataInfo(); }
    void UpdateUnLockRateReward() { m_Unlock.UpdateUnLockRateReward(); }
    void UpdateLotteryInfo() { m_LuckDraw.UpdateLotteryInfo(); }
    void ShowBossEffect() { m_Boss.ShowBossEffect(); }
    void SetBossName(std::string_view name) { m_Boss.SetBossName(name); }
    void SetBossTime(f32 fill) { m_Boss.SetBossTime(fill); }
    void PlayShowBossPanle(bool shown);
    void ShowGZEffect(ClientSeatId seat) { m_Banner.ShowGZEffect(seat); }
    void SetVIPEffectHeader(const Picture& head, ClientSeatId seat) { m_Banner.SetVIPEffectHeader(head, seat); }
    void SetWaitForUIState(ClientSeatId seat, bool shown);
    void RefreshAllRedDot();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate(f32 delta) override;
    void OnDestroy() override;
    // The table's part of the new player's guide: skill_bar_guide.cpp.
    void ListenToGuide();
    void ShowGuideStep(u32 step);
    void ShowRoom(ClientSeatId seat);

    void BuildSkills();
    void Press(SkillType type);
    void PressSuperCall();
    void ToggleAutoFire();
    void FollowAutoFire(bool on);
    void SetTipsCD(SkillType type, f32 cdTime);
    // The marks of the features that the operator switches off: skill_bar_refusals.cpp.
    void BindSwitchOffMarks();
    void ApplySwitches(const UserPropStateDomain& state);
    // If the feature is switched off, says why and gives false.
    bool CheckSwitch(BarFeature feature);

    // The menu's buttons: skill_bar_menu.cpp.
    void BuildMenu();
    void ToggleMenu();
    void ToggleExSkills();
    void FoldExSkills();
    void ToggleCannonSkills();
    void ToggleBullets();
    void GoToMatches();
    void OpenGoldShop();
    void OpenOnlineReward();
    void OpenShop();
    void OpenSettings();
    void OpenFishMap();
    void Exit();
    void LeaveMatch();
    void OpenMatchRanking();

    Ref<Node> m_Left;
    Ref<Node> m_Right;
    SkillButtons m_Buttons;
    SkillUse m_Use;
    std::array<CDInfo, 2> mTipsCD;  // On the openers of the cannon skills and of the torpedoes.
    UserPropStateDomain userPropState;
    bool isAutoFire = false;
    bool m_IsInit = false;
    bool mIsMatch = false;

    FoldOutGroup m_Menu;
    FoldOutGroup m_ExSkills;
    FoldOutGroup m_Bullets;
    FoldOutGroup m_CannonSkills;

    TaskPanel TaskUI;
    UnlockPanel m_Unlock;
    LuckDrawPanel m_LuckDraw;
    Benefit m_Benefit;
    BossPanel m_Boss;
    GoldTimePanel m_GoldTime;
    VipBanner m_Banner;
    ClosingWatch m_Closing;
    Ref<Node> m_TableId;
    Ref<Node> m_BenefitBox;
    Ref<Sprite> m_SkillCoolDown;
    Ref<Sprite> m_BulletCoolDown;
    Ref<Node> m_MenuGroup;
    Ref<Node> m_StormGroup;
    Ref<Node> m_CannonSkillGroup;
    Ref<Node> m_BulletGroup;
    Ref<Node> m_MatchAccelerate;
    Ref<Node> m_MatchCall;
    Ref<Node> m_PublicButtons;
    Ref<Node> m_BannerNode;
    Ref<Node> m_TaskPanel;
    Ref<Node> m_GoldWait;
    Ref<Node> m_FishingPattern;
    Ref<Node> m_MatchPattern;
    Ref<Label> m_TableIdLabel;
    Ref<Node> m_SuperCallButton;
    Ref<Node> m_BulletButton;
    Ref<Node> m_CallButton;
    Ref<Node> m_LuckDrawButton;
    Ref<Node> m_LuckDrawPanel;
    Ref<Node> m_AcceleratePrice;
    Ref<Node> m_WaitingForSeats;  // A child for each seat, by its number.
    Ref<Node> m_OnlineRedDot;
    Ref<Node> m_AutoFireCoolDown;
    Ref<Node> m_AutoFireOff;
    std::array<Ref<Node>, 5> m_SwitchOffMarks;  // By BarFeature.
};
