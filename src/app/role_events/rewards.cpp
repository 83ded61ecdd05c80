// Sign-in, tasks, achievements, activities, weekly ranks and time online.
#include "app/role_events/event_actions.h"
#include "base/containers.h"
#include "config/fish_config.h"
#include "player/events/reward_events.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/ranks/role_rank.h"
#include "rewards/online/online_reward_wnd.h"
#include "rewards/sign_in/ui_sign_wnd.h"
#include "rewards/tasks/logic_ren_wu.h"
#include "scene_hud/bars/skill_bar.h"
#include "scene_hud/guide/guid.h"

namespace {

// Higher ids are those of weekly tasks.
constexpr u8 LastDailyTask = 100;

// Serves both the general sign-up event and the answer to signing in today.
void RefreshSignIn() {
    if (UISignWnd::Instance)
        UISignWnd::Instance->UpdateSignData();
}

void ShowSignInRewards(u16 dayReward, u16 monthReward) {
    // An id of 0 stands for no reward, and two zeros show nothing. If just one is set, both are
    // still passed on, so 12 and 0 arrive at ShowRewards as {12, 0}.
    if (dayReward != 0 || monthReward != 0)
        ShowRewards({dayReward, monthReward});
}

void ShowSignedToday(const tagCheckCheckNowDayEvent& event) {
    RefreshSignIn();
    ShowSignInRewards(event.DayReawrdID, event.MonthRewardID);
}

void ShowSignedEarlierDay(const tagCheckCheckOtherDayEvent& event) {
    ShowSignInRewards(event.DayReawrdID, event.MonthRewardID);
}

// Kept apart from RefreshTasks because a finished task event refreshes the window alone, without
// the skill bar.
void RefreshTaskWindow() {
    if (Logic_RenWu::Instance)
        Logic_RenWu::Instance->UpdateTaskDate();
}

void RefreshTasks() {
    RefreshTaskWindow();
    if (SkillBar::Instance)
        SkillBar::Instance->UpdateTaskDate();
}

// Progress is brought up to date first, in the panel and on the skill bar. Then come the steps for
// a task that was just joined or rewarded; other kinds of change stop at the refresh.
void RefreshTask(const tagOnceTaskChangeEvent& event) {
    if (const Ref<Logic_RenWu> panel = Logic_RenWu::Instance) {
        // Daily and weekly tasks have separate update calls, and the id decides: 100 is still
        // daily, 101 is weekly.
        if (event.pTaskID <= LastDailyTask)
            panel->UpdateTaskProgress(event.pTaskID);
        else
            panel->UpdateWeekTaskProgress(event.pTaskID);
    }
    if (SkillBar::Instance)
        SkillBar::Instance->UpdateTaskDate();

    if (event.pTaskType == TaskChange::Joined) {
        if (SkillBar::Instance)
            SkillBar::Instance->ShowGUIDTaskStart();
    } else if (event.pTaskType == TaskChange::Rewarded) {
        if (SkillBar::Instance)
            SkillBar::Instance->NextTask(event.pTaskID);
        // Stands outside the skill bar test, so the guide hears of a rewarded task even when there
        // is no bar.
        GUID::CheckBreakGUIDFininshed(event.pTaskID);
    }
}

// Passes on the one achievement that changed, while RefreshAchievements below renews the player's
// own data and the list.
void RefreshAchievement(const tagOnceAchievementChangeEvent& event) {
    if (Logic_RenWu::Instance)
        Logic_RenWu::Instance->UpdateOnlyAchievementDate(event.pAchievement);
}

void RefreshAchievements() {
    if (const Ref<Logic_RenWu> panel = Logic_RenWu::Instance) {
        panel->UpdateMyAchievemetnData();
        panel->UpdateAchievementDate();
    }
}

void RefreshActivity(const tagOnceActionChangeEvent& event) {
    EventsManager::UINotificationEvents(UIEvent::UpdateActiviDate1, event.pAction);
}

void ShowActivityReward(const tagActionOnceRewardEvent& event) {
    ShowRewards({event.RewardID});
}

// Gives no value both when there are no weekly ranks to look in and when the player has no entry
// in this one, so callers need a single test.
std::optional<u8> MyPlaceIn(u8 rankId) {
    const RoleRank::WeekPlaces* places = PlayerRole::Instance().RankManager().GetWeekRankInfo();
    const tagRankWeekRankClient* place = places ? Find(*places, rankId) : nullptr;
    return place ? std::optional(place->RankIndex) : std::nullopt;
}

// Goes from the player's place to the rank's configuration and on to its reward. For place 2 in
// rank 1 it reads entry 1 of m_RankMap and then entry 2 of that rank's RewardMap. If any link is
// missing, nothing is shown.
void ShowRankReward(const tagRankGetRewardEvent& event) {
    const auto place = MyPlaceIn(event.RankID);
    const tagRankConfig* rank = Find(FishConfig::Instance().m_RankInfo.m_RankMap, event.RankID);
    // The condition binds as (place && rank), so the place is read only once it is known to exist.
    if (const tagRankReward* reward = place && rank ? Find(rank->RewardMap, *place) : nullptr)
        ShowRewards({reward->RewardID});
}

void ShowOnlineReward(const tagOnlineRewardOnceChangeEvent& event) {
    // The required level itself already doubles: with a threshold of 3, level 3 counts and level 2
    // does not.
    const bool doubled = Me().GetVipLevel() >= FishConfig::Instance().m_SystemConfig.VIPLevelOnlineRewardDouble;
    // A doubled reward is shown as the same id twice, so reward 40 becomes {40, 40}. The round
    // brackets matter: they ask for a count and a value, where braces would mean a list made of
    // those two numbers.
    ShowRewards(std::vector<u16>(doubled ? 2 : 1, event.RewardID));
    if (OnlineRewardWnd::Instance())
        OnlineRewardWnd::GetOnlineSec();
}

}  // namespace

// The handlers without an event parameter have their event type named here. The plain activity
// change has no handler and is posted as a UI notification.
void AddRewardActions(EventActions& actions) {
    actions.On<tagRoleSignUpEvent>(RefreshSignIn);
    actions.On(ShowSignedToday);
    actions.On(ShowSignedEarlierDay);
    actions.On<tagTaskChangeEvent>(RefreshTasks);
    actions.On(RefreshTask);
    actions.On<tagOnceTaskEventFinishEvent>(RefreshTaskWindow);
    actions.On(RefreshAchievement);
    actions.On<tagAchievementChangeEvent>(RefreshAchievements);
    actions.On(RefreshActivity);
    actions.Post<tagActionChangeEvent>(UIEvent::UpdateActiviDate);
    actions.On(ShowActivityReward);
    actions.On(ShowRankReward);
    actions.On(ShowOnlineReward);
}
