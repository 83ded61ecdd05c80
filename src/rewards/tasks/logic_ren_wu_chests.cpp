// A task page's bar of activeness: the chests along it, which open as the day's or the week's activeness reaches
// them, and the reward that a tap on a chest shows beneath it.
#include "base/callback.h"
#include "base/containers.h"
#include "base/numbers.h"
#include "base/utility.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "engine/os/input.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "net/protocol/int256.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "rewards/tasks/logic_ren_wu.h"
#include "ui/controls/slider.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"
#include "ui/widgets/widget.h"

using namespace GameTools;

namespace {

constexpr f32 SmallLabel = 0.7f;
constexpr Vec3 TipUnderBox{0, -56, 0};

// A box's name is its chest's task id.
std::optional<u8> IdOfBox(const Node* box) {
    return box ? Parse<u8>(box->Name()) : std::nullopt;
}

}  // namespace

u8 Logic_RenWu::Activeness(const TaskPage& page) {
    return page.Kind == PanelType::WeekTask ? Me().GetWeekDaily() : Me().GetDaily();
}

// The chests of one bar. Each bar is as long as its own largest chest, so its fill lines up with its boxes.
void Logic_RenWu::Data(TaskPage& page) {
    for (const tagTaskConfig& chest : page.ChestList)
        page.TotalActive = std::max(page.TotalActive, chest.TaskEventInfo.FinishValue);
    const i32 width = static_cast<i32>(page.Bar->Foreground->Width());
    const i32 half = width / 2;
    const u8 activeness = Activeness(page);
    for (std::size_t i = 0; i < page.ChestList.size(); ++i) {
        const tagTaskConfig& chest = page.ChestList[i];
        const i32 value = chest.TaskEventInfo.FinishValue;
        const Ref<Node> box = page.BoxTemplate->Clone(page.Bar->GetNode());
        box->SetScale(1);
        const f32 x = i + 1 == page.ChestList.size()
                          ? static_cast<f32>(width - half)
                          : static_cast<f32>(-half) + ProgressFill(value, page.TotalActive) * static_cast<f32>(width);
        box->SetPosition({x, 0, 0});
        box->SetName(Format("{0}", chest.TaskID));
        box->SetActive(true);
        page.Boxes.push_back(box);
        OnClick(box, "close", [this](Node& clicked) { OnFinishTask(clicked); });
        RegisterPressButton(box, "close", this, [this](Node& pressed, bool) { SelectGoods(pressed); });
        SetLabelText(box, "Label", value);
        SetLocalScale(box, "Label", Vec3(activeness > value ? 1.0f : SmallLabel));
    }
    ShowActiv(page, 0);
}

void Logic_RenWu::ShowActiv(TaskPage& page, u8 taskID) {
    const u8 activeness = Activeness(page);
    for (std::size_t i = 0; i < page.ChestList.size(); ++i) {
        const tagTaskConfig& chest = page.ChestList[i];
        const bool claimed = IsTaskClaimed(chest.TaskID);
        if (taskID != 0 && taskID == chest.TaskID && claimed)
            ShowTaskReward(chest.TaskID);
        const Ref<Node>* box = At(page.Boxes, i);
        if (!box)
            continue;
        const bool ready = !claimed && activeness >= chest.TaskEventInfo.FinishValue;
        const std::string_view sprite = claimed ? page.OpenedBox : ready ? page.ReadyBox : page.ClosedBox;
        SetSpriteName(*box, "close", sprite);
        SetActive(*box, "close/Effect", ready);
    }
}

void Logic_RenWu::ShowBar(TaskPage& page) {
    const u8 activeness = Activeness(page);
    page.Bar->SetValue(ProgressFill(activeness, page.TotalActive));
    SetLabelText(page.Bar->GetNode(), "ProgressLabel", activeness);
}

void Logic_RenWu::HideTip() {
    timeCount = 0;
    m_Tip->SetActive(false);
}

bool Logic_RenWu::IsFinshTask(u8 taskID) const {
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
    const tagItemOnce* first = reward ? At(reward->RewardItemVec, 0) : nullptr;
    if (!first)
        return;
    SetSpriteName(m_Tip, "icon", first->ItemID);
    SetLabelText(m_Tip, "Label", GetUnitNumber(first->ItemSum));
    m_Tip->SetPosition(m_Tip->Parent()->ToLocal(box->WorldPosition()) + TipUnderBox);
    m_Tip->SetActive(true);
    if (Input::IsPointerHeld()) {
        m_TipTween->Restart();
        timeCount = TipSeconds;
    }
}

void Logic_RenWu::SetTips(PanelType type) {
    const TaskPage* page = PageOf(type);
    if (!page) {
        if (type != PanelType::Achivement)
            return SetActive(BaseTranF, "tips", false);
        const bool empty = m_AchieveList.empty();
        SetActive(BaseTranF, "tips", empty);
        if (empty) {
            const bool claimed = m_AchieveSate == Achieve_State::Achieve_Finsih;
            SetLabelText(BaseTranF, "tips/Label", StringTable::GetString(claimed ? "AchivementText6" : "TaskText9"));
        }
        return;
    }
    SetActive(BaseTranF, "tips", page->Rows.empty());
    if (page->Rows.empty())
        SetLabelText(BaseTranF, "tips/Label", StringTable::GetString(page->EmptyKey));
}
