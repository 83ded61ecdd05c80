// An activity's step as a row: its name, its progress, three reward cells and the claim button.
#pragma once

#include <array>

#include "rewards/activities/activity_pages.h"

class Button;
class Label;

class LimitTimeItem final : public BaseWnd {
public:
    // The template needs this many cells after its first three children; rewards beyond them are
    // not shown.
    static constexpr int RewardCells = 3;

    // Comes before SetItemInfo and ChangeBtnSate, which write to the widgets found here.
    void Init(const Node& go, Ref<Node> parent);
    void SetItemInfo(u8 ActivityID, const tagActionEventConfig& tagInfo, u8 state, i32 curValue);
    // The button can be pressed in state 1 alone.
    void ChangeBtnSate(u8 state);

    u8 NodeState() const { return m_NodeState; }
    i32 NodeID() const { return m_NodeID; }

private:
    // m_Obj and m_RewardIcon are the same node, the cell itself.
    struct NodeReward {
        Ref<Node> m_Obj;
        Ref<Label> m_RewardSum;
        Ref<Node> m_RewardIcon;
    };

    void OnGetReward();

    Ref<Label> m_NodeName;
    Ref<Label> m_NodeProgress;
    Ref<Button> m_NodeReceiveBtn;
    std::array<NodeReward, RewardCells> m_NodeReward;
    u8 m_NodeState = 0;
    u8 m_ActivityID = 0;
    i32 m_NodeID = 0;
    StepClaim m_Claim;
};
