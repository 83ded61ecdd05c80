// One mail of the operator's web mailbox as the service gives it, and what the mailbox reads of it.
#pragma once

#include <optional>
#include <string>

#include "base/json.h"

// One mail as the service gives it: every value is the reply's text.
struct MailInfoModel {
    std::string id;
    std::string msgtype;
    std::string readstatus;
    std::string title;
    std::string content;
    std::string createtime;
    std::string gold;
    std::string receivestatus;
    bool isNeedDelete = false;

    static MailInfoModel FromJson(const Json& mail);
    bool HasGold() const { return msgtype == "02"; }
    bool IsRead() const { return readstatus == "02"; }
    bool IsReceived() const { return receivestatus == "02"; }
    // None when the id is not a decimal integer: such a mail is shown but sends nothing.
    std::optional<i64> Id() const;
    // "X999", "X1K"; "X0" for gold that is not a number.
    std::string GoldText() const;
    // "yyyy-MM-dd", or empty when the time is not a date.
    std::string Date() const;
};
