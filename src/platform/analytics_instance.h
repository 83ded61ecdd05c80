#pragma once

#include <memory>
#include <string>

#include "base/hook.h"
#include "engine/scene/component.h"

class AnalyticsAccount;

// The glue to the analytics SDK, which exists only on phones. Its errors are logged and never reach the player.
class AnalyticsInstance final : public Component {
public:
    struct Agent {
        u16 Main = 0;
        u16 Sub = 0;
    };

    static inline Ref<AnalyticsInstance> Instance;
    static inline bool FirstGame = true;
    static inline Hook<Agent()> PlayerAgent;

    // Starts the SDK, once in a run.
    void AnalyticsInit();
    void SetAccount(const std::string& id);
    // These need the account of SetAccount.
    void SetAccountName(const std::string& name);
    void SetGameServer(const std::string& server);
    void SetLevel(i32 level);

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::shared_ptr<AnalyticsAccount> m_Account;
};
