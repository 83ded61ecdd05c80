/*
 * Fills a row for one step of an activity. Init copies the template and finds the parts by their
 * position among its children, and SetItemInfo then writes the texts, the rewards and the button's
 * state. SetItemInfo also keeps the two ids that OnGetReward sends when the button is pressed.
 */
#include "rewards/activities/limit_time_item.h"

#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "global_ui/rewards/ui_reward_obj_element.h"
#include "player/conditions/role_action.h"
#include "player/player_role.h"
#include "ui/controls/button.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

using namespace GameTools;

void LimitTimeItem::Init(const Node& go, Ref<Node> parent) {
    m_BaseWndObject = go.Clone(parent);
    m_BaseWndObject->SetActive(true);
    m_NodeName = m_BaseWndObject->Child(0)->Get<Label>();
    m_NodeProgress = m_BaseWndObject->Child(1)->Get<Label>();
    m_NodeReceiveBtn = m_BaseWndObject->Child(2)->Get<Button>();
    ::OnClick(this, m_BaseWndObject->Child(2), {}, m_Claim.Press(), [this] { OnGetReward(); });
    for (int cell = 0; cell < RewardCells; ++cell) {
        // The cells follow the name, the progress and the button, as children 3, 4 and 5.
        const Ref<Node> object = m_BaseWndObject->Child(3 + cell);
        m_NodeReward[cell] = {object, object->Child(0)->Get<Label>(), object};
    }
}

void LimitTimeItem::SetItemInfo(u8 ActivityID, const tagActionEventConfig& tagInfo, u8 state, i32 curValue) {
    m_NodeState = state;
    m_ActivityID = ActivityID;
    m_NodeID = tagInfo.ID;
    m_NodeName->SetText(tagInfo.Common);
    // Above state 2 the progress reads as full: with a FinishValue of 10, state 3 shows "10/10"
    // whatever curValue is.
    const i32 shown = state <= 2 ? curValue : tagInfo.FinishValue;
    m_NodeProgress->SetText(Format("{0}/{1}", shown, tagInfo.FinishValue));
    const auto reward = FishConfig::Instance().GetRewardOnceByID(tagInfo.RewardID);
    if (!reward)
        return;
    // An item's position picks its cell, so one that the configuration does not know is passed
    // over without moving the next one up.
    for (std::size_t position = 0; position < reward->RewardItemVec.size() && position < RewardCells; ++position) {
        const tagItemOnce& item = reward->RewardItemVec[position];
        const tagItemConfig* known = FishConfig::Instance().FindItem(item.ItemID);
        if (!known)
            continue;
        NodeReward& cell = m_NodeReward[position];
        SetSpriteName(cell.m_RewardIcon, "", known->ItemIcon);
        cell.m_RewardSum->SetText(Format("x{0}", item.ItemSum));
        cell.m_Obj->SetActive(true);
    }
    ChangeBtnSate(state);
}

void LimitTimeItem::ChangeBtnSate(u8 state) {
    m_NodeReceiveBtn->SetAvailable(state == 1);
    // The sprite's number is one less than the state: state 1 takes the sprite ending in 0, state
    // 2 the one ending in 1.
    m_NodeReceiveBtn->SetSprite(Format("Activity_TimeLimit_Btn{0}", i32{state} - 1));
}

void LimitTimeItem::OnGetReward() {
    m_Claim.Send(m_ActivityID, m_NodeID);
}
