#include "platform/analytics_instance.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/os/settings.h"
#include "platform/host/host.h"

namespace {

const Setting<std::string> AnalyticsAppId("analytics.app_id");

AnalyticsSdk* Sdk() {
    return IsOnPhone() ? Host::Current().Analytics() : nullptr;
}

}  // namespace

void AnalyticsInstance::OnCreate() {
    Instance = this;
}

void AnalyticsInstance::OnDestroy() {
    if (AnalyticsSdk* sdk = Sdk())
        sdk->End();
}

void AnalyticsInstance::AnalyticsInit() {
    AnalyticsSdk* sdk = Sdk();
    if (!sdk || !std::exchange(FirstGame, false))
        return;
    const Agent agent = PlayerAgent();
    sdk->Start(AnalyticsAppId.Get(), Format("{0}-{1}", agent.Main, agent.Sub));
}

void AnalyticsInstance::SetAccount(const std::string& id) {
    try {
        if (AnalyticsSdk* sdk = Sdk())
            m_Account = sdk->OpenAnonymousAccount(id);
    } catch (const std::exception& error) {
        LogError("account object={} errorinfo={}", id, error.what());
    }
}

void AnalyticsInstance::SetAccountName(const std::string& name) {
    if (m_Account)
        m_Account->SetName(name);
}

void AnalyticsInstance::SetGameServer(const std::string& server) {
    if (m_Account)
        m_Account->SetServer(server);
}

void AnalyticsInstance::SetLevel(i32 level) {
    if (m_Account)
        m_Account->SetLevel(level);
}
