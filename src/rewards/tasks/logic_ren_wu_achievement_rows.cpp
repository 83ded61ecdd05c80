// The achievement page's rows: those in progress, made the first time and refreshed in place after, with the finished
// ones first, or those claimed.
#include "base/containers.h"
#include "base/utility.h"
#include "config/fish_config.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "net/protocol/int256.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "rewards/tasks/logic_ren_wu.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"

namespace {

constexpr f32 FinishedTipSeconds = 1;

const tagAchievementMap& Achievements() {
    return FishConfig::Instance().m_AchievementInfo;
}

// A player whose claimed states are not there yet, a null set, counts as having claimed nothing.
bool IsClaimed(u8 id) {
    const int256* claimed = Me().GetAchievementStates();
    return claimed && int256Function::GetBitStates(*claimed, id);
}

RoleAchievementManager& Manager() {
    return PlayerRole::Instance().AchievementManager();
}

}  // namespace

// Both sub-tabs keep their rows in m_AchieveList, so ChooseSubTab calls this before it fills the
// other one. Leaving the list empty also matters to UpdateAchievementDate, which takes an empty
// list as the sign to build rows instead of refreshing them.
void Logic_RenWu::ClearGrid() {
    for (const auto& row : m_AchieveList)
        row->ShutDown();
    m_AchieveList.clear();
}

// Finished ones first, the latest of them on top; any finished one lights the tab's dot.
std::vector<RoleAchievementManager::Ptr> Logic_RenWu::SortItemState(const RoleAchievementManager::Map& achievements) {
    std::vector<RoleAchievementManager::Ptr> ordered;
    for (const auto& [id, achievement] : achievements) {
        // Each finished one goes in at the front, which turns their order round while the others
        // keep theirs: A finished, B, C finished, D comes out as C, A, B, D. The dot is only ever
        // lit here, not put out.
        if (achievement->IsEventFinish()) {
            ordered.insert(ordered.begin(), achievement);
            RedDot[2]->SetActive(true);
        } else {
            ordered.push_back(achievement);
        }
    }
    return ordered;
}

void Logic_RenWu::UpdateAchievementDate() {
    // The role's events can ask for this at any time, but m_AchieveList may then hold claimed
    // rows, or the page may not be the one shown. Without this check, rows in progress would be
    // mixed in with the claimed ones.
    if (mPanelType != PanelType::Achivement || m_AchieveSate != Achieve_State::Achieve_UnFinish)
        return;
    const RoleAchievementManager::Map* achievements = Manager().GetAchievementArray();
    if (!achievements)
        return;
    const Ref<Grid> grid = m_UIGrid->Get<Grid>();
    // An empty list means a first fill, in sorted order. Otherwise the rows stay and are matched
    // by id. A row whose achievement has left the map is not dropped here;
    // UpdateOnlyAchievementDate does that.
    if (m_AchieveList.empty()) {
        for (const RoleAchievementManager::Ptr& achievement : SortItemState(*achievements)) {
            if (std::unique_ptr<AchieveItem> row = InitAchieveItem(achievement.get())) {
                grid->AddChild(*row->m_BaseWndObject);
                m_AchieveList.push_back(std::move(row));
            }
        }
    } else {
        // New achievements are set aside and get their rows after the walk, so a new finished one
        // is moved to the front last and stands above the finished rows that were refreshed.
        std::vector<const RoleAchievementBase*> added;
        for (const auto& [id, achievement] : *achievements) {
            const auto row = std::ranges::find(m_AchieveList, achievement->GetID(), &AchieveItem::AchieveID);
            if (row == m_AchieveList.end()) {
                added.push_back(achievement.get());
                continue;
            }
            const tagAchievementConfig& config = achievement->GetConfig();
            const auto reward = FishConfig::Instance().GetRewardOnceByID(config.RewardID);
            // Without a reward or texts in the configuration the row keeps all it showed, its
            // progress included.
            if (!reward || !ShowAchievementRow(**row, config, *reward, 0))
                continue;
            // Moving each finished row to the front during the walk gives the same order as
            // SortItemState: the last one walked ends on top.
            if (achievement->IsEventFinish())
                grid->MoveToFront(*(*row)->m_BaseWndObject);
            (*row)->UpdateAchievementProgress(achievement->GetValue(), config.AchievementEventInfo.FinishValue,
                                              achievement->IsEventFinish());
        }
        for (const RoleAchievementBase* achievement : added) {
            std::unique_ptr<AchieveItem> row = InitAchieveItem(achievement);
            if (!row)
                continue;
            grid->AddChild(*row->m_BaseWndObject);
            if (achievement->IsEventFinish())
                grid->MoveToFront(*row->m_BaseWndObject);
            m_AchieveList.push_back(std::move(row));
        }
    }
    ArrangeAchievements();
    m_NoAchievementMark->SetActive(m_AchieveList.empty());
    SetTips(PanelType::Achivement);  // The list may have arrived after the tab was chosen.
}

// Called once after all the rows are added or moved. It also takes the scroll view back to its
// start, so a refresh loses the place the player had scrolled to.
void Logic_RenWu::ArrangeAchievements() {
    m_UIGrid->Get<Grid>()->ArrangeLater();
    m_UIScrollView->Get<ScrollView>()->ResetPosition();
}

// The description, icon, stars and reward. False, changing nothing, for an achievement that has no texts.
bool Logic_RenWu::ShowAchievementRow(AchieveItem& row, const tagAchievementConfig& config, const tagRewardOnce& reward,
                                     i32 extraStars) {
    const tagAchievementStrInfo* texts = Find(Achievements().m_AchievementStr, config.AchievementID);
    if (!texts)
        return false;
    // Rows in progress pass 0 extra stars and claimed rows pass 1, so an achievement whose texts
    // give 2 stars shows 2 while in progress and 3 once claimed.
    row.ShowAchievementInfo(texts->AchievementDec, texts->AchievementName, texts->AchievementIcon, reward,
                            texts->AchievementStar + extraStars);
    return true;
}

// Makes a row but puts it neither in the grid nor in m_AchieveList; the caller does both. It
// returns null without an achievement, a template, a configured reward or texts, and callers skip
// that one.
std::unique_ptr<AchieveItem> Logic_RenWu::InitAchieveItem(const RoleAchievementBase* Value) {
    if (!Value || !m_BaseItem)
        return nullptr;
    const tagAchievementConfig& config = Value->GetConfig();
    const auto reward = FishConfig::Instance().GetRewardOnceByID(config.RewardID);
    // Texts are looked for before the row is made, so the result of ShowAchievementRow below can
    // be ignored: it fails only for want of them.
    if (!reward || !Find(Achievements().m_AchievementStr, config.AchievementID))
        return nullptr;
    auto row = std::make_unique<AchieveItem>(true);
    row->Init(*m_BaseItem, m_UIGrid, m_Claiming);
    row->m_BaseWndObject->SetScale(1);
    row->m_BaseWndObject->SetName(Format("{0}", config.AchievementID));
    row->SetAchieveID(config.AchievementID);
    ShowAchievementRow(*row, config, *reward, 0);
    // The progress comes from the manager's own entry for this id when it has one, and from the
    // value passed in otherwise. The local must stay in scope while "shown" refers to what it
    // holds.
    const auto live = Manager().GetAchievement(config.AchievementID);
    const RoleAchievementBase& shown = live ? *live : *Value;
    row->UpdateAchievementProgress(shown.GetValue(), config.AchievementEventInfo.FinishValue, shown.IsEventFinish());
    return row;
}

// Only adds rows, so the list has to be empty on entry; ChooseSubTab clears it first and sets the
// state that is checked here.
void Logic_RenWu::UpdateFinishAchievementDate() {
    if (mPanelType != PanelType::Achivement || m_AchieveSate != Achieve_State::Achieve_Finsih)
        return;
    m_UIScrollView->Get<ScrollView>()->ResetPosition();
    const Ref<Grid> grid = m_UIGrid->Get<Grid>();
    for (const auto& [id, config] : Achievements().m_AchievementMap) {
        // Of a chain of achievements only the last claimed one gets a row. If 5 names 6 as its
        // upper one and both are claimed, 5 is skipped and 6 shown; while 6 is unclaimed, 5 is
        // shown. An upper id of 0 means there is none, so it is not looked up.
        const bool laterClaimed = config.UpperAchievementID != 0 && IsClaimed(config.UpperAchievementID);
        if (!IsClaimed(id) || laterClaimed)
            continue;
        const auto reward = FishConfig::Instance().GetRewardOnceByID(config.RewardID);
        if (!reward || !Find(Achievements().m_AchievementStr, id))
            continue;
        auto row = std::make_unique<AchieveItem>(false);
        row->Init(*m_BaseItem, m_UIGrid, m_Claiming);
        row->SetAchieveID(id);
        ShowAchievementRow(*row, config, *reward, 1);
        const i32 goal = config.AchievementEventInfo.FinishValue;
        // The goal is passed as the value too, so a goal of 50 reads as 50 of 50. The finished
        // flag stays false, since nothing is left to claim.
        row->UpdateAchievementProgress(goal, goal, false);
        row->m_BaseWndObject->SetScale(1);
        grid->AddChild(*row->m_BaseWndObject);
        row->ShowState(StringTable::GetString("AchivementText2"));
        m_AchieveList.push_back(std::move(row));
    }
    grid->ArrangeLater();
    // This mark is put out even if no row was made. The note for an empty claimed list comes from
    // SetTips, which ChooseSubTab calls next.
    m_NoAchievementMark->SetActive(false);
}

// Walked by index: a refresh in the middle may add the row of a new achievement, and a claimed one's row goes.
void Logic_RenWu::UpdateOnlyAchievementDate(u8 achieveID) {
    const RoleAchievementManager::Map* achievements = Manager().GetAchievementArray();
    if (!achievements)
        return;
    // Builds the page if nothing is on it yet. On another page or sub-tab UpdateAchievementDate
    // returns at once, the list stays empty and the loop below does not run.
    if (m_AchieveList.empty() && achievements->contains(achieveID))
        UpdateAchievementDate();
    for (std::size_t i = 0; i < m_AchieveList.size(); ++i) {
        AchieveItem& row = *m_AchieveList[i];
        if (row.AchieveID() != achieveID) {
            // The last row has been reached without a match, yet the achievement exists, so a
            // refresh may append its row. With three rows this happens at index 2; the new row is
            // then at index 3, and the loop, which reads the size anew, goes on to it. If nothing
            // was added the loop ends.
            if (i + 1 == m_AchieveList.size() && achievements->contains(achieveID))
                UpdateAchievementDate();
            continue;
        }
        // An achievement that the manager no longer holds loses its row. The tip appears only if
        // its claimed bit is set and it has texts.
        if (const auto live = Manager().GetAchievement(achieveID)) {
            const tagAchievementConfig& config = live->GetConfig();
            if (FishConfig::Instance().GetRewardOnceByID(config.RewardID)) {
                const i32 goal = config.AchievementEventInfo.FinishValue;
                // Finished is worked out from the numbers here: 9 of 10 is not finished, 10 of 10
                // is.
                row.UpdateAchievementProgress(live->GetValue(), goal, live->GetValue() >= goal);
            }
        } else {
            const tagAchievementStrInfo* texts = Find(Achievements().m_AchievementStr, achieveID);
            if (IsClaimed(achieveID) && texts) {
                GlobalHallUIMgr::Instance().ShowSystemTipsUI(
                    StringTable::Fill("Finish_Achievement", texts->AchievementName), FinishedTipSeconds);
            }
            // The row is shut down while it still exists; removing it from the list destroys it,
            // and the reference must not be used after that.
            row.ShutDown();
            Utility::ListRemoveAt(m_AchieveList, i);
        }
        // Needed after a removal, which has shifted the later rows down by one and left the row
        // reference dangling.
        break;
    }
    UpdateMyAchievemetnData();
    m_UIGrid->Get<Grid>()->ArrangeLater();
    SetTips(mPanelType);  // Of the page shown, which may be another.
}
