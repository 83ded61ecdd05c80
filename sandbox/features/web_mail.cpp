// The web service's mailbox: notices from the operator, some with gold to receive, kept per account. The player marks
// a mail read, receives its gold once, and deletes mail whose gold has been received.
#include <algorithm>

#include "sandbox/feature.h"
#include "sandbox/features/inventory.h"

namespace sandbox {
namespace {

constexpr const char* Read = "02";
constexpr const char* Received = "02";
constexpr const char* WithGold = "02";
constexpr const char* Plain = "01";

struct WebMail {
    u64 id = 0;
    std::string msgtype;
    std::string readstatus = "01";
    std::string title;
    std::string content;
    std::string createtime;
    i64 gold = 0;
    std::string receivestatus = "01";
    SAVED_FIELDS(id, msgtype, readstatus, title, content, createtime, gold, receivestatus)
};

struct WebMailbox {
    static constexpr const char* Key = "webMail";
    std::vector<WebMail> mails;
    u64 lastId = 0;
    bool filled = false;
    SAVED_FIELDS(mails, lastId, filled)
};

class WebMailService final : public Feature {
public:
    explicit WebMailService(Sandbox& sandbox) : Feature(sandbox) {
        OnWeb("V1_E_004A", &WebMailService::SendMails);
        OnWeb("V1_E_004B", &WebMailService::Operate);
    }

private:
    // A new player's mailbox: a welcome, gold to receive, and the week's news.
    WebMailbox& BoxOf(Account& account) {
        WebMailbox& box = account.State<WebMailbox>();
        if (box.filled)
            return box;
        box.filled = true;
        const std::string now = m_Sandbox.Time().LocalNow().ToString();
        Add(box, Plain, "Welcome to the reef",
            "Thank you for joining us. Mail from the crew arrives here: news, events and presents.", now, 0);
        Add(box, WithGold, "A present from the crew",
            "Here is some gold to start your voyage. Tap Receive to put it in your purse.", now, 5000);
        Add(box, Plain, "This week at sea",
            "The golden shark has been seen near the coral gardens. Bring your best cannon and good luck, captain!",
            now, 0);
        Add(box, WithGold, "Thanks for playing", "A small thank-you for being with us this week.", now, 1500);
        return box;
    }

    static void Add(WebMailbox& box, const char* type, std::string title, std::string content, std::string time,
                    i64 gold) {
        box.mails.push_back({.id = ++box.lastId,
                             .msgtype = type,
                             .title = std::move(title),
                             .content = std::move(content),
                             .createtime = std::move(time),
                             .gold = gold});
    }

    WebReply SendMails(Account& account, const Json&) {
        Json detail = Json::Array();
        for (const WebMail& mail : BoxOf(account).mails) {
            detail.Append(Json::Object({{"id", std::to_string(mail.id)},
                                        {"msgtype", mail.msgtype},
                                        {"readstatus", mail.readstatus},
                                        {"title", mail.title},
                                        {"content", mail.content},
                                        {"createtime", mail.createtime},
                                        {"gold", std::to_string(mail.gold)},
                                        {"receivestatus", mail.receivestatus}}));
        }
        return Json::Object({{"detail", detail}});
    }

    WebReply Operate(Account& account, const Json& parameters) {
        WebMailbox& box = BoxOf(account);
        std::vector<WebMail*> mails;
        for (const Json& id : parameters["ids"].Items()) {
            const auto mail =
                std::ranges::find(box.mails, id.Number<u64>(), [](const WebMail& held) { return held.id; });
            if (mail == box.mails.end())
                return WebReply::Refused("That mail is no longer in your mailbox.");
            mails.push_back(&*mail);
        }
        if (mails.empty())
            return WebReply::Refused("No mail was chosen.");
        const std::string type = parameters["dotype"].Text();
        if (type == "01") {
            for (WebMail* mail : mails)
                mail->readstatus = Read;
        } else if (type == "02") {
            for (WebMail* mail : mails) {
                if (mail->msgtype != WithGold || mail->receivestatus == Received)
                    return WebReply::Refused("There is no gold left in that mail.");
            }
            for (WebMail* mail : mails) {
                mail->receivestatus = Received;
                mail->readstatus = Read;
                Get<Inventory>().Add(account, Money::Gold, mail->gold);
            }
        } else if (type == "03") {
            for (const WebMail* mail : mails) {
                if (mail->msgtype == WithGold && mail->receivestatus != Received)
                    return WebReply::Refused("Receive the gold before you delete the mail.");
            }
            std::erase_if(box.mails, [&](const WebMail& mail) { return std::ranges::count(mails, &mail) > 0; });
        } else {
            return WebReply::Refused("Unknown operation.");
        }
        return Json::Object();
    }
};

}  // namespace

SANDBOX_FEATURE(WebMailService);

}  // namespace sandbox
