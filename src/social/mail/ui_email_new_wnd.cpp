#include "social/mail/ui_email_new_wnd.h"

#include <algorithm>

#include "base/date_time.h"
#include "base/format.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/game_tools.h"
#include "core/windows/dialog_frame.h"
#include "core/windows/windows_manager.h"
#include "platform/web/web_parameters.h"
#include "player/managers/requests.h"
#include "rewards/pop_ups/get_reward_wnd.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(UIEmailNewWnd);

namespace {

constexpr std::string_view ListCode = "V1_E_004A";
constexpr std::string_view OperateCode = "V1_E_004B";
constexpr const char* MarkRead = "01";
constexpr const char* Receive = "02";
constexpr const char* Delete = "03";
constexpr const char* Yes = "02";
constexpr f32 TipSeconds = 3;

// The detail view's frame is as high as its text needs, from the top edge down: the title's band, the paper's heading,
// the text, the paper's foot, the gold's row when the mail carries gold, and the buttons' band. The text has room for
// two lines at least, and the frame is never higher than the list's.
constexpr f32 TitleBand = 85;
constexpr f32 PaperHeading = 65;
constexpr f32 HeadingDrop = 35;
constexpr f32 PaperFoot = 30;
constexpr f32 GoldRow = 105;
constexpr f32 GoldDrop = 55;
constexpr f32 ButtonBand = 100;
constexpr f32 ButtonRise = 40;
constexpr f32 LeastTextRoom = 60;

void PlaceY(const Ref<Node>& root, std::string_view path, f32 y) {
    if (const Ref<Node> node = root->TryFind(path))
        node->SetPosition({node->Position().x, y, node->Position().z});
}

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
    return amount < 1000 ? Format("X{0}", amount) : Format("X{0}K", amount / 1000);
}

std::string MailInfoModel::Date() const {
    const std::optional<DateTime> time = DateTime::Parse(createtime);
    if (!time)
        return {};
    return Format("{0}-{1}-{2}", time->Year(), (time->Month() < 10 ? "0" : "") + ToText(time->Month()),
                  (time->Day() < 10 ? "0" : "") + ToText(time->Day()));
}

void FitContent(Label& label, std::string_view content) {
    std::string kept(content);
    label.SetText(kept);
    while (label.IsCut() && !kept.empty()) {
        kept = WithoutLastCharacter(kept);
        label.SetText(kept + "...");
    }
}

void UIMailListItemNewElement::UpdateMailListItem(Ref<Node> row) {
    if (!m_BaseWndObject) {
        m_BaseWndObject = row;
        m_MailRead = row->TryFind("MailRead");
        m_Title = row->TryFind<Label>("MailTitleLabel");
        m_Content = row->TryFind<Label>("MailContentLabel");
        m_Time = row->TryFind<Label>("MailTime");
        m_CoinIcon = row->TryFind("CoinIcon");
        m_IsSelectButton = row->TryFind<Toggle>("IsSelectButton");
        if (m_IsSelectButton) {
            m_IsSelectButton->Changed.Add(this, [this](bool on) {
                isNeedDelete = on;
                if (model)
                    model->isNeedDelete = on;
            });
        }
    }
    if (!model)
        return;
    if (isInDeleteView) {
        if (m_CoinIcon)
            m_CoinIcon->SetActive(false);
        if (m_Time)
            m_Time->GetNode().SetActive(false);
        model->isNeedDelete = isNeedDelete;
        if (m_IsSelectButton) {
            m_IsSelectButton->GetNode().SetActive(true);
            m_IsSelectButton->SetOn(isNeedDelete);
        }
    } else {
        if (m_CoinIcon)
            m_CoinIcon->SetActive(model->HasGold() && !model->IsReceived());  // Only gold still to receive.
        if (m_Time) {
            m_Time->GetNode().SetActive(true);
            m_Time->SetText(model->Date());
        }
        if (m_IsSelectButton)
            m_IsSelectButton->GetNode().SetActive(false);
    }
    if (m_MailRead)
        m_MailRead->SetActive(model->IsRead());
    if (m_Title)
        m_Title->SetText(model->title);
    if (m_Content)
        FitContent(*m_Content, model->content);
}

void UIEmailNewWnd::OnCreate() {
    Instance = this;
    m_ListPanel = GetNode().Find("MailListPanel");
    m_InfoPanel = GetNode().Find("MailInfoPanel");
    m_Grid = GetNode().Find("MailListPanel/MailScrollView/MailGrid");
    m_Item = GetNode().Find("MailListPanel/MailScrollView/MailItem");
    m_NoData = GetNode().Find("MailListPanel/NoDataSprite");
    m_ListHeight = DialogHeight(GetNode());
    isInDeleteView = false;
    isAllSelect = false;
    OnClick("Close", [this] { CloseCurrentWindow(); });
    OnClick("MailListPanel/MailManagementButton", [this] { ManageMailClick(); });
    OnClick("MailListPanel/MailBackButton", [this] { BackMailListFromDeleteViewClick(); });
    OnClick("MailListPanel/MailAllSelectButton", [this] { AllSelectMailClick(); });
    OnClick("MailListPanel/MailDeleteButton", [this] { DeleteMailClick(); });
    OnClick("MailInfoPanel/MailBackButton", [this] { BackMailListClick(); });
    OnClick("MailInfoPanel/MailRewardButton", [this] { GetRewardClick(); });
    OnClick("MailInfoPanel/MailBackNoRewardButton", [this] { BackMailListNoRewardClick(); });
    GetMailsHttpRequest();
}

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
    if (const auto scroll = GetNode().TryFind<ScrollView>("MailListPanel/MailScrollView"))
        scroll->ResetPosition();
}

void UIEmailNewWnd::ShowListButtons() {
    const bool empty = mailsList.empty();
    if (m_NoData)
        m_NoData->SetActive(empty);
    GameTools::SetActive(&GetNode(), "MailListPanel/MailManagementButton", !empty && !isInDeleteView);
    for (const char* path :
         {"MailListPanel/MailBackButton", "MailListPanel/MailAllSelectButton", "MailListPanel/MailDeleteButton"})
        GameTools::SetActive(&GetNode(), path, !empty && isInDeleteView);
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
    m_Grid->SetActive(true);
    if (const auto grid = m_Grid->Get<Grid>())
        grid->Arrange();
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

void UIEmailNewWnd::UpdateMailInfo() {
    if (!currentDetailModel)
        return;
    const MailInfoModel& mail = *currentDetailModel;
    const Ref<Node> root = &GetNode();
    const bool gold = mail.HasGold();
    GameTools::SetActive(root, "MailInfoPanel/MaillInfo/Reward/RewardObj", gold);
    if (gold) {
        GameTools::SetLabelText(root, "MailInfoPanel/MaillInfo/Reward/RewardObj/NumLabel", mail.GoldText());
        GameTools::SetActive(root, "MailInfoPanel/MaillInfo/Reward/RewardObj/Sprite", mail.IsReceived());
    }
    const bool waiting = gold && !mail.IsReceived();
    GameTools::SetActive(root, "MailInfoPanel/MailBackButton", waiting);
    GameTools::SetActive(root, "MailInfoPanel/MailRewardButton", waiting);
    GameTools::SetActive(root, "MailInfoPanel/MailBackNoRewardButton", !waiting);
    GameTools::SetLabelText(root, "MailInfoPanel/MailTitle", mail.title);
    GameTools::SetLabelText(root, "MailInfoPanel/MailContext", mail.content);
    FitInfoPanel(gold);
}

void UIEmailNewWnd::FitInfoPanel(bool gold) {
    const Ref<Node> root = &GetNode();
    const Ref<Label> text = root->TryFind<Label>("MailInfoPanel/MailContext");
    const Ref<Widget> paper = root->TryFind<Widget>("MailInfoPanel/Paper");
    if (!text || !paper || m_ListHeight <= 0)
        return;
    const f32 bands = TitleBand + PaperHeading + PaperFoot + (gold ? GoldRow : 0) + ButtonBand;
    const f32 mostRoom = m_ListHeight - bands;
    // Measured in the most room that it may have, since a label lays its text out in its own box.
    text->SetHeight(mostRoom);
    const f32 room = std::clamp(text->TextSize().y, LeastTextRoom, mostRoom);
    text->SetHeight(room);
    const f32 height = bands + room;
    SetDialogHeight(*root, height, "Close");

    const f32 paperTop = height / 2 - TitleBand;
    const f32 paperHeight = PaperHeading + room + PaperFoot;
    paper->SetHeight(paperHeight);
    PlaceY(root, "MailInfoPanel/Paper", paperTop - paperHeight / 2);
    PlaceY(root, "MailInfoPanel/MailTitle", paperTop - HeadingDrop);
    PlaceY(root, "MailInfoPanel/MailContext", paperTop - PaperHeading);
    PlaceY(root, "MailInfoPanel/MaillInfo/Reward/RewardObj", paperTop - paperHeight - GoldDrop);
    for (const char* button : {"MailBackButton", "MailRewardButton", "MailBackNoRewardButton"})
        PlaceY(root, std::string("MailInfoPanel/") + button, ButtonRise - height / 2);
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
    auto request = WebService::Post(OperateCode, OperateMailInputParameter{.dotype = dotype, .ids = ids});
    co_await request;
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
