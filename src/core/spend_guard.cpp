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

void SpendGuard::Start(std::vector<u16> replyTypes, WithWait withWait) {
    m_ArmedAt = FrameTime::RealNow();
    m_Replies = std::move(replyTypes);
    m_Answered = false;
    m_ArmedTimeOut = m_TimeOutSeconds;
    m_ArmedWord.clear();
    m_TakesWait = withWait == WithWait::Yes && !TookWait();
}

void SpendGuard::Arm(const PressWait& wait) {
    const std::span<const u16> commands = wait.Commands();
    Start({commands.begin(), commands.end()}, wait.WithWaitBox ? WithWait::Yes : WithWait::No);
    if (wait.Ends == PressEnds::Settle)
        Clear();
}

bool SpendGuard::TookWait() {
    const auto wait = GlobalHallUIMgr::Instance().SysTipsUI().CountingTimeOut();
    if (!wait || wait->ArmedAt < *m_ArmedAt)
        return false;
    m_ArmedTimeOut = wait->ArmedAt - *m_ArmedAt + wait->Seconds;
    m_ArmedWord = wait->Word;
    return true;
}

void SpendGuard::GiveUp() {
    Release();
    LogError("{} had no answer in {} s", m_What, m_ArmedTimeOut);
    const std::string word = m_ArmedWord.empty() ? StringTable::GetString(m_TimeOutText) : m_ArmedWord;
    GlobalHallUIMgr::Instance().ShowSystemTipsUI(word, TimeOutTipSeconds);
}

void SpendGuard::Clear() {
    if (!IsArmed())
        return;
    m_Answered = true;
    if (FrameTime::RealNow() - *m_ArmedAt >= SettleSeconds)
        Release();
}

void SpendGuard::Release() {
    m_ArmedAt.reset();
    m_Replies.clear();
    m_Answered = false;
    m_TakesWait = false;
}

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
    const f64 now = FrameTime::RealNow();
    for (SpendGuard* guard : Guards()) {
        if (!guard->m_ArmedAt)
            continue;
        // A box that goes up after the guard does so in the frame of the press, or it is not the press's.
        if (std::exchange(guard->m_TakesWait, false))
            guard->TookWait();
        const f64 waited = now - *guard->m_ArmedAt;
        if (guard->m_Answered && waited >= SettleSeconds)
            guard->Release();
        else if (!guard->m_Answered && waited >= guard->m_ArmedTimeOut)
            guard->GiveUp();
    }
}
