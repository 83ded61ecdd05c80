/*
 * Turns the host's JSON reports into structs. The derived types fill their JsonResult base first
 * and then their own texts by key.
 */
#include "platform/host/host_reports.h"

#include "base/json.h"

JsonResult JsonResult::Read(const Json& report) {
    // A report without a number reads as -1, so it is not mistaken for Success, which is 0.
    return {report["result"].Number(Unknown), report["errormessage"].Text()};
}

ThirdPartyQLoginInfo ThirdPartyQLoginInfo::Read(const Json& report) {
    return {JsonResult::Read(report), report["access_token"].Text(), report["refresh_token"].Text(),
            report["openid"].Text(), report["expires_in"].Text()};
}

AutoUserInfo AutoUserInfo::Read(const Json& report) {
    // The values must follow the order of the fields in the struct. They are all texts, so a
    // swapped pair would still compile.
    return {JsonResult::Read(report),    report["nickname"].Text(),  report["sex"].Text(),
            report["headimgurl"].Text(), report["LoginType"].Text(), report["token"].Text()};
}

YiJieInitResultData YiJieInitResultData::Read(const Json& report) {
    return {JsonResult::Read(report), report["ChannelID"].Text()};
}

PhotoImage PhotoImage::Read(const Json& report) {
    return {JsonResult::Read(report), report["HeadPath"].Text()};
}
