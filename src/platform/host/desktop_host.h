#pragma once

#include <map>
#include <vector>

#include "base/singleton.h"
#include "config/channel/channel.h"
#include "engine/net/http.h"
#include "platform/host/file_key_store.h"
#include "platform/host/host.h"
#include "platform/host/simulated_sdks.h"

// The host on a desktop. The clipboard, the browser, the battery and the version are real. Social logins and store
// payments are simulated: no money moves and nothing leaves the machine. It never runs a file or a shell.
class DesktopHost final : public Host, public Singleton<DesktopHost> {
public:
    enum class Outcome { Success, Failure, NoAnswer };

    struct Request {
        std::string Method;
        Arguments Values;
    };

    Json Call(std::string_view method, const Arguments& arguments) override;
    // Answers the purchases whose store sheet the simulated player has confirmed.
    void Update() override;
    SimulatedSharing* Sharing() override { return &m_Sharing; }
    SimulatedVoice* Voice() override { return &m_Voice; }
    SimulatedAnalytics* Analytics() override { return &m_Analytics; }
    KeyStore& Keys() override { return m_Keys; }

    // For tests: how the simulated player and store behave. Host::Post sends any other message.
    Outcome LoginOutcome = Outcome::Success;
    Outcome PaymentOutcome = Outcome::Success;
    // Who logs in, on whichever network. When empty, the setting desktop.social_name.
    std::string SocialName;
    // Results that replace a method's own.
    std::map<std::string, Json, std::less<>> Results;
    // The calls so far, except those that only ask for a value.
    std::vector<Request> Requests;

    std::size_t CountOf(std::string_view method) const;

    // Where the simulated store tells the operator of a purchase, as a real store tells its server.
    static constexpr const char* StoreReceiptPath = "/store/receipt";

private:
    struct Purchase {
        Arguments Values;
        i64 ConfirmedAtMs = 0;  // By the real frame clock.
    };

    void ReportPurchase(const Arguments& arguments);
    std::vector<HttpRequest> m_Receipts;
    std::vector<Purchase> m_Purchases;

    using LogonType = GamePlatformAppliction::LogonType;

    void Perform(std::string_view method, const Arguments& arguments);
    void LogIn(LogonType type);
    void LogInThroughChannelSdk(const std::string& identity);

    SimulatedSharing m_Sharing;
    SimulatedVoice m_Voice;
    SimulatedAnalytics m_Analytics;
    FileKeyStore m_Keys;
};
