/*
 * Keeps a list of the living guards, through which the static calls reach them: Received passes on
 * an answer, LineLost releases them all, and Update ends those whose time is up. A guard is armed
 * for as long as m_ArmedAtMs holds a value, from Start to Release. An answer that comes early only
 * marks the guard, and Update releases it once the settling time is over.
 */
#include "core/spend_guard.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/log.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "engine/frame_time.h"

namespace {

constexpr f32 TimeOutTipSeconds = 3;
const i64 SettleMs = FrameTime::Milliseconds(SpendGuard::SettleSeconds);

// Never destroyed, so that a guard that outlives the statics, the host's among them, may still leave it.
std::vector<SpendGuard*>& Guards() {
    static auto* guards = new std::vector<SpendGuard*>;
    return *guards;
}

}  // namespace

SpendGuard::SpendGuard(std::string what, f64 timeOutSeconds, std::string timeOutText)
    : m_What(std::move(what)), m_TimeOutSeconds(timeOutSeconds), m_TimeOutText(std::move(timeOutText)) {
    Guards().push_back(this);
}

SpendGuard::~SpendGuard() {
    std::erase(Guards(), this);
}

// Replaces whatever arming was running, with its replies, time and word.
void SpendGuard::Start(std::vector<u16> replyTypes, WithWait withWait) {
    m_ArmedAtMs = FrameTime::RealNowMs();
    m_Replies = std::move(replyTypes);
    m_Answered = false;
    m_ArmedTimeOutMs = FrameTime::Milliseconds(m_TimeOutSeconds);
    m_ArmedWord.clear();
    // Has to come last, since TookWait compares with m_ArmedAtMs and overwrites the time-out and
    // word set above. If no box is up yet, m_TakesWait has the next Update look once more.
    m_TakesWait = withWait == WithWait::Yes && !TookWait();
}

void SpendGuard::Arm(const PressWait& wait) {
    const std::span<const u16> commands = wait.Commands();
    Start({commands.begin(), commands.end()}, wait.WithWaitBox ? WithWait::Yes : WithWait::No);
    // Marks the new arming as answered at once, so that only the settling time holds it.
    if (wait.Ends == PressEnds::Settle)
        Clear();
}

// A box armed before this guard belongs to something else and is refused. The time-out is counted
// from the guard's own start: a box armed 20 ms later for 5000 ms gives 5020, so both end
// together.
bool SpendGuard::TookWait() {
    const auto wait = GlobalHallUIMgr::Instance().SysTipsUI().CountingTimeOut();
    if (!wait || !m_ArmedAtMs || wait->ArmedAtMs < *m_ArmedAtMs)
        return false;
    m_ArmedTimeOutMs = wait->ArmedAtMs - *m_ArmedAtMs + wait->LengthMs;
    m_ArmedWord = wait->Word;
    return true;
}

// Release leaves m_ArmedTimeOutMs and m_ArmedWord alone, which is why they can still be read after
// it.
void SpendGuard::GiveUp() {
    Release();
    LogError("{} had no answer in {} s", m_What, static_cast<f64>(m_ArmedTimeOutMs) / 1000);
    const std::string word = m_ArmedWord.empty() ? StringTable::GetString(m_TimeOutText) : m_ArmedWord;
    GlobalHallUIMgr::Instance().ShowSystemTipsUI(word, TimeOutTipSeconds);
}

// An answer to a guard that is not armed, such as one that comes after the time-out, does nothing.
void SpendGuard::Clear() {
    if (!m_ArmedAtMs)
        return;
    m_Answered = true;
    if (FrameTime::RealNowMs() - *m_ArmedAtMs >= SettleMs)
        Release();
}

void SpendGuard::Release() {
    m_ArmedAtMs.reset();
    // With no replies left, Received cannot match a guard at rest.
    m_Replies.clear();
    m_Answered = false;
    m_TakesWait = false;
}

// One command clears every guard that waits for it, not just the first.
void SpendGuard::Received(u16 commandType) {
    for (SpendGuard* guard : Guards())
        if (std::ranges::find(guard->m_Replies, commandType) != guard->m_Replies.end())
            guard->Clear();
}

void SpendGuard::LineLost() {
    for (SpendGuard* guard : Guards())
        guard->Release();
}

void SpendGuard::Update() {
    const i64 now = FrameTime::RealNowMs();
    for (SpendGuard* guard : Guards()) {
        if (!guard->m_ArmedAtMs)
            continue;
        // A box that goes up after the guard does so in the frame of the press, or it is not the press's.
        if (std::exchange(guard->m_TakesWait, false))
            guard->TookWait();
        // Compared below with a time-out that TookWait may just have changed.
        const i64 waited = now - *guard->m_ArmedAtMs;
        if (guard->m_Answered && waited >= SettleMs)
            guard->Release();
        else if (!guard->m_Answered && waited >= guard->m_ArmedTimeOutMs)
            guard->GiveUp();
    }
}
