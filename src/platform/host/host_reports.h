// What the host reports back, and what it is asked to share.
#pragma once

#include <string>

#include "base/callback.h"
#include "base/types.h"

class Json;

// A text that a report lacks reads as empty.
struct JsonResult {
    static constexpr i32 Success = 0;
    static constexpr i32 Failure = 1;
    static constexpr i32 Unknown = -1;  // The report has no such number.

    i32 result = Success;
    std::string errormessage;

    static JsonResult Read(const Json& report);
};

// The token of a QQ, WeChat or Wayfinder login, which the device keeps.
struct ThirdPartyQLoginInfo : JsonResult {
    std::string access_token;
    std::string refresh_token;
    std::string openid;
    std::string expires_in;

    static ThirdPartyQLoginInfo Read(const Json& report);
};

// The login through the channel SDK.
struct SDKLogonResult : JsonResult {
    std::string UID;
    std::string ChannelLabel;
    std::string ChannelUid = "1";
    std::string ProductCode;
    std::string ChannelCode = "None";
    std::string Token;
    std::string UserName;
    std::string CustomParams;
};

// A social login.
struct AutoUserInfo : JsonResult {
    std::string nickname;
    std::string sex;
    std::string headimgurl;
    std::string LoginType;  // The name of a LogonType.
    std::string token;

    static AutoUserInfo Read(const Json& report);
};

struct YiJieInitResultData : JsonResult {
    std::string ChannelID;

    static YiJieInitResultData Read(const Json& report);
};

struct PhotoImage : JsonResult {
    std::string HeadPath;

    static PhotoImage Read(const Json& report);
};

// What the statistics hooks are told of a payment.
struct PayReportInfo {
    std::string name;
    i32 num = 0;
    i32 price = 0;
};

struct ShareInfoDate {
    static constexpr i32 Picture = 2;
    static constexpr i32 Link = 4;  // Shown with the app's icon, and rewarded.

    bool OpenAllPlatform = false;  // Goes straight to `platform`, without the menu.
    i32 platform = 0;
    i32 shareType = 0;
    std::string title;
    std::string titleurl;
    std::string context;
    std::string desc;
    std::string localimageurl;
    Callback<void(bool shared)> callback;
};

enum class ShareState : i32 { Begin = 0, Success = 1, Fail = 2, Cancel = 3, BeginUpload = 4 };

// Of the sharing SDK's platform numbers, the one that the game treats apart.
constexpr i32 SharePlatformQQ = 24;
