// Plays one of several states, each a set of curves on the nodes below it. The first state is the default, and starts
// afresh whenever the animator is shown. What a state has moved returns to rest when the state is left.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/callback.h"
#include "engine/animation/animated_property.h"
#include "engine/animation/curve.h"

struct AnimationTrack {
    size_t target;
    const AnimatedProperty* property;
    Curve curve;
    Vec4 rest;
};

struct AnimationState {
    std::string name;
    f32 length = 1;  // Seconds.
    bool loops = false;
    std::string heldBy;          // The bool that enters this state and, by going false, leaves it.
    std::optional<size_t> next;  // Follows at the end, and when the bool goes false. Without it the last pose stays.
    std::vector<AnimationTrack> tracks;
};

class Animator : public Component {
public:
    static constexpr bool CopiedWhole = true;

    // There is at least one state; all copies of the animator share them.
    Animator(std::vector<AnimationState> states, std::vector<AnimationTarget> targets);

    // Enters a state, also the one that is playing, at a share of its length. A layer's name before it, as in
    // "Base Layer.Swim", is ignored. An unknown state is a content error.
    void Play(std::string_view state, f32 normalizedTime = 0);
    void PlayDefault() { Enter(0, 0); }
    bool HasState(std::string_view state) const { return IndexOf(state).has_value(); }
    // Shows the current state as it is after so many seconds. With a speed of 0 this plays it back by hand.
    void Seek(f32 seconds);

    // Bools act in the next update and are cleared when the animator is hidden. Of several that are true, the earliest
    // state wins. A bool that no state is held by stays false.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    const AnimationState& State() const { return (*m_States)[m_Current]; }
    f32 NormalizedTime() const { return m_Time / State().length; }
    bool IsFinished() const { return !State().loops && m_Time >= State().length; }

    f32 Speed = 1;
    // Given the state's name.
    Listeners<std::string_view> StateEntered;

protected:
    void OnShow() override;
    void OnHide() override;
    void OnCloned(const CloneMap& map) override;

private:
    void OnUpdate(f32 delta) override;
    std::optional<size_t> IndexOf(std::string_view state) const;
    void FollowBools();
    void Enter(size_t state, f32 normalizedTime);
    void Apply(const AnimationTrack& track, const Vec4& value) const;

    std::shared_ptr<const std::vector<AnimationState>> m_States;
    std::vector<AnimationTarget> m_Targets;
    std::vector<bool> m_Held;         // By state: whether its bool is true.
    std::optional<size_t> m_Holding;  // The state whose bool has last been obeyed.
    size_t m_Current = 0;
    f32 m_Time = 0;
};
