// What the web mailbox asks of the operator's service: the list of mails, and an operation on some of them.
#include "base/log.h"
#include "core/windows/windows_manager.h"
#include "platform/web/web_parameters.h"
#include "player/managers/requests.h"
#include "rewards/pop_ups/get_reward_wnd.h"
#include "social/mail/ui_email_new_wnd.h"
#include "ui/scrolling/scroll_view.h"

namespace {

constexpr std::string_view ListCode = "V1_E_004A";
constexpr std::string_view OperateCode = "V1_E_004B";

}  // namespace

void UIEmailNewWnd::GetMailsHttpRequest() {
    if (m_Grid)
        m_Grid->DestroyChildren();
    m_Rows.clear();
    m_List.Post(this, ListCode, GetMailsInputParameter{}, [this](const Json& data) { ApplyList(data); });
}

void UIEmailNewWnd::ApplyList(const Json& data) {
    mailsList.clear();
    // A reply without a list of mails has none.
    for (const Json& mail : data["detail"].Items())
        mailsList.push_back(std::make_shared<MailInfoModel>(MailInfoModel::FromJson(mail)));
    ShowListButtons();
    // Rows may have been made meanwhile: each list is shown once.
    UpdateMailAllList(true);
    if (m_ListScroll)
        m_ListScroll->ResetPosition();
}

void UIEmailNewWnd::SendOperateMailPost(std::string dotype, std::vector<std::shared_ptr<MailInfoModel>> mails) {
    // A mail whose id is not a number cannot be named to the service.
    Json ids = Json::Array();
    std::erase_if(mails, [&](const std::shared_ptr<MailInfoModel>& mail) {
        const std::optional<i64> id = mail->Id();
        if (!id) {
            LogError("The web mailbox has a mail whose id \"{}\" is not a number", mail->id);
            return true;
        }
        ids.Append(*id);
        return false;
    });
    if (mails.empty()) {
        if (dotype != MarkRead)
            ShowTip("Request Fail!", TipSeconds);
        return;
    }
    StartRoutine(Operate(std::move(dotype), std::move(mails), std::move(ids)));
}

Routine UIEmailNewWnd::Operate(std::string dotype, std::vector<std::shared_ptr<MailInfoModel>> mails, Json ids) {
    const bool pressed = dotype != MarkRead;  // The press's binding has armed the guard.
    auto request = WebService::Post(OperateCode, OperateMailInputParameter{.dotype = dotype, .ids = ids});
    co_await request;
    if (pressed)
        m_Operating.Clear();
    if (!request.Succeeded())
        co_return;
    if (dotype == MarkRead) {
        for (const auto& mail : mails)
            mail->readstatus = Yes;
    } else if (dotype == Receive) {
        for (const auto& mail : mails) {
            mail->receivestatus = Yes;
            WindowsManager::Instance().Open<GetRewardWnd>(
                this, [gold = mail->gold](GetRewardWnd& window) { window.gold = gold; });
        }
        UpdateMailInfo();
    } else if (dotype == Delete) {
        isAllSelect = false;
        GetMailsHttpRequest();
    }
}
