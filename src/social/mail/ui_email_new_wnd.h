// The mailbox of the operator's web service, which the hall's mail button opens: the list of mails with a detail view,
// marking a mail read when it is opened, receiving a mail's gold, and deleting the mails chosen in the delete view.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "core/windows/base_wnd.h"
#include "core/windows/view.h"
#include "engine/routine.h"
#include "platform/web/web_service.h"

class Label;
class Toggle;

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

class UIMailListItemNewElement final : public BaseWnd {
public:
    void UpdateMailListItem(Ref<Node> row);

    std::shared_ptr<MailInfoModel> model;
    bool isInDeleteView = false;
    bool isNeedDelete = false;

private:
    Ref<Node> m_MailRead;
    Ref<Label> m_Title;
    Ref<Label> m_Content;
    Ref<Label> m_Time;
    Ref<Node> m_CoinIcon;
    Ref<Toggle> m_IsSelectButton;
};

// Shows the whole text when it fits the label, else the longest start of it, by whole characters, with "...".
void FitContent(Label& label, std::string_view content);

class UIEmailNewWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/UIEmailNewWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static inline Ref<UIEmailNewWnd> Instance;

    const std::vector<std::shared_ptr<MailInfoModel>>& Mails() const { return mailsList; }
    const std::vector<std::shared_ptr<UIMailListItemNewElement>>& Rows() const { return m_Rows; }
    const std::shared_ptr<MailInfoModel>& Shown() const { return currentDetailModel; }

    bool isInDeleteView = false;
    bool isAllSelect = false;

private:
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

    Ref<Node> m_ListPanel;
    Ref<Node> m_InfoPanel;
    Ref<Node> m_Grid;
    Ref<Node> m_Item;
    Ref<Node> m_NoData;
    // The frame's height as the layout gives it, which the list view keeps.
    f32 m_ListHeight = 0;
};
