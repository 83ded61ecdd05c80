/*
 * Fills the rows of the task and achievement panel and passes their claims on to the player's
 * managers. Init clones a template and binds the copy's widgets by path, and it has to run first,
 * because the methods that fill a row use those widgets without a null test. The data methods then
 * set texts, icons and ids, and both kinds of row send their progress through ShowProgress, which
 * switches between the claim button and the state label. A press ends in the row's own handler,
 * under the guard handed to Init.
 */
#include "rewards/tasks/task_rows.h"

#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/string_table.h"
#include "global_ui/rewards/ui_reward_obj_element.h"
#include "net/protocol/commands/achievement.h"
#include "net/protocol/commands/task.h"
#include "player/conditions/role_achievement.h"
#include "player/conditions/role_task.h"
#include "player/player_role.h"
#include "rewards/tasks/logic_ren_wu.h"
#include "ui/controls/slider.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

using namespace GameTools;

namespace {

// Both rows show their progress alike: the value, never past the goal, and the claim button once finished.
void ShowProgress(Node& claimButton, Node& stateLabel, Slider& bar, Label& label, i32 value, i32 goal, bool finished) {
    // Caps the text as well as the bar: 7 of 5 reads "5/5", and 3 of 5 stays "3/5". The capped
    // number goes on to ProgressFill too.
    const i32 shown = value >= goal ? goal : value;
    label.SetText(Format("{0}/{1}", shown, goal));
    bar.SetValue(ProgressFill(shown, goal));
    // The button follows the caller's flag, not the numbers, so a full bar alone does not offer a
    // claim.
    claimButton.SetActive(finished);
    stateLabel.SetActive(!finished);
}

}  // namespace

f32 ProgressFill(i64 value, i64 goal) {
    // Tested before the division, since 0 out of 0 would give NaN, which clamp lets through.
    if (goal <= 0)
        return 0;
    // The quotient is taken in f64 and only then narrowed, so large i64 values keep more of their
    // digits. 3 of 4 gives 0.75, 9 of 4 is cut to 1 and -1 of 4 to 0.
    return std::clamp(static_cast<f32>(static_cast<f64>(value) / static_cast<f64>(goal)), 0.0f, 1.0f);
}

std::span<const WidgetField<TaskItem>> TaskItem::DeclaredWidgets() {
    // Paths start at the row's own node. "Button" is listed twice on purpose: once as the node to
    // show or hide, and once as the sender of the claim, tied to its answer LC_Cmd_GetTaskReward.
    static constexpr WidgetField<TaskItem> widgets[]{
        WidgetAt<&TaskItem::m_UITaskprogerss>("Progress"),
        WidgetAt<&TaskItem::m_UITaskprogerssLabel>("Progress/Label"),
        WidgetAt<&TaskItem::m_UICondition>("dec"),
        WidgetAt<&TaskItem::m_UIGoldSprite>("Sprite/Sprite"),
        WidgetAt<&TaskItem::m_UIGold>("Sprite/Sprite/Label"),
        WidgetAt<&TaskItem::m_Activeness>("number"),
        WidgetAt<&TaskItem::m_ClaimButton>("Button"),
        WidgetAt<&TaskItem::m_StateLabel>("Label"),
        SendsAt<&TaskItem::OnReceiverBtn, &TaskItem::m_Claiming>("Button",
                                                                 UntilAnswer<LC_Cmd_GetTaskReward>().WithWait()),
    };
    return widgets;
}

void TaskItem::Init(const Node& go, Ref<Node> parent, bool bscenetask, SpendGuard& claiming) {
    m_bSceneTask = bscenetask;
    // Set before BindWidgets, whose table has an entry that names m_Claiming. The row holds a
    // plain pointer and does not own the guard, so the guard has to outlive the row's use of it.
    m_Claiming = &claiming;
    m_BaseWndObject = go.Clone(parent);
    m_BaseWndObject->SetPosition({});
    m_BaseWndObject->SetActive(true);
    Node& row = *m_BaseWndObject;
    BindWidgets(*this, row);
}

void TaskItem::SetTaskDate(const std::optional<tagRewardOnce>& pReward, u8 taskID, std::string_view taskDec,
                           std::string_view /*taskName*/, std::string_view /*taskIcon*/, std::string_view activeness) {
    // With no reward the icon and amount stay as they were, while the activeness, id and
    // description below are set in either case.
    if (pReward) {
        // Only the first item has a slot. Positions count the items that are not in the table too.
        const tagItemOnce* first = At(pReward->RewardItemVec, 0);
        // An empty reward list gives a null first item, which skips the lookup. An id that the
        // configuration does not know ends the same way, with the icon and amount untouched.
        if (const tagItemConfig* item = first ? FishConfig::Instance().FindItem(first->ItemID) : nullptr) {
            m_UIGoldSprite->SetSprite(item->ItemIcon);
            m_UIGold->SetText(Format("×{0}", first->ItemSum));
            // The element is optional: a template without it still shows the icon and the amount.
            if (const Ref<UIRewardObjElement> cell = m_UIGoldSprite->GetNode().Get<UIRewardObjElement>())
                cell->SetItemID(first->ItemID);
        }
    }
    m_Activeness->SetText(activeness);
    // This id is what a press of the claim button sends, so it has to be set before the row can
    // claim its own task.
    m_TaskID = taskID;
    m_UICondition->SetText(taskDec);
}

void TaskItem::UpdateTaskProgress(i32 curTaskValue, i32 taskValu, bool bComplete) {
    m_bFinish = bComplete;
    ShowProgress(*m_ClaimButton, *m_StateLabel, *m_UITaskprogerss, *m_UITaskprogerssLabel, curTaskValue, taskValu,
                 bComplete);
}

void TaskItem::OnReceiverBtn() {
    PlayerRole::Instance().TaskManager().GetTaskReward(m_TaskID);
}

void TaskItem::ShutDown() {
    // A row that never went through Init has no node, and shutting it down does nothing.
    if (m_BaseWndObject)
        m_BaseWndObject->Destroy();
}

std::span<const WidgetField<AchieveItem>> AchieveItem::DeclaredWidgets() {
    // The points badge and star sit below the icon's node "Sprite", apart from the points text at
    // "number".
    static constexpr WidgetField<AchieveItem> widgets[]{
        WidgetAt<&AchieveItem::m_AchieveSlider>("Progress"),
        WidgetAt<&AchieveItem::m_AchieveProgress>("Progress/Label"),
        WidgetAt<&AchieveItem::m_AchieveIcon>("Sprite"),
        WidgetAt<&AchieveItem::m_AchieveName>("Title"),
        WidgetAt<&AchieveItem::m_AchievePoint>("number"),
        WidgetAt<&AchieveItem::m_AchieveDesc>("dec"),
        WidgetAt<&AchieveItem::m_ClaimButton>("Button"),
        WidgetAt<&AchieveItem::m_StateLabel>("Label"),
        WidgetAt<&AchieveItem::m_PointsBadge>("Sprite/number"),
        WidgetAt<&AchieveItem::m_PointsStar>("Sprite/Sprite"),
        SendsAt<&AchieveItem::OnReceiveAchievement, &AchieveItem::m_Claiming>(
            "Button", UntilAnswer<LC_Cmd_GetAchievementReward>().WithWait()),
    };
    return widgets;
}

void AchieveItem::Init(const Node& go, Ref<Node> parent, SpendGuard& claiming) {
    // As in the task row, the guard has to be in place before the widgets are bound.
    m_Claiming = &claiming;
    m_BaseWndObject = go.Clone(parent);
    m_BaseWndObject->SetPosition({});
    m_BaseWndObject->SetActive(true);
    Node& row = *m_BaseWndObject;
    BindWidgets(*this, row);
    // The stars are looked up by number, "Star/0" to "Star/2", so index i of m_Star is the node
    // named i.
    for (int star = 0; star < MostStars; ++star)
        m_Star[star] = row.Find(Format("Star/{0}", star));
}

// Sets description, icon and stars, then lets the reward's items decide the layout. Points of 10
// with a title: the points item writes its text and leaves the layout alone, as there are two
// items, and the title item shows the name and moves the points text. The order of the two items
// does not change the result.
void AchieveItem::ShowAchievementInfo(std::string_view achieveDesc, std::string_view /*achieveName*/,
                                      std::string_view achieveIcon, const tagRewardOnce& pReward, i32 starNum) {
    m_AchieveDesc->SetText(achieveDesc);
    m_AchieveIcon->SetSprite(achieveIcon);
    // Three star nodes: a larger count lights the three.
    for (i32 star = 0; star < std::min(starNum, MostStars); ++star)
        SetActive(m_Star[star], Format("{0}", star), true);

    for (const tagItemOnce& reward : pReward.RewardItemVec) {
        const tagItemConfig* item = FishConfig::Instance().FindItem(reward.ItemID);
        // An unknown item is passed over, and the items after it are still shown.
        if (!item)
            continue;
        if (item->ItemTypeID == EItemType::IT_AchievementPoint) {
            m_AchievePoint->SetText(StringTable::GetString("TaskText2") + Format("{0}", reward.ItemSum));
            // Points alone: the name is hidden, the text takes its place in the row, and the icon
            // gets the badge and star.
            if (pReward.RewardItemVec.size() == 1) {
                m_AchievePoint->GetNode().SetPosition({151, 0, 0});
                m_AchieveName->GetNode().SetActive(false);
                m_PointsBadge->SetActive(true);
                m_PointsStar->SetActive(true);
            }
        } else if (item->ItemTypeID == EItemType::IT_Title) {
            m_AchieveName->GetNode().SetActive(true);
            m_PointsBadge->SetActive(false);
            m_PointsStar->SetActive(false);
            m_AchievePoint->GetNode().SetPosition({166, 46, 0});
            // For a title, ItemSum is no amount but the title's key in the table. The key is a u8,
            // so the number has to stay within 255 to find its title.
            const auto* title = Find(FishConfig::Instance().m_TitleInfo.m_TileMap, static_cast<u8>(reward.ItemSum));
            // A title missing from the table empties the label, so no earlier name stays in view.
            m_AchieveName->SetText(title ? std::string_view(title->TitleName) : std::string_view());
        }
    }
}

void AchieveItem::UpdateAchievementProgress(i32 curAchieve, i32 maxAchieve, bool bFinish) {
    m_bFinish = bFinish;
    // The state label is a Label here, because ShowState writes to it, so its node is what gets
    // shown or hidden.
    ShowProgress(*m_ClaimButton, m_StateLabel->GetNode(), *m_AchieveSlider, *m_AchieveProgress, curAchieve, maxAchieve,
                 bFinish);
}

void AchieveItem::ShowState(std::string_view text) {
    // Changes the word only; whether it is visible is settled by UpdateAchievementProgress.
    m_StateLabel->SetText(text);
}

void AchieveItem::OnReceiveAchievement() {
    // The bar serves as the record of the goal being reached, so progress must have been set
    // before a press counts. 5 of 5 fills it to 1 and sends the claim; 4 of 5 leaves 0.8 and sends
    // nothing.
    if (m_AchieveSlider->Value() >= 1.0f)
        PlayerRole::Instance().AchievementManager().GetAchievementReward(m_AchieveID);
}

void AchieveItem::ShutDown() {
    if (m_BaseWndObject)
        m_BaseWndObject->Destroy();
}
