// The Google, Facebook and Apple accounts that are bound to a web account. Any token passes for a person: the sandbox
// has nobody to ask.
#pragma once

#include "sandbox/feature.h"

namespace sandbox {

class SocialAccounts final : public Feature {
public:
    // For a player's first binding, whatever the client says that it was promised.
    static constexpr i64 FirstBindingGold = 5000;

    explicit SocialAccounts(Sandbox& sandbox);

    // Whether a kind of web logon is a social one.
    static bool IsNetwork(std::string_view kind);
    // Adds "google", "facebook" and "apple" to the member "main" of a reply.
    static Json WithBindings(Json profile, Account& account);

    Account* FindOwner(std::string_view kind, std::string_view token);
    static void Bind(Account& account, std::string_view kind, std::string_view token);
    static bool IsBound(Account& account);

private:
    WebReply SendBindings(Account& account, const Json& parameters);
    WebReply AddBinding(Account& account, const Json& parameters);
};

}  // namespace sandbox
