// The agent service of the promotion window and the short-link service beside it: plain GETs, unsigned. Every player
// is an agent here, with a few recruits whose recharges earn a commission.
#pragma once

#include "sandbox/feature.h"

namespace sandbox {

class Promotion final : public Feature {
public:
    explicit Promotion(Sandbox& sandbox);

    // How many recruits each player has; a test may change it between two looks at the earnings.
    int Recruits = 9;

private:
    HttpReply Agent(const HttpRequest& request);
    HttpReply Shorten(const HttpRequest& request);
    HttpReply Invitation(const HttpRequest& request);
};

}  // namespace sandbox
