// The logon to the web service, which hands out a login key and the name and digests for the logon server.
#pragma once

#include "sandbox/feature.h"

namespace sandbox {

class WebLogon final : public Feature {
public:
    static constexpr const char* Code = "V1_W_002";
    static constexpr const char* GuestKind = "99";
    static constexpr const char* AccountKind = "01";

    explicit WebLogon(Sandbox& sandbox);

    // The member "main" of the replies that describe an account.
    Json Profile(Account& account);
    static void SetPassword(Account& account, std::string_view password);
    // The reply's data for a logon that is accepted. The client keeps the password for its next start.
    Json Accept(Account& account, std::string_view password);

private:
    WebReply Answer(const Json& parameters);
    WebReply SendProfile(Account& asker, const Json& parameters);
    Account& CreateAccount(std::string_view namePrefix);
    WebReply LogonAsGuest();
    WebReply LogonWithToken(std::string_view kind, std::string_view token);
    WebReply LogonWithPassword(std::string_view userName, std::string_view password);
    Account* FindByGamePassword(std::string_view accountName, std::string_view password);
};

}  // namespace sandbox
