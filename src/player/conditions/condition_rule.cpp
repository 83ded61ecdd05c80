/*
 * Decides whether an event moves a counter, and to what value. Advance asks Concerns first, then
 * takes the highest, the latest or the sum, depending on the kind. StartingEvent lets a newly
 * created record-high condition go through the same path with the player's present total.
 */
#include "player/conditions/condition_rule.h"

#include "base/numbers.h"
#include "player/role_info.h"

namespace {

bool Concerns(const ConditionRule& rule, const GameEvent& event) {
    if (event.Kind != rule.Kind || event.Value == 0)
        return false;
    if (rule.Kind == ET_CatchFish || rule.Kind == ET_UseSkill)
        return rule.BindParam == ConditionRule::AnyBind || event.BindParam == rule.BindParam;
    // For ET_LauncherGlobel the bind value is a minimum: with 5, an event carrying 7 counts and
    // one carrying 4 does not. The remaining kinds ignore it.
    return rule.Kind != ET_LauncherGlobel || event.BindParam >= rule.BindParam;
}

}  // namespace

std::optional<i32> ConditionRule::Advance(i32 progress, const GameEvent& event) const {
    if (!Concerns(*this, event))
        return std::nullopt;
    switch (Kind) {
        case ET_MaxGlobelSum:
        case ET_ToLevel:
        case ET_MaxCurren:
            // A high of 500 ignores an event of 300 and becomes 800 on one of 800.
            return event.Value > progress ? std::optional(Saturate<i32>(event.Value)) : std::nullopt;
        case ET_Recharge_One:
        case ET_Recharge_First:
            return Saturate<i32>(event.Value);
        default:
            return WrappingAdd(progress, event.Value);
    }
}

std::optional<GameEvent> ConditionRule::StartingEvent() const {
    switch (Kind) {
        case ET_MaxGlobelSum:
            return GameEvent{Kind, 0, Me().GetGlobel()};
        case ET_ToLevel:
            return GameEvent{Kind, 0, Me().GetLevel()};
        case ET_MaxCurren:
            return GameEvent{Kind, 0, Me().GetCurrency()};
        default:
            return std::nullopt;
    }
}
