// A task page's bar of activeness: the chests along it, which open as the day's or the week's activeness reaches
// them, and the reward that a tap on a chest shows above it.
#include "base/containers.h"
#include "base/numbers.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/string_table.h"
#include "engine/os/input.h"
#include "net/protocol/commands/task.h"
#include "player/conditions/role_task.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "rewards/tasks/logic_ren_wu.h"
#include "ui/controls/slider.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr f32 SmallLabel = 0.7f;
// In the box's own units, from its place on the bar.
constexpr Vec3 TipAboveBox{0, 63, 0};

// A box's name is its chest's task id.
std::optional<u8> IdOfBox(const Node* box) {
    return box ? Parse<u8>(box->Name()) : std::nullopt;
}

}  // namespace

// Any page other than the weekly one reads the daily activeness.
u8 Logic_RenWu::Activeness(const TaskPage& page) {
    return page.Kind == PanelType::WeekTask ? Me().GetWeekDaily() : Me().GetDaily();
}

// The chests of one bar. Each bar is as long as its own largest chest, so its fill lines up with its boxes.
void Logic_RenWu::Data(TaskPage& page) {
    // With no chests the total stays 0 and no box is made.
    for (const tagTaskConfig& chest : page.ChestList)
        page.TotalActive = std::max(page.TotalActive, chest.TaskEventInfo.FinishValue);
    const i32 width = static_cast<i32>(page.Bar->Foreground->Width());
    // Positions run from the bar's middle. The odd pixel goes to the right: a width of 401 gives a
    // half of 200, so the bar runs from -200 to 201.
    const i32 half = width / 2;
    const u8 activeness = Activeness(page);
    for (std::size_t i = 0; i < page.ChestList.size(); ++i) {
        const tagTaskConfig& chest = page.ChestList[i];
        // The last chest is set at the right end, whatever its value. The others stand at their
        // share of the total: on a bar 400 wide, a fill of 0.25 gives -200 + 0.25 * 400 = -100.
        const f32 x = i + 1 == page.ChestList.size()
                          ? static_cast<f32>(width - half)
                          : static_cast<f32>(-half) + ProgressFill(chest.TaskEventInfo.FinishValue, page.TotalActive) *
                                                          static_cast<f32>(width);
        MakeBox(page, chest, x, activeness);
    }
    // A task id of 0 sets the lids and glows without showing any reward.
    ShowActiv(page, 0);
}

void Logic_RenWu::MakeBox(TaskPage& page, const tagTaskConfig& chest, f32 x, u8 activeness) {
    const i32 value = chest.TaskEventInfo.FinishValue;
    const Ref<Node> box = page.BoxTemplate->Clone(page.Bar->GetNode());
    box->SetScale(1);
    box->SetPosition({x, 0, 0});
    // OnFinishTask and SelectGoods read the id back from this name through the button's parent, so
    // the name must stay a plain number.
    box->SetName(Format("{0}", chest.TaskID));
    box->SetActive(true);
    // This reference holds only until the next box is added, which may move the vector's contents.
    // The handlers below therefore capture the panel and not the box.
    ChestBox& parts = page.Boxes.emplace_back();
    BindWidgets(parts, *box);
    ::OnClick(this, parts.Button, {}, GuardedPress(m_Claiming, UntilAnswer<LC_Cmd_GetTaskReward>().WithWait()),
              [this](Node& clicked) { OnFinishTask(clicked); });
    // The same button carries both handlers. Only the click goes through m_Claiming, so a reward
    // can still be looked at while a claim is on its way.
    GameTools::RegisterPressButton(parts.Button, "", this, [this](Node& pressed, bool) { SelectGoods(pressed); });
    parts.Value->SetText(ToText(value));
    parts.Value->GetNode().SetScale(Vec3(activeness > value ? 1.0f : SmallLabel));
}

void Logic_RenWu::ShowActiv(TaskPage& page, u8 taskID) {
    const u8 activeness = Activeness(page);
    for (std::size_t i = 0; i < page.ChestList.size(); ++i) {
        const tagTaskConfig& chest = page.ChestList[i];
        const bool claimed = IsTaskClaimed(chest.TaskID);
        // The reward is shown just for the chest whose id was passed in, once it is claimed. Other
        // claimed chests only get their opened lid.
        if (taskID != 0 && taskID == chest.TaskID && claimed)
            ShowTaskReward(chest.TaskID);
        // Boxes and chests are matched by index, so both lists must keep the same order. A chest
        // that has no box yet is passed over.
        const ChestBox* box = At(page.Boxes, i);
        if (!box)
            continue;
        // Claimed wins over ready, and reaching the value is enough: a chest of 60 is closed at
        // 59, ready at 60 and opened once claimed.
        const bool ready = !claimed && activeness >= chest.TaskEventInfo.FinishValue;
        box->Lid->SetSprite(claimed ? page.OpenedBox : ready ? page.ReadyBox : page.ClosedBox);
        box->Glow->SetActive(ready);
    }
}

void Logic_RenWu::ShowBar(TaskPage& page) {
    const u8 activeness = Activeness(page);
    page.Bar->SetValue(ProgressFill(activeness, page.TotalActive));
    page.ProgressLabel->SetText(ToText(activeness));
}

// The time left is cleared with the tip, so no old countdown is carried over to the next one.
void Logic_RenWu::HideTip() {
    timeCount = 0;
    m_Tip->SetActive(false);
}

bool Logic_RenWu::IsFinshTask(u8 taskID) const {
    // Only the chests of the page shown are looked through, so on the achievement page the answer
    // is always false.
    const TaskPage* page = mPanelType == PanelType::DayTask    ? &m_Day
                           : mPanelType == PanelType::WeekTask ? &m_Week
                                                               : nullptr;
    if (!page)
        return false;
    const u8 activeness = Activeness(*page);
    return FindIf(page->ChestList, [&](const tagTaskConfig& chest) {
               return chest.TaskID == taskID && chest.TaskEventInfo.FinishValue <= activeness;
           }) != nullptr;
}

void Logic_RenWu::OnFinishTask(Node& clicked) {
    const std::optional<u8> id = IdOfBox(clicked.Parent());
    // A name that does not parse as an id, or a chest whose value is not reached, sends no claim.
    if (id && IsFinshTask(*id))
        PlayerRole::Instance().TaskManager().GetTaskReward(*id);
}

void Logic_RenWu::SelectGoods(Node& pressed) {
    const Node* box = pressed.Parent();
    const std::optional<u8> id = IdOfBox(box);
    if (!id)
        return;
    const tagTaskConfig* chest = Find(Tasks().m_TaskMap, *id);
    const auto reward = chest ? FishConfig::Instance().GetRewardOnceByID(chest->RewardID) : std::nullopt;
    // The tip has room for one item, the first of the reward. With no chest, reward or item it is
    // left as it was.
    const tagItemOnce* first = reward ? At(reward->RewardItemVec, 0) : nullptr;
    if (!first)
        return;
    m_TipIcon->SetSprite(ToText(first->ItemID));
    m_TipLabel->SetText(GameTools::GetUnitNumber(first->ItemSum));
    // The box stands on its bar and the tip beside the pages, so the tip goes where the box is on the screen.
    m_Tip->SetWorldPosition(box->ToWorld(TipAboveBox));
    m_Tip->SetActive(true);
    // The press handler drops the flag it is given, so the pointer is asked instead. Only while it
    // is held does the tween restart and the time go back to the full 3 seconds.
    if (Input::IsPointerHeld()) {
        m_TipTween->Restart();
        timeCount = TipSeconds;
    }
}

void Logic_RenWu::SetTips(PanelType type) {
    const TaskPage* page = PageOf(type);
    if (!page) {
        if (type != PanelType::Achivement)
            return m_EmptyNote->SetActive(false);
        const bool empty = m_AchieveList.empty();
        m_EmptyNote->SetActive(empty);
        if (empty) {
            // Both sub-tabs share one list and one note, so the sub-tab decides which text an
            // empty list gets.
            const bool claimed = m_AchieveSate == Achieve_State::Achieve_Finsih;
            m_EmptyNoteLabel->SetText(StringTable::GetString(claimed ? "AchivementText6" : "TaskText9"));
        }
        return;
    }
    // The note must follow the rows both ways: it appears when the last row goes and disappears
    // when a row arrives.
    m_EmptyNote->SetActive(page->Rows.empty());
    if (page->Rows.empty())
        m_EmptyNoteLabel->SetText(StringTable::GetString(page->EmptyKey));
}
