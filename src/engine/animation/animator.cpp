/*
 * Moves nodes along the curves of one current state at a time. An update first obeys the bools,
 * then advances the time by Speed, and at the end of a state goes on to its next one if it has
 * any. The state changes only in Enter, which brings the old tracks to rest first, and the time
 * only in Seek, which writes the new values. Copies share the states but have their own targets,
 * bools and time.
 */
#include "engine/animation/animator.h"

#include <utility>

#include "base/log.h"
#include "engine/scene/clone_map.h"

// m_Held takes its size from m_States, not from the parameter, which has been moved from by then.
// This relies on m_States being declared first.
Animator::Animator(std::vector<AnimationState> states, std::vector<AnimationTarget> targets)
    : m_States(std::make_shared<const std::vector<AnimationState>>(std::move(states))),
      m_Targets(std::move(targets)),
      m_Held(m_States->size()) {}

// Tracks name their target by index, so redirecting this list is enough and the shared states fit
// every clone.
void Animator::OnCloned(const CloneMap& map) {
    for (AnimationTarget& target : m_Targets) {
        map.Redirect(target.node);
        map.Redirect(target.group);
        map.Redirect(target.mesh);
    }
}

void Animator::OnShow() {
    PlayDefault();
}

void Animator::OnHide() {
    // m_Holding is cleared too, so that a bool set again after the next show counts as a change
    // and enters its state.
    m_Held.assign(m_Held.size(), false);
    m_Holding.reset();
}

std::optional<size_t> Animator::IndexOf(std::string_view state) const {
    // Without a dot, rfind gives npos, and npos + 1 wraps to 0, so the whole name is compared.
    const auto found = std::ranges::find(*m_States, state.substr(state.rfind('.') + 1), &AnimationState::name);
    return found == m_States->end() ? std::nullopt : std::optional<size_t>(found - m_States->begin());
}

void Animator::Play(std::string_view state, f32 normalizedTime) {
    if (const auto index = IndexOf(state))
        Enter(*index, normalizedTime);
    else
        ContentError("the animator of {} has no state {}", GetNode().Path(), state);
}

void Animator::SetBool(std::string_view name, bool value) {
    for (size_t i = 0; i < m_Held.size(); ++i) {
        if ((*m_States)[i].heldBy == name)
            m_Held[i] = value;
    }
}

bool Animator::GetBool(std::string_view name) const {
    // SetBool gives all states with the same bool the same value, so the first one speaks for
    // them.
    const auto found = std::ranges::find(*m_States, name, &AnimationState::heldBy);
    return found != m_States->end() && m_Held[found - m_States->begin()];
}

void Animator::OnUpdate(f32 delta) {
    FollowBools();
    // A finished state without a next one rests here, unless a negative speed can still run it
    // backwards.
    if (!IsShown() || Speed == 0 || (IsFinished() && !State().next && Speed > 0))
        return;
    Seek(m_Time + delta * Speed);
    if (const std::optional<size_t> next = State().next; next && IsFinished())
        Enter(*next, 0);
}

void Animator::FollowBools() {
    // Acts only when the first held state changes, so Play can leave a held state without being
    // overruled in the next update. If states 1 and 2 are held and 1 is released, 2 is entered. If
    // nothing is held any more, the released state is left only if it is still the current one.
    const auto held = std::find(m_Held.begin(), m_Held.end(), true);
    const auto wanted = held == m_Held.end() ? std::nullopt : std::optional<size_t>(held - m_Held.begin());
    const auto released = std::exchange(m_Holding, wanted);
    if (wanted == released)
        return;
    if (wanted)
        Enter(*wanted, 0);
    else if (released == m_Current)
        Enter(State().next.value_or(0), 0);
}

void Animator::Enter(size_t state, f32 normalizedTime) {
    // State() is still the old state here. Resetting after the new pose was applied would undo it
    // wherever both states move the same property.
    for (const AnimationTrack& track : State().tracks)
        Apply(track, track.rest);
    m_Current = state;
    Seek(normalizedTime * State().length);
    StateEntered.Notify(State().name);
}

void Animator::Seek(f32 seconds) {
    const AnimationState& state = State();
    // Curves run from 0 to 1, whatever the length. With a length of 2, 5 seconds are 2.5 turns: a
    // loop shows 0.5 and stores 1 second, any other state stops at 1 and stores 2, which is what
    // IsFinished looks for.
    const f32 turns = seconds / state.length;
    const f32 time = Clamp01(state.loops ? glm::fract(turns) : turns);
    m_Time = time * state.length;
    for (const AnimationTrack& track : state.tracks)
        Apply(track, track.curve.At(time));
}

// Game code may have destroyed an animated node.
void Animator::Apply(const AnimationTrack& track, const Vec4& value) const {
    if (const AnimationTarget& target = m_Targets[track.target]; target.node)
        track.property->set(target, value);
}
