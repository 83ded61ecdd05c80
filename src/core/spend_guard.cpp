#include "core/spend_guard.h"

#include <algorithm>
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

void SpendGuard::Start(std::vector<u16> replyTypes) {
    m_ArmedAt = FrameTime::RealNow();
    m_Replies = std::move(replyTypes);
    m_Answered = false;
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
        const f64 waited = now - *guard->m_ArmedAt;
        if (guard->m_Answered && waited >= SettleSeconds) {
            guard->Release();
        } else if (!guard->m_Answered && waited >= guard->m_TimeOutSeconds) {
            guard->Release();
            LogError("{} had no answer in {} s", guard->m_What, guard->m_TimeOutSeconds);
            GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::GetString(guard->m_TimeOutText),
                                                         TimeOutTipSeconds);
        }
    }
}
