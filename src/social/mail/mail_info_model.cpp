/*
 * Copies a mail's JSON values as unchecked text and parses the id, gold and time only when asked,
 * each with its own fallback for text that does not parse.
 */
#include "social/mail/mail_info_model.h"

#include "base/date_time.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"

namespace {

std::optional<i64> Decimal(const std::string& text) {
    return Parse<i64>(text);
}

}  // namespace

MailInfoModel MailInfoModel::FromJson(const Json& mail) {
    return {.id = mail["id"].Text(),
            .msgtype = mail["msgtype"].Text(),
            .readstatus = mail["readstatus"].Text(),
            .title = mail["title"].Text(),
            .content = mail["content"].Text(),
            .createtime = mail["createtime"].Text(),
            .gold = mail["gold"].Text(),
            .receivestatus = mail["receivestatus"].Text()};
}

std::optional<i64> MailInfoModel::Id() const {
    return Decimal(id);
}

std::string MailInfoModel::GoldText() const {
    const i64 amount = Decimal(gold).value_or(0);
    // Thousands are cut, not rounded: 1999 gives "X1K" and 12500 gives "X12K".
    return amount < 1000 ? Format("X{0}", amount) : Format("X{0}K", amount / 1000);
}

std::string MailInfoModel::Date() const {
    const std::optional<DateTime> time = DateTime::Parse(createtime);
    if (!time)
        return {};
    // Month and day are padded by hand to two digits, so 7 March 2024 gives "2024-03-07".
    return Format("{0}-{1}-{2}", time->Year(), (time->Month() < 10 ? "0" : "") + ToText(time->Month()),
                  (time->Day() < 10 ? "0" : "") + ToText(time->Day()));
}
