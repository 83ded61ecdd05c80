#include "social/mail/ui_email_new_wnd.h"

#include "core/windows/dialog_frame.h"
#include "core/windows/windows_manager.h"
#include "player/managers/requests.h"
#include "social/widget_setters.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(UIEmailNewWnd);

using SocialWidgets::Activate;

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
    };
    return widgets;
}

void UIEmailNewWnd::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    m_ListHeight = DialogHeight(GetNode());
    isInDeleteView = false;
    isAllSelect = false;
    OnClick("Close", [this] { CloseCurrentWindow(); });
    OnClick(m_ManageButton, [this] { ManageMailClick(); });
    OnClick(m_ListBackButton, [this] { BackMailListFromDeleteViewClick(); });
    OnClick(m_SelectAllButton, [this] { AllSelectMailClick(); });
    OnClick(m_DeleteButton, [this] { DeleteMailClick(); });
    OnClick(m_BackButton, [this] { BackMailListClick(); });
    OnClick(m_RewardButton, [this] { GetRewardClick(); });
    OnClick(m_BackNoRewardButton, [this] { BackMailListNoRewardClick(); });
    GetMailsHttpRequest();
}

void UIEmailNewWnd::ShowListButtons() {
    const bool empty = mailsList.empty();
    if (m_NoData)
        m_NoData->SetActive(empty);
    Activate(m_ManageButton, !empty && !isInDeleteView);
    for (const Ref<Node>& button : {m_ListBackButton, m_SelectAllButton, m_DeleteButton})
        Activate(button, !empty && isInDeleteView);
}

void UIEmailNewWnd::UpdateMailAllList(bool removeFirst) {
    if (!m_Grid || !m_Item)
        return;
    if (removeFirst) {
        m_Grid->DestroyChildren();
        m_Rows.clear();
    }
    for (const auto& mail : mailsList) {
        const Ref<Node> copy = m_Item->Clone(m_Grid);
        copy->SetPosition({0, 0, 0});
        copy->SetScale(1);
        copy->SetActive(true);
        auto row = std::make_shared<UIMailListItemNewElement>();
        OnClick(copy, [this, mail] { OpenMail(mail); });
        row->isInDeleteView = isInDeleteView;
        row->isNeedDelete = isAllSelect || (isInDeleteView && mail->isNeedDelete);
        row->model = mail;
        row->UpdateMailListItem(copy);
        m_Rows.push_back(std::move(row));
    }
    SocialWidgets::ArrangeGrid(m_Grid);
}

void UIEmailNewWnd::OpenMail(const std::shared_ptr<MailInfoModel>& mail) {
    if (isInDeleteView)
        return;
    if (m_ListPanel)
        m_ListPanel->SetActive(false);
    if (m_InfoPanel)
        m_InfoPanel->SetActive(true);
    currentDetailModel = mail;
    UpdateMailInfo();
    if (!mail->IsRead())
        SendOperateMailPost(MarkRead, {mail});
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
    for (const auto& mail : mailsList)
        mail->isNeedDelete = false;
    UpdateMailAllList(true);
    ShowListButtons();
}

void UIEmailNewWnd::AllSelectMailClick() {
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
    for (const auto& mail : chosen) {
        if (mail->HasGold() && !mail->IsReceived())
            return ShowTip("The reward has not recevied in the mail which will be deleted", TipSeconds);
    }
    SendOperateMailPost(Delete, std::move(chosen));
}

void UIEmailNewWnd::GetRewardClick() {
    if (!currentDetailModel)
        return;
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
    UpdateMailAllList(true);
}
