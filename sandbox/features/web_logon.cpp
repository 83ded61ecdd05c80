#include "sandbox/features/web_logon.h"

#include "base/crc.h"
#include "base/digest.h"
#include "base/text.h"
#include "sandbox/features/economy/payments.h"
#include "sandbox/features/logon.h"
#include "sandbox/features/social_accounts.h"

namespace sandbox {
namespace {

constexpr std::size_t SecretLength = 20;

std::string NewSecret() {
    return SecureRandomText(SecretLength, "abcdefghijklmnopqrstuvwxyz0123456789");
}

std::string DigestOf(const Account& account, std::string_view password) {
    return Md5Hex(std::to_string(account.Id()) + ":" + std::string(password));
}

// As the client makes them, with the suffixes of its shipped settings.
PasswordDigests GameDigestsOf(std::string_view password) {
    const auto digest = [&](const char* suffix) {
        return Crc::Crc32OfText(Trim(ToLower(std::string(password) + suffix)));
    };
    return {digest("AxeMul"), digest("KobraTin"), digest("VelmoQas")};
}

}  // namespace

SANDBOX_FEATURE(WebLogon);

WebLogon::WebLogon(Sandbox& sandbox) : Feature(sandbox) {
    OnWeb(Code, &WebLogon::Answer);
    OnWeb("V1_E_007A", &WebLogon::SendProfile);
}

WebReply WebLogon::Answer(const Json& parameters) {
    const std::string kind = parameters["type"].Text();
    if (kind == GuestKind)
        return LogonAsGuest();
    if (kind == AccountKind)
        return LogonWithPassword(parameters["thirdkey"].Text(), parameters["password"].Text());
    // The device asks so for an account that was registered in the game, whose password it does not keep.
    if (kind.empty())
        return WebReply::Refused("This account has a name and a password. Tap Log In and enter them.");
    if (const std::string token = parameters["thirdkey"].Text(); SocialAccounts::IsNetwork(kind) && !token.empty())
        return LogonWithToken(kind, token);
    return WebReply::Refused("This way of logging on is not available.");
}

WebReply WebLogon::SendProfile(Account&, const Json& parameters) {
    Account* shown = m_Sandbox.Accounts().FindByGameId(parameters["userid"].Number<u32>());
    return shown ? WebReply(Json::Object({{"main", Profile(*shown)}})) : WebReply::Refused("There is no such player.");
}

Account& WebLogon::CreateAccount(std::string_view namePrefix) {
    Account& account = m_Sandbox.CreateAccount();
    account.role.IsCanResetAccount = true;
    Credentials& credentials = account.credentials;
    credentials.webUserName = credentials.accountName = std::string(namePrefix) + std::to_string(account.role.GameID);
    credentials.digests = {Logon::NewSecretId(), Logon::NewSecretId(), Logon::NewSecretId()};
    return account;
}

WebReply WebLogon::LogonWithToken(std::string_view kind, std::string_view token) {
    Account* account = Get<SocialAccounts>().FindOwner(kind, token);
    if (!account) {
        account = &CreateAccount("social_");
        SocialAccounts::Bind(*account, kind, token);
    }
    return Accept(*account, "");
}

WebReply WebLogon::LogonAsGuest() {
    Account& account = CreateAccount("guest_");
    const std::string password = NewSecret();
    SetPassword(account, password);
    return Accept(account, password);
}

WebReply WebLogon::LogonWithPassword(std::string_view userName, std::string_view password) {
    Account* account = FindIf(m_Sandbox.Accounts().All(), [&](const Account& candidate) {
        return candidate.credentials.webUserName == userName &&
               candidate.credentials.webPasswordDigest == DigestOf(candidate, password);
    });
    if (!account)
        account = FindByGamePassword(userName, password);
    return account ? Accept(*account, password) : WebReply::Refused("The account name or the password is wrong.");
}

// The name and password that the player chose in the game open the web account too.
Account* WebLogon::FindByGamePassword(std::string_view accountName, std::string_view password) {
    Account* account = m_Sandbox.Accounts().FindByAccountName(accountName);
    if (!account || account->credentials.digests != GameDigestsOf(password))
        return nullptr;
    account->credentials.webUserName = accountName;
    return account;
}

void WebLogon::SetPassword(Account& account, std::string_view password) {
    account.credentials.webPasswordDigest = DigestOf(account, password);
}

Json WebLogon::Accept(Account& account, std::string_view password) {
    Credentials& credentials = account.credentials;
    credentials.loginKey = NewSecret();
    return Json::Object({
        {"login", Json::Object({{"loginkey", credentials.loginKey}})},
        {"main", Profile(account).Set("username", credentials.webUserName).Set("password", password)},
        {"fish", Json::Object({{"AccountName", credentials.accountName},
                               {"PasswordCrc1", credentials.digests[0]},
                               {"PasswordCrc2", credentials.digests[1]},
                               {"PasswordCrc3", credentials.digests[2]}})},
    });
}

// The web service knows a player by the game id: the ID that the player reads as their own, by which others find them
// and give to them.
Json WebLogon::Profile(Account& account) {
    const tagRoleInfo& role = account.role;
    // As the VIP club tells it, from what raises the level.
    const VipProgress vip = Get<Payments>().ProgressOf(account);
    const Json profile = Json::Object({
        {"id", role.GameID},
        {"needcharge", vip.Missing()},
        {"chargenum", vip.needed},
        {"nickname", ToJson(role.NickName)},
        {"viplevel", role.VipLevel},
        {"headid", role.dwFaceID},
        {"signtext", ToJson(role.Signature)},
        {"xb", role.bGender ? 2 : 1},  // 2 is a woman.
    });
    return SocialAccounts::WithBindings(profile, account);
}

}  // namespace sandbox
