// The mailbox of the operator's web service, which the hall's mail button opens: the list of mails with a detail view,
// marking a mail read when it is opened, receiving a mail's gold, and deleting the mails chosen in the delete view.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "engine/routine.h"
#include "platform/web/web_service.h"
#include "social/mail/ui_mail_list_item_new_element.h"

class Label;
class ScrollView;
class Widget;

// The window's parts: ui_email_new_requests.cpp asks the service, ui_email_new_details.cpp shows one mail.

class UIEmailNewWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/UIEmailNewWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static inline Ref<UIEmailNewWnd> Instance;
    static std::span<const WidgetField<UIEmailNewWnd>> DeclaredWidgets();

    const std::vector<std::shared_ptr<MailInfoModel>>& Mails() const { return mailsList; }
    const std::vector<std::shared_ptr<UIMailListItemNewElement>>& Rows() const { return m_Rows; }
    const std::shared_ptr<MailInfoModel>& Shown() const { return currentDetailModel; }

    bool isInDeleteView = false;
    bool isAllSelect = false;

private:
    // What an operation does, as the service names it, and "02" for yes in a mail's states.
    static constexpr const char* MarkRead = "01";
    static constexpr const char* Receive = "02";
    static constexpr const char* Delete = "03";
    static constexpr const char* Yes = "02";
    static constexpr f32 TipSeconds = 3;

    void OnCreate() override;

    void GetMailsHttpRequest();
    void ApplyList(const Json& data);
    void UpdateMailAllList(bool removeFirst);
    void ShowListButtons();
    void OpenMail(const std::shared_ptr<MailInfoModel>& mail);
    void UpdateMailInfo();
    // Gives the detail view's frame the height of its text, with the gold's row when it shows.
    void FitInfoPanel(bool gold);
    // Each operation carries its own kind and mails, so that a reply marks what it was sent for.
    void SendOperateMailPost(std::string dotype, std::vector<std::shared_ptr<MailInfoModel>> mails);
    Routine Operate(std::string dotype, std::vector<std::shared_ptr<MailInfoModel>> mails, Json ids);

    void CloseCurrentWindow();
    void ManageMailClick();
    void BackMailListFromDeleteViewClick();
    void AllSelectMailClick();
    void DeleteMailClick();
    void BackMailListClick();
    void GetRewardClick();
    void BackMailListNoRewardClick() { BackMailListClick(); }

    std::vector<std::shared_ptr<MailInfoModel>> mailsList;
    std::shared_ptr<MailInfoModel> currentDetailModel;
    std::vector<std::shared_ptr<UIMailListItemNewElement>> m_Rows;
    WebRequestSlot m_List{WebRequestSlot::Policy::LatestOnly};
    // Over receiving and deleting, the player's own operations: until the answer, a second press, as of a double
    // click, would be told that the gold was received or the mail deleted already.
    SpendGuard m_Operating{"A web mail's receipt or deletion"};

    Ref<Node> m_ListPanel;
    Ref<Node> m_InfoPanel;
    Ref<Node> m_Grid;
    Ref<Node> m_Item;
    Ref<Node> m_NoData;
    Ref<ScrollView> m_ListScroll;
    Ref<Node> m_ManageButton;
    Ref<Node> m_ListBackButton;
    Ref<Node> m_SelectAllButton;
    Ref<Node> m_DeleteButton;
    // The detail view.
    Ref<Node> m_GoldRow;
    Ref<Label> m_GoldLabel;
    Ref<Node> m_GoldReceived;
    Ref<Node> m_BackButton;
    Ref<Node> m_RewardButton;
    Ref<Node> m_BackNoRewardButton;
    Ref<Label> m_MailTitle;
    Ref<Label> m_MailContext;
    Ref<Widget> m_Paper;
    // The frame's height as the layout gives it, which the list view keeps.
    f32 m_ListHeight = 0;
};
