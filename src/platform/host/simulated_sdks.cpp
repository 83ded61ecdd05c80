/*
 * Records each share and answers it 0.3 seconds later, and opens an analytics profile that the
 * simulator and its caller then hold together.
 */
#include "platform/host/simulated_sdks.h"

#include "engine/routine.h"

void SimulatedSharing::ShareTo(i32 platform, const ShareContent& content) {
    constexpr f32 AwaySeconds = 0.3f;
    Shared.push_back(content);
    const auto requestId = static_cast<i32>(Shared.size());
    // Outcome is read when the delay ends, not when the share is made.
    Routines::After(this, AwaySeconds, [=, this] { Finished(requestId, Outcome, platform); });
}

std::shared_ptr<AnalyticsAccount> SimulatedAnalytics::OpenAnonymousAccount(const std::string& id) {
    Account = std::make_shared<Profile>();
    Account->Id = id;
    return Account;
}
