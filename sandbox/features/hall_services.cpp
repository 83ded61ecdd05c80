// The hall's small services: the switch of the fish-coin trade, and the box for feedback.

#include "net/protocol/commands/chat.h"
#include "sandbox/feature.h"

namespace sandbox {
namespace {

struct Feedback {
    static constexpr const char* Key = "feedback";
    std::string latest;
    SAVED_FIELDS(latest)
};

class HallServices final : public Feature {
public:
    explicit HallServices(Sandbox& sandbox) : Feature(sandbox) {
        On(&HallServices::KeepFeedback);
        OnWeb("V1_W_010B", &HallServices::SendTradeSwitch);
    }

private:
    void KeepFeedback(Account& account, const CL_Cmd_SendFeedBack& feedback) {
        account.State<Feedback>().latest = feedback.MessageInfo;
    }

    // Asked without a login key too, since not every kind of logon has one.
    WebReply SendTradeSwitch(const Json& /*parameters*/) {
        return {Json::Object({{"trans", "1"}, {"exchange", "1"}, {"tradhall", "1"}})};
    }
};

SANDBOX_FEATURE(HallServices);

}  // namespace
}  // namespace sandbox
