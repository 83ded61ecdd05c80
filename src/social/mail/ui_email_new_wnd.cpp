/*
 * Runs the list and delete views of the web mailbox and the presses on its detail view. Creation
 * binds the widgets, notes the frame's height and asks for the mails; the reply fills mailsList,
 * whose shared models the detail view and the requests work on. Deleting and receiving check those
 * models first and then hand them to SendOperateMailPost, and a successful reply changes the
 * models or fetches the list anew.
 */
#include "social/mail/ui_email_new_wnd.h"

#include "core/windows/dialog_frame.h"
#include "core/windows/windows_manager.h"
#include "player/managers/requests.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(UIEmailNewWnd);

// The table is static, so the span returned stays valid after the call. Several buttons stand in
// it twice, once as a node and once with the method that a press runs.
std::span<const WidgetField<UIEmailNewWnd>> UIEmailNewWnd::DeclaredWidgets() {
    static constexpr WidgetField<UIEmailNewWnd> widgets[]{
        WidgetAt<&UIEmailNewWnd::m_ListPanel>("MailListPanel"),
        WidgetAt<&UIEmailNewWnd::m_Grid>("MailListPanel/MailScrollView/MailGrid"),
        WidgetAt<&UIEmailNewWnd::m_Item>("MailListPanel/MailScrollView/MailItem"),
        OptionalWidgetAt<&UIEmailNewWnd::m_ListScroll>("MailListPanel/MailScrollView"),
        WidgetAt<&UIEmailNewWnd::m_NoData>("MailListPanel/NoDataSprite"),
        WidgetAt<&UIEmailNewWnd::m_ManageButton>("MailListPanel/MailManagementButton"),
        WidgetAt<&UIEmailNewWnd::m_ListBackButton>("MailListPanel/MailBackButton"),
        WidgetAt<&UIEmailNewWnd::m_SelectAllButton>("MailListPanel/MailAllSelectButton"),
        WidgetAt<&UIEmailNewWnd::m_DeleteButton>("MailListPanel/MailDeleteButton"),
        WidgetAt<&UIEmailNewWnd::m_InfoPanel>("MailInfoPanel"),
        OptionalWidgetAt<&UIEmailNewWnd::m_Paper>("MailInfoPanel/Paper"),
        WidgetAt<&UIEmailNewWnd::m_MailTitle>("MailInfoPanel/MailTitle"),
        WidgetAt<&UIEmailNewWnd::m_MailContext>("MailInfoPanel/MailContext"),
        WidgetAt<&UIEmailNewWnd::m_GoldRow>("MailInfoPanel/MaillInfo/Reward/RewardObj"),
        WidgetAt<&UIEmailNewWnd::m_GoldLabel>("MailInfoPanel/MaillInfo/Reward/RewardObj/NumLabel"),
        WidgetAt<&UIEmailNewWnd::m_GoldReceived>("MailInfoPanel/MaillInfo/Reward/RewardObj/Sprite"),
        WidgetAt<&UIEmailNewWnd::m_BackButton>("MailInfoPanel/MailBackButton"),
        WidgetAt<&UIEmailNewWnd::m_RewardButton>("MailInfoPanel/MailRewardButton"),
        WidgetAt<&UIEmailNewWnd::m_BackNoRewardButton>("MailInfoPanel/MailBackNoRewardButton"),
        ClickAt<&UIEmailNewWnd::CloseCurrentWindow>("Close"),
        ClickAt<&UIEmailNewWnd::ManageMailClick>("MailListPanel/MailManagementButton"),
        ClickAt<&UIEmailNewWnd::BackMailListFromDeleteViewClick>("MailListPanel/MailBackButton"),
        ClickAt<&UIEmailNewWnd::AllSelectMailClick>("MailListPanel/MailAllSelectButton"),
        SendsAt<&UIEmailNewWnd::DeleteMailClick, &UIEmailNewWnd::m_Operating>("MailListPanel/MailDeleteButton",
                                                                              UntilReply()),
        ClickAt<&UIEmailNewWnd::BackMailListClick>("MailInfoPanel/MailBackButton"),
        SendsAt<&UIEmailNewWnd::GetRewardClick, &UIEmailNewWnd::m_Operating>("MailInfoPanel/MailRewardButton",
                                                                             UntilReply()),
        ClickAt<&UIEmailNewWnd::BackMailListNoRewardClick>("MailInfoPanel/MailBackNoRewardButton"),
    };
    return widgets;
}

void UIEmailNewWnd::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    // Measured before any mail is opened, since the detail view fits the same frame to its text;
    // BackMailListClick puts this height back.
    m_ListHeight = DialogHeight(GetNode());
    isInDeleteView = false;
    isAllSelect = false;
    // Comes after binding, because it empties the grid at once, while the list itself arrives
    // later in ApplyList.
    GetMailsHttpRequest();
}

void UIEmailNewWnd::CloseCurrentWindow() {
    WindowsManager::Instance().Close<UIEmailNewWnd>();
}

void UIEmailNewWnd::ManageMailClick() {
    isInDeleteView = true;
    UpdateMailAllList(true);
    ShowListButtons();
}

void UIEmailNewWnd::BackMailListFromDeleteViewClick() {
    isInDeleteView = false;
    isAllSelect = false;
    // The marks sit on the models, which outlive the rows. Left set, they would be gathered by
    // DeleteMailClick on the next visit to the delete view.
    for (const auto& mail : mailsList)
        mail->isNeedDelete = false;
    UpdateMailAllList(true);
    ShowListButtons();
}

void UIEmailNewWnd::AllSelectMailClick() {
    // Sets the flag rather than flipping it, so a second press keeps it on; leaving the delete
    // view or a successful deletion turns it off.
    isAllSelect = true;
    UpdateMailAllList(true);
}

void UIEmailNewWnd::DeleteMailClick() {
    std::vector<std::shared_ptr<MailInfoModel>> chosen;
    for (const auto& mail : mailsList) {
        if (mail->isNeedDelete)
            chosen.push_back(mail);
    }
    if (chosen.empty())
        return ShowTip("Please select mails", TipSeconds);
    // One unreceived reward stops the whole deletion: with three mails chosen and gold waiting in
    // the second, none of the three is sent.
    for (const auto& mail : chosen) {
        if (mail->HasGold() && !mail->IsReceived())
            return ShowTip("The reward has not recevied in the mail which will be deleted", TipSeconds);
    }
    SendOperateMailPost(Delete, std::move(chosen));
}

void UIEmailNewWnd::GetRewardClick() {
    if (!currentDetailModel)
        return;
    // Operate marks the model received once the request has succeeded, so a later press on the
    // same mail ends here.
    if (currentDetailModel->IsReceived())
        return ShowTip("Collected already", TipSeconds);
    SendOperateMailPost(Receive, {currentDetailModel});
}

void UIEmailNewWnd::BackMailListClick() {
    SetDialogHeight(GetNode(), m_ListHeight, "Close");
    if (m_ListPanel)
        m_ListPanel->SetActive(true);
    if (m_InfoPanel)
        m_InfoPanel->SetActive(false);
    // Made again because a reply may have changed the models' read or receipt state while the
    // detail view was open.
    UpdateMailAllList(true);
}
