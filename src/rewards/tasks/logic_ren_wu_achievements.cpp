// The panel's achievement page: its two sub-tabs, of those in progress and those claimed, and the player's points and
// rank above them.
#include "config/fish_config.h"
#include "core/string_table.h"
#include "player/roles/role_me.h"
#include "rewards/tasks/logic_ren_wu.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// The index that stands for having no rank, so it must be tested for before one is added to make a
// rank.
constexpr u32 NotRanked = 0xFFFFFFFF;
constexpr Color Dimmed{1, 1, 1, 0};  // A chosen sub-tab is gold, as the tabs are; the other shows its plain plate.

void SetSubTabLook(Sprite& plate, Label& label, bool chosen) {
    plate.SetColor(chosen ? Color::White : Dimmed);
    label.EditStyle().Outline = chosen ? 2.0f : 0.0f;
}

}  // namespace

// The tab being left calls this with false and changes nothing; the tab that was chosen does the
// whole switch.
void Logic_RenWu::OnchangTogAchucemet(bool on) {
    if (!on)
        return;
    // Has to come before the sub-tab is chosen, because the filling methods return at once unless
    // the achievement page is the current one.
    mPanelType = PanelType::Achivement;
    HideTip();
    ShowContent(PanelType::Achivement);
    OnNoFinshAchivement(*mNoSprite);
    UpdateMyAchievemetnData();
    SetTips(PanelType::Achivement);
}

void Logic_RenWu::OnNoFinshAchivement(Node& clicked) {
    ChooseSubTab(clicked, Achieve_State::Achieve_UnFinish);
}

void Logic_RenWu::OnFinshAchivement(Node& clicked) {
    ChooseSubTab(clicked, Achieve_State::Achieve_Finsih);
}

void Logic_RenWu::ChooseSubTab(Node& clicked, Achieve_State state) {
    // A press on the sub-tab already chosen keeps its rows. This also holds on coming back to the
    // page with the in-progress sub-tab still chosen.
    if (mLastButton.Get() == &clicked)
        return;
    const bool inProgress = state == Achieve_State::Achieve_UnFinish;
    SetSubTabLook(inProgress ? *m_FinishedPlate : *m_UnfinishedPlate,
                  inProgress ? *m_FinishedLabel : *m_UnfinishedLabel, false);
    SetSubTabLook(inProgress ? *m_UnfinishedPlate : *m_FinishedPlate,
                  inProgress ? *m_UnfinishedLabel : *m_FinishedLabel, true);
    mLastButton = inProgress ? mNoSprite : mSprite;
    // Both filling methods check this state, so it is set before either runs, and the old
    // sub-tab's rows are cleared before the new ones are added.
    m_AchieveSate = state;
    ClearGrid();
    if (inProgress)
        UpdateAchievementDate();
    else
        UpdateFinishAchievementDate();
    SetTips(PanelType::Achivement);
}

void Logic_RenWu::UpdateMyAchievemetnData() {
    m_PointsLabel->SetText(StringTable::Fill("AchivementText3", Me().GetAchievementPoint()));
    // The index counts from 0 and the rank shown from 1, so index 4 reads as rank 5. A player
    // without a rank gets the text with the configured size of the ranking instead.
    const u32 index = Me().GetAchievementIndex();
    m_RankLabel->SetText(
        index == NotRanked
            ? StringTable::Fill("AchivementText5", FishConfig::Instance().m_SystemConfig.AchievementRankSum)
            : StringTable::Fill("AchivementText4", u64{index} + 1));
}
