// One task, achievement or activity: the server's record, which game events advance ahead of the server's own word.
// `Family` says what differs between the three; TaskFamily in role_task.h is the one to read.
#pragma once

#include <algorithm>

#include "player/conditions/condition_rule.h"

template <class Family>
class Condition {
public:
    using Info = typename Family::Info;
    using Config = typename Family::Config;

    Condition(const Info& info, const Config& config) : m_Info(info), m_Config(config) {}

    const Info& GetInfo() const { return m_Info; }
    const Config& GetConfig() const { return m_Config; }
    u8 GetID() const { return m_Info.*Family::Id; }
    i32 GetValue() const { return m_Info.*Family::Value; }
    // Never true of an activity, which has steps in place of an end.
    bool IsEventFinish() const {
        const std::optional<i32> goal = Family::GoalOf(m_Config);
        return goal && GetValue() >= *goal;
    }

    // The only change that is not announced.
    void SetValue(i32 value) { m_Info.*Family::Value = value; }

    void OnJoin() {
        if (const auto present = Family::RuleOf(m_Config).StartingEvent())
            OnHandleEvent(*present);
    }

    void OnHandleEvent(const GameEvent& event) {
        const std::optional<i32> value = Family::RuleOf(m_Config).Advance(GetValue(), event);
        if (!value || IsEventFinish())
            return;
        SetValue(std::min(*value, Family::GoalOf(m_Config).value_or(*value)));
        Family::Announce(GetID());
    }

    // The server's record replaces what was counted here.
    void Correct(const Info& info) {
        m_Info = info;
        Family::Announce(GetID());
    }

    void Finish() {
        SetValue(Family::GoalOf(m_Config).value_or(GetValue()));
        Family::Announce(GetID());
    }

private:
    Info m_Info;
    const Config& m_Config;
};
