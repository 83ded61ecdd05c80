// What each request to the web service sends. A record converts to its JSON object, with the fields in order. `userid`
// starts as the logged-on web account and the fixed values are filled in, so a caller names only what is its own.
#pragma once

#include "platform/web/web_service.h"

namespace detail {
// `names` are separated by commas.
Json WebParameters(std::string_view names, std::initializer_list<Json> values);
}  // namespace detail

#define WEB_FIELDS(...)                                            \
    operator Json() const {                                        \
        return detail::WebParameters(#__VA_ARGS__, {__VA_ARGS__}); \
    }

// V1_W_002, the web logon.
struct LoginInputParameter {
    std::string type;      // A WebLogonKind.
    std::string thirdkey;  // The account name or the social token.
    std::string plantuserid = "5";
    std::string gamecode = "1";
    std::string password;
    WEB_FIELDS(type, thirdkey, plantuserid, gamecode, password)
};

// The requests that only say who asks.
struct UserParameter {
    std::string userid = WebService::AccountId();
    WEB_FIELDS(userid)
};
using FishRoomHttpParams = UserParameter;                           // V1_A_001A
using GetExchangeRatioListInputParameter = UserParameter;           // V1_A_001B
using GetBindInfoInputParameter = UserParameter;                    // V1_B_001A
using ExchangeLaunchInputParameter = UserParameter;                 // V1_E_001A
using TransactionAndExchangeTipInfoInputParameter = UserParameter;  // V1_E_001E, V1_E_007C
using TransactionLaunchInputParameter = UserParameter;              // V1_E_002A
using VipRewardHttpParams = UserParameter;                          // V1_E_006A, V1_E_007A
using GetUserInfoInputParameter = UserParameter;                    // V1_E_007A, with the shown player's id
using GetNewRankListInputParameter = UserParameter;                 // V1_E_008A, V1_E_008B

// V1_W_010B
struct GetTradeShopSwitchInputParameter {
    std::string codetype = "switch";
    std::string code;
    WEB_FIELDS(codetype, code)
};

// V1_B_001B
struct BindThirdPartyAccountInputParameter {
    std::string userid = WebService::AccountId();
    std::string type;
    std::string thirdkey;
    std::string gold;
    WEB_FIELDS(userid, type, thirdkey, gold)
};

// V1_B_001C
struct GetUserInfoByFishIdInputParameter {
    std::string userid = WebService::AccountId();
    std::string gameid = "1";
    std::string gameuserid;
    WEB_FIELDS(userid, gameid, gameuserid)
};

// V1_E_001B
struct ExchangeComfirmInputParameter {
    std::string userid = WebService::AccountId();
    std::string tarvousername;
    WEB_FIELDS(userid, tarvousername)
};

// V1_E_001C
struct ExchangeCommitInputParameter {
    std::string userid = WebService::AccountId();
    std::string tarvousername;
    std::string gold;
    std::string diamond;
    std::string radio;
    WEB_FIELDS(userid, tarvousername, gold, diamond, radio)
};

// The first hundred entries of one type.
struct TypedPageParameter {
    std::string userid = WebService::AccountId();
    std::string type;
    std::string pageSize = "100";
    std::string pageNum = "1";
    WEB_FIELDS(userid, type, pageSize, pageNum)
};
using GetTradeRecordListInputParameter = TypedPageParameter;  // V1_E_001F: "01" transactions, "02" exchanges
using NoticeGetInputParameter = TypedPageParameter;           // V1_E_003

// V1_E_002B
struct TransactionComfirmInputParameter {
    std::string userid = WebService::AccountId();
    std::string userid2;
    WEB_FIELDS(userid, userid2)
};

// V1_E_002C
struct TransactionCommitInputParameter {
    std::string userid = WebService::AccountId();
    std::string userid2;
    std::string amount;
    WEB_FIELDS(userid, userid2, amount)
};

// V1_E_004A
struct GetMailsInputParameter {
    std::string userid = WebService::AccountId();
    std::string msgtype;
    std::string pageSize = "100";
    std::string pageNum = "1";
    WEB_FIELDS(userid, msgtype, pageSize, pageNum)
};

// V1_E_004B
struct OperateMailInputParameter {
    std::string userid = WebService::AccountId();
    std::string dotype;
    Json ids = Json::Array();  // Numbers.
    WEB_FIELDS(userid, dotype, ids)
};

// V1_E_005 on Android, V1_E_005B1 elsewhere.
struct ChargeProductHttpParams {
    std::string userid = WebService::AccountId();
    i32 pageSize = 10;
    i32 pageNum = 1;
    WEB_FIELDS(userid, pageSize, pageNum)
};

// V1_E_006B
struct ReceiverRewardParams {
    std::string userid = WebService::AccountId();
    Json ids = Json::Array();  // One text.
    WEB_FIELDS(userid, ids)
};

// V1_E_007B, for the head picture and the nickname.
struct ChangeUserHttpParams {
    std::string userid = WebService::AccountId();
    i32 xb = 0;
    std::string signtext;
    std::string nickname;
    i32 headid = 0;
    WEB_FIELDS(userid, xb, signtext, nickname, headid)
};

// V1_E_007B, for the signature alone.
struct ChangeUserSignTextHttpParams {
    std::string userid = WebService::AccountId();
    std::string xb;
    std::string signtext;
    std::string nickname;
    std::string headid;
    WEB_FIELDS(userid, xb, signtext, nickname, headid)
};
