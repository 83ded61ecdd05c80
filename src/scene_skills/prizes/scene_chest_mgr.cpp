/*
 * Takes chests one after another through a single window. MoveBox starts a flight, MoveChests
 * counts each landing in m_byStoreBoxs, and SHOW, OPEN and HIDE messages wait in m_MessageList
 * until UpdateInvTime finds a landed chest and no delay left. DoShow loads the chest's rewards,
 * OnOpenBox marks a box and passes it to m_BoxShow, and BoxRocked fills in the item and the next
 * price. Init has to run first, because it creates the nodes that the rest works on. A reset skips
 * the queue and rebuilds the window at once.
 */
#include "scene_skills/prizes/scene_chest_mgr.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "base/utility.h"
#include "config/fish_config.h"
#include "core/global_hall_ui_mgr.h"
#include "core/scene_obj_mgr.h"
#include "core/string_table.h"
#include "engine/animation/animator.h"
#include "net/protocol/commands/chest.h"
#include "player/events/table_events.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/table/role_chest.h"
#include "scene/scene_runtime.h"
#include "scene_skills/prizes/prize.h"
#include "ui/pointer/hit_area.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr u8 BoxCount = BoxShow::BoxCount;
// A chest is admired where the fish died before it flies.
constexpr f32 LingerSeconds = 1.7f;

RoleChest& Chests() {
    return PlayerRole::Instance().ChestManager();
}

}  // namespace

std::span<const WidgetField<SceneChestMgr>> SceneChestMgr::DeclaredWidgets() {
    static constexpr WidgetField<SceneChestMgr> widgets[]{
        WidgetAt<&SceneChestMgr::Container>("ChestWindMain/Container"),
        WidgetAt<&SceneChestMgr::m_Entrances>("ChestWindMain/Container/ChestBgDynamic"),
        SendsAt<&SceneChestMgr::CloseActiveChest, &SceneChestMgr::m_Opening>(
            "ChestWindMain/Container/ChestBgStatic/Cancel", UntilAnswer<LC_Cmd_ChestEnd>()),
        WidgetAt<&SceneChestMgr::m_Cancel>("ChestWindMain/Container/ChestBgStatic/Cancel"),
        WidgetAt<&SceneChestMgr::m_Time>("ChestWindMain/Container/ChestBgStatic/Time"),
        WidgetAt<&SceneChestMgr::m_WaitingChests>("ChestWindMain/Container/ChestBgStatic/BoxIcon"),
        WidgetAt<&SceneChestMgr::m_WaitingCount>("ChestWindMain/Container/ChestBgStatic/BoxIcon/NumIcon/num"),
    };
    return widgets;
}

void SceneChestMgr::Init() {
    m_Obj_Chest = Instantiate("SceneRes/Prefab/UI/Chest/ChestWind", SceneObjMgr::Instance().UIPanelTransform());
    BindWidgets(*this, *m_Obj_Chest);
    // The boxes are numbered in the layout.
    for (u8 index = 0; index < BoxCount; ++index) {
        BindWidgets(m_Boxes[index], *Container->Find(Format("MainUISphere/{0}/0", index)));
        BindWidgets(m_Plates[index], *Container->Find(Format("ChestBgDynamic/box{0}/bg", index)));
        // The boxes and the Cancel button share m_Opening, so a request for a box and a request to
        // close pass through the same guard, each with its own awaited answer.
        OnClick(this, m_Boxes[index].Button, {}, GuardedPress(m_Opening, UntilAnswer<LC_Cmd_GetChestReward>()),
                [this, index] { return OnClickBtn(index); });
    }
    HideChestWindow(true);
}

void SceneChestMgr::CloseActiveChest() {
    if (IsShowingActiveChest())
        Chests().CloseNowChest();
}

void SceneChestMgr::ShutDown() {
    OnReset();
    if (m_Obj_Chest)
        m_Obj_Chest->Destroy();
}

void SceneChestMgr::OnReset() {
    HideChestWindow(true);
    for (const BoxFly& chest : std::exchange(m_FlyBoxs, {})) {
        if (chest.m_goEffect1)
            chest.m_goEffect1->Destroy();
    }
    m_byStoreBoxs = 0;
    m_MessageList.clear();
}

Vec3 SceneChestMgr::BoxPlace(u8 index) const {
    return m_Boxes.at(index).Place->WorldPosition();
}

const tagChestConfig* SceneChestMgr::Config() const {
    return Find(FishConfig::Instance().m_ChestInfo.ChestMap, m_byChestTypeID);
}

void SceneChestMgr::ShowBg() {
    // A window that is already open keeps its boxes, price and countdown. Without this return, a
    // chest taking off while another is on show would wipe the one on show.
    if (m_Obj_Chest->IsActive())
        return;
    m_Obj_Chest->SetActive(true);
    Container->SetPosition({MatchJudge::IsMatch() ? 0 : 220, 0, 0});
    SetButton(false);
    SetBoxCount();
    m_Time->SetText("");
    // A negative time keeps the countdown text blank in UpdateInvTime until DoShow sets a real
    // one.
    m_fDealTime = -1;
    m_Price = 0;
    m_IsChecked = {};
    for (u8 index = 0; index < BoxCount; ++index) {
        m_Boxes[index].Item->SetActive(false);
        m_Plates[index].Plate->SetActive(false);
    }
}

void SceneChestMgr::SetButton(bool enabled) {
    for (const ChestBox& box : m_Boxes)
        box.ButtonHit->SetEnabled(enabled);
    m_Cancel->SetEnabled(enabled);
    m_Time->GetNode().SetActive(enabled);
}

void SceneChestMgr::SetBoxCount() {
    m_WaitingChests->SetActive(m_byStoreBoxs > 1);
    // The chest on show is not a waiting one: with three landed the text says 2. With one or none
    // the text would be 0 or -1, but the icon above it is then hidden.
    m_WaitingCount->SetText(ToText(m_byStoreBoxs - 1));
}

void SceneChestMgr::ShowLabel(u8 index) {
    m_Plates.at(index).ShowPrice(m_Price, StringTable::GetString("ohtertext45"));
}

void SceneChestMgr::MoveBox(Vec3 from) {
    if (!m_Obj_Chest)
        return;
    // This comes before BoxPlace(0) is read below, because ShowBg may shift Container and the
    // flight has to end where the box will then stand.
    ShowBg();
    from.z = 0;
    m_FlyBoxs.push_back({BoxModel::Make(from), CLineMove(from, BoxPlace(0), LingerSeconds, 0.5f)});
    BoxModel::Play(m_FlyBoxs.back().m_goEffect1, "Scale");
}

void SceneChestMgr::UpdateInvTime(f32 delta) {
    if (!m_Obj_Chest)
        return;
    // Landings are handled first, so a chest that lands in this frame can have its message played
    // in the same frame.
    MoveChests(delta);
    m_fMessageDelay = std::max(m_fMessageDelay - delta, 0.0f);
    if (!m_MessageList.empty() && m_byStoreBoxs != 0 && m_fMessageDelay == 0)
        PlayMessage();

    // The text is rewritten only when the whole second changes: going from 5.02 to 4.97 turns 5
    // into 4, while 4.97 to 4.95 changes nothing. Below zero the time keeps falling, but the text
    // stays as it was.
    const i32 shown = Truncate<i32>(m_fDealTime);
    m_fDealTime -= delta;
    if (m_fDealTime >= 0 && Truncate<i32>(m_fDealTime) != shown)
        m_Time->SetText(StringTable::Fill("chest_seconds", Truncate<i32>(m_fDealTime)));
}

void SceneChestMgr::MoveChests(f32 delta) {
    for (std::size_t i = 0; i < m_FlyBoxs.size();) {
        BoxFly& chest = m_FlyBoxs[i];
        chest.m_goEffect1->SetWorldPosition(chest.m_PathMove.Update(delta));
        if (!chest.m_PathMove.IsEnd()) {
            ++i;
            continue;
        }
        // The first chest to land passes its model to m_BoxShow, so that one is not destroyed
        // here. Later ones only raise the count. ShowBg is needed again because a HIDE may have
        // closed the window during the flight.
        if (m_byStoreBoxs++ == 0) {
            ShowBg();
            m_BoxShow.Show(false, chest.m_goEffect1, 0);
        } else {
            chest.m_goEffect1->Destroy();
        }
        SetBoxCount();
        // After the removal another chest may stand at index i, so i is not advanced.
        Utility::ListRemoveAt(m_FlyBoxs, i);
    }
}

// An OPEN stays at the head of the queue until it has no box left to show.
void SceneChestMgr::PlayMessage() {
    const Message message = m_MessageList.front();
    if (message.Type == MsgType::OPEN && RevealNextBox())
        return;
    m_MessageList.pop_front();
    if (message.Type == MsgType::SHOW) {
        DoShow(message, false);
    } else if (message.Type == MsgType::HIDE) {
        // With the window inactive, the ShowBg of the next chest runs in full and clears the
        // boxes. The count cannot drop below zero, as messages play only while it is not 0.
        HideChestWindow(true);
        --m_byStoreBoxs;
    }
}

void SceneChestMgr::ShowChestWindow(const tagChestActionEvent& chest) {
    const tagChestInfo* active = Chests().GetNowActionChest();
    if (!active || !m_Obj_Chest)
        return;
    const Message show{MsgType::SHOW, active->ChestTypeID, active->ChestOnlyID, active->ActionTime};
    if (!chest.IsReset) {
        m_MessageList.push_back(show);
        return;
    }
    // The order matters: OnReset zeroes the count, so ChestSum is stored after it, and it hides
    // the window, so the ShowBg inside DoShow clears the old boxes. DoShow then fills the reward
    // list that OnOpenBox takes from, so the opened boxes come last.
    OnReset();
    m_byStoreBoxs = chest.ChestSum;
    DoShow(show, true);
    for (const Ref<Animator>& entrance : m_Entrances->GetAllInChildren<Animator>())
        entrance->Seek(entrance->State().length);
    for (const ChestOnceStates& box : chest.ActionChest.ChestArray)
        OnOpenBox(box, true, false);
}

void SceneChestMgr::DoShow(const Message& show, bool immediately) {
    ShowBg();
    m_BoxShow.Show(immediately, nullptr, 1);
    m_byChestTypeID = show.ChestTypeID;
    m_byChestOnlyID = show.ChestOnlyID;
    m_nChestRewardidList.clear();
    if (const tagChestConfig* config = Config()) {
        for (const auto& [id, reward] : config->RewardInfo.RewardMap)
            m_nChestRewardidList.push_back(id);
        // Both times are in milliseconds, and the division drops the rest: a chest of 30 seconds
        // that started 4500 ms ago has 4 seconds gone and 26 left.
        const i64 secondsGone = (Utility::GetTickCount() - show.ActionTime) / 1000;
        m_fDealTime = static_cast<f32>(config->ExisteSec - secondsGone);
    }
}

void SceneChestMgr::OnOpenBox(const ChestOnceStates& box, bool immediately, bool withEffect) {
    // The erase stands last because it changes the list: a reward is used up only when the box is
    // valid and still closed. A repeated message for the same box therefore has no effect.
    if (!Config() || box.Index >= BoxCount || m_IsChecked[box.Index] ||
        std::erase(m_nChestRewardidList, box.RewardID) == 0)
        return;
    m_IsChecked[box.Index] = true;
    const auto opened = static_cast<u8>(std::ranges::count(m_IsChecked, true));
    m_BoxShow.RockBox({box.Index, opened, box.RewardID, box.RewardOnlyID, withEffect, immediately});
    // The count includes this box. With a MaxCostNum of 3, the first three boxes hold the next
    // message back for 0.2 seconds and the fourth for 3, so its content can be seen before a HIDE.
    m_fMessageDelay = opened > Config()->CostInfo.MaxCostNum ? 3 : 0.2f;
}

// Gives the first closed box the first reward left, with an entry of that reward picked at random
// here. Each call marks one box and removes one reward, so the OPEN message that repeats it comes
// to an end.
bool SceneChestMgr::RevealNextBox() {
    const auto closed = std::ranges::find(m_IsChecked, false);
    if (closed == m_IsChecked.end() || m_nChestRewardidList.empty() || !Config())
        return false;
    const u8 rewardId = m_nChestRewardidList.front();
    const auto& choices = Config()->RewardInfo.RewardMap.at(rewardId).RewardLog;
    const auto choice = std::next(choices.begin(), Utility::Range(0, static_cast<i32>(choices.size()) - 1));
    OnOpenBox({static_cast<u8>(closed - m_IsChecked.begin()), rewardId, choices.empty() ? u8{0} : choice->first}, false,
              false);
    return true;
}

void SceneChestMgr::BoxRocked(const OpenParma& open) {
    const tagChestsReward* reward = Config() ? Find(Config()->RewardInfo.RewardMap, open.byRewardid) : nullptr;
    const tagChestsRewardOnce* once = reward ? Find(reward->RewardLog, open.byChestOnceID) : nullptr;
    if (const std::optional<Prize> prize = once ? Prize::Of(once->RewardID) : std::nullopt) {
        const ChestBox& box = m_Boxes.at(open.byOpenIndex);
        box.ItemIcon->SetSprite(prize->Item.ItemIcon);
        box.Turn->SetActive(open.bManual && !open.bImmediately);
        box.Item->SetActive(true);
        if (!open.bManual && !open.bImmediately)
            box.ItemEntrance->Play("ItemScale");
        m_Plates.at(open.byOpenIndex).ShowCount(prize->Count);
    }
    // Runs even when the reward or its item is unknown; the box then shows no item, but the price
    // still moves on.
    SetCostInfo(open.byOpenCount);
}

void SceneChestMgr::SetCostInfo(u8 opened) {
    // The price is that of the next box: with one box opened, entry 2 of CostMap is read. Once
    // MaxCostNum boxes are open there is no next price, and the old one stays.
    const u32* price = Config() && opened < Config()->CostInfo.MaxCostNum
                           ? Find(Config()->CostInfo.CostMap, static_cast<u8>(opened + 1))
                           : nullptr;
    if (!price)
        return;
    m_Price = *price;
    for (u8 index = 0; index < BoxCount; ++index) {
        if (!m_IsChecked[index])
            ShowLabel(index);
    }
}

// A SHOW may still be waiting in the queue, so RoleChest's current chest can differ from the one
// on screen. Taps and Cancel are ignored until both are the same.
bool SceneChestMgr::IsShowingActiveChest() const {
    const tagChestInfo* active = Chests().GetNowActionChest();
    return active && active->ChestOnlyID == m_byChestOnlyID;
}

bool SceneChestMgr::OnClickBtn(u8 index) {
    if (!IsShowingActiveChest() || m_IsChecked[index])
        return false;
    if (Me().GetCurrency() >= m_Price)
        return Chests().GetChestRewardByIndex(index);
    GlobalHallUIMgr::ShowPayWnd(PayType::Diamond);
    return false;
}

void SceneChestMgr::HideChestWindow(bool force) {
    if (!force) {
        // The order of the two messages lets the closed boxes be shown before the window goes.
        m_MessageList.push_back({MsgType::OPEN});
        m_MessageList.push_back({MsgType::HIDE});
        return;
    }
    if (m_Obj_Chest)
        m_Obj_Chest->SetActive(false);
    m_BoxShow.Hide();
}
