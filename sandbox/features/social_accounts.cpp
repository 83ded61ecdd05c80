#include "sandbox/features/social_accounts.h"

#include "base/digest.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/web_logon.h"

namespace sandbox {
namespace {

// The digests of the bound tokens.
struct Bindings {
    static constexpr const char* Key = "socialAccounts";
    std::string google;
    std::string facebook;
    std::string apple;
    SAVED_FIELDS(google, facebook, apple)

    bool IsEmpty() const { return google.empty() && facebook.empty() && apple.empty(); }
};

const std::map<std::string_view, std::string Bindings::*> Networks{
    {"02", &Bindings::google}, {"03", &Bindings::facebook}, {"05", &Bindings::apple}};

std::string& BindingOf(Account& account, std::string_view kind) {
    return account.State<Bindings>().*Networks.at(kind);
}

}  // namespace

SANDBOX_FEATURE(SocialAccounts);

SocialAccounts::SocialAccounts(Sandbox& sandbox) : Feature(sandbox) {
    OnWeb("V1_B_001A", &SocialAccounts::SendBindings);
    OnWeb("V1_B_001B", &SocialAccounts::AddBinding);
}

bool SocialAccounts::IsNetwork(std::string_view kind) {
    return Networks.contains(kind);
}

Json SocialAccounts::WithBindings(Json profile, Account& account) {
    const Bindings& bound = account.State<Bindings>();
    return profile.Set("google", bound.google).Set("facebook", bound.facebook).Set("apple", bound.apple);
}

Account* SocialAccounts::FindOwner(std::string_view kind, std::string_view token) {
    const std::string digest = Md5Hex(token);
    for (Account& account : m_Sandbox.Accounts().All()) {
        if (!account.isBot && BindingOf(account, kind) == digest)
            return &account;
    }
    return nullptr;
}

void SocialAccounts::Bind(Account& account, std::string_view kind, std::string_view token) {
    BindingOf(account, kind) = Md5Hex(token);
}

bool SocialAccounts::IsBound(Account& account) {
    return !account.State<Bindings>().IsEmpty();
}

WebReply SocialAccounts::SendBindings(Account& account, const Json&) {
    return Json::Object({{"main", Get<WebLogon>().Profile(account)},
                         {"bandaward", Json::Object({{"firstband", std::to_string(FirstBindingGold)}})}});
}

WebReply SocialAccounts::AddBinding(Account& account, const Json& parameters) {
    const std::string kind = parameters["type"].Text(), token = parameters["thirdkey"].Text();
    if (!IsNetwork(kind) || token.empty())
        return WebReply::Refused("This kind of account cannot be linked.");
    if (FindOwner(kind, token) || !BindingOf(account, kind).empty())
        return WebReply::Refused("This account is already linked.");

    const bool isFirst = account.State<Bindings>().IsEmpty();
    Bind(account, kind, token);
    Json data = Json::Object({{"main", Get<WebLogon>().Profile(account)}});
    if (isFirst) {
        Get<Inventory>().Add(account, Money::Gold, FirstBindingGold);
        data.Set("bandaward", Json::Object({{"awardgold", std::to_string(FirstBindingGold)}}));
    }
    return data;
}

}  // namespace sandbox
