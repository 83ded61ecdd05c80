#pragma once

#include <optional>
#include <string>

#include "base/json.h"
#include "platform/accounts/account_info.h"
#include "platform/web/web_service.h"

// The profile that the web service keeps of the player.
struct CurrentLoginAccountPersonalInfo {
    i64 needcharge = 0;  // Still to be recharged, of the `chargenum` that lead to the next VIP level.
    i64 chargenum = 0;
    std::string nickname;
    i32 id = 0;
    i32 viplevel = 0;
    i32 headid = 0;
    std::string signtext;
    i32 xb = 0;  // Gender.
};

// Who is logged on to the web service. A log-off does not clear it; the next web logon overwrites it.
struct WebAccount {
    std::string currentAccountId;
    std::string currentAccountLoginkey;
    CurrentLoginAccountPersonalInfo currentLoginAccountPersonalInfoModel;

    bool isBindThirdPartyAccound = false;  // At least one social account is bound.
    bool isInBindThirdPartyWnd = false;    // The next social login binds, and does not log on.
    std::string BindAwardGold;

    // The web logon that was asked for last.
    std::string currentAccountLoginType;
    std::string currentAccountThirdKey;
    std::string currentAccountUserName;
    std::string currentAccountPassword;

    // Takes the login key and the profile from the data of a logon reply. False when a number of the profile does not
    // parse: the rest of the reply is then to be ignored.
    bool ApplyLogonReply(const Json& data);
    // The game account that a logon reply names; none unless it has a name and all three digests.
    static std::optional<AccountInfo> GameAccountOf(const Json& data);
    // Whether the "main" member of a reply names a bound social account.
    static bool HasSocialAccount(const Json& main);
};
