#include "rewards/ranks/hall_login_ui_new_rank.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/numbers.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/lists/x_loop_scroll_view.h"
#include "core/windows/windows_manager.h"
#include "platform/web/web_parameters.h"
#include "social/friends/ui_new_user_info_show_wnd.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_SCRIPT(UIRankItemNewElement);
REGISTER_WINDOW(HallLoginUI_NewRank);

namespace {

constexpr const char* RichestCode = "V1_E_008A";
constexpr const char* WinnersCode = "V1_E_008B";
constexpr i64 MsPerDay = 86'400'000;
constexpr const char* Crowns[]{"rank_item_1", "rank_item_2", "rank_item_3"};

}  // namespace

std::optional<NewRankInfoModel> NewRankInfoModel::From(const Json& element) {
    if (!element.IsObject())
        return std::nullopt;
    const auto text = [&](std::string_view name) { return element[name].Text(); };
    return NewRankInfoModel{.id = text("id"),
                            .headid = text("headid"),
                            .viplevel = text("viplevel"),
                            .nickname = text("nickname"),
                            .signtext = text("signtext"),
                            .gold = text("gold")};
}

std::optional<u32> BuiltInHeadOf(std::string_view headid) {
    const std::optional<u32> head = Parse<u32>(headid);
    if (!head || *head >= GlobalHallUIMgr::BuiltInHeads)
        return std::nullopt;
    return head;
}

std::span<const WidgetField<UIRankItemNewElement>> UIRankItemNewElement::DeclaredWidgets() {
    static constexpr WidgetField<UIRankItemNewElement> widgets[]{
        WidgetAt<&UIRankItemNewElement::m_RankLabel>("RankLabel"),
        WidgetAt<&UIRankItemNewElement::m_Crown>("Crown"),
        WidgetAt<&UIRankItemNewElement::m_HeadImage>("Head/HeadImage"),
        WidgetAt<&UIRankItemNewElement::m_VipSprite>("Head/Sprite"),
        WidgetAt<&UIRankItemNewElement::m_NameLabel>("NameLabel"),
        WidgetAt<&UIRankItemNewElement::m_InfoLabel>("InfoLabel"),
        WidgetAt<&UIRankItemNewElement::m_CoinLabel>("CoinNum/CoinLabel"),
    };
    return widgets;
}

void UIRankItemNewElement::FindWidgets() {
    BindWidgets(*this, GetNode());
    isInitNewRankItem = true;
}

void UIRankItemNewElement::ShowNewRankInfo() {
    if (!isInitNewRankItem)
        FindWidgets();
    const bool crowned = itemNum >= 0 && itemNum < 3;
    m_RankLabel->GetNode().SetActive(!crowned);
    m_Crown->GetNode().SetActive(crowned);
    if (crowned)
        m_Crown->SetSprite(Crowns[itemNum]);
    else
        m_RankLabel->SetText(std::to_string(itemNum + 1));
    // A head that is not one of the built-in ones shows the first.
    m_HeadImage->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(BuiltInHeadOf(model.headid).value_or(0), 0));
    m_VipSprite->SetSprite(GlobalHallUIMgr::VipFrame(model.viplevel));
    m_NameLabel->SetText(model.nickname);
    m_InfoLabel->SetText(model.signtext);
    // The gold comes as text; a number gets its thousands apart as everywhere else, anything else shows as it came.
    const std::optional<i64> gold = Parse<i64>(model.gold);
    m_CoinLabel->SetText(gold ? ToText(*gold, "N0") : model.gold);
}

std::span<const WidgetField<HallLoginUI_NewRank>> HallLoginUI_NewRank::DeclaredWidgets() {
    static constexpr WidgetField<HallLoginUI_NewRank> widgets[]{
        WidgetAt<&HallLoginUI_NewRank::leftTotalTimeLabel>("Bg/Label"),
        WidgetAt<&HallLoginUI_NewRank::NoDataSprite>("Panel/NoDataSprite"),
        WidgetAt<&HallLoginUI_NewRank::m_XLoop>("Panel/Scroll View/Grid"),
    };
    return widgets;
}

void HallLoginUI_NewRank::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    OnClick("Close", [this] { CloseCurrentWindow(); });
    OnClick("ButtonType/FuHaoToggle", [this] { WarheadlList(); });
    OnClick("ButtonType/YingQianToggle", [this] { RichList(); });
    m_XLoop->SetDelegate({this, [this](Node& row) { ShowRow(row); }});
    m_XLoop->Init(0);
    for (const Ref<Widget>& row : m_XLoop->GetItemList()) {
        // A row is filled again as it scrolls, so the head that it opens is that of whoever it shows now.
        const Ref<UIRankItemNewElement> element = row->GetNode().Get<UIRankItemNewElement>();
        OnClick(row->GetNode(), [element] { UINewUserInfoShowWnd::OpenFor(element->model.id); });
    }
    NoDataSprite->SetActive(false);
    ResetCountdown();
    GetNewRankListHttpRequest();
}

void HallLoginUI_NewRank::ResetCountdown() {
    leftTotalTime = 0;
    nexttime.reset();
    leftTotalTimeLabel->SetText("Refresh Time:0 Days 0 Hours 0 Minutes 0 Seconds");
    leftTotalTimeLabel->GetNode().SetActive(isEarningType);
    // Its plate goes with it: an empty plate under the richest would read as a missing text.
    if (Node* plate = leftTotalTimeLabel->GetNode().Parent())
        plate->SetActive(isEarningType);
}

void HallLoginUI_NewRank::ShowList(bool earnings) {
    if (isEarningType == earnings)
        return;
    isEarningType = earnings;
    ResetCountdown();
    newRankList.clear();
    m_XLoop->UpdateListItem(0);
    NoDataSprite->SetActive(false);
    GetNewRankListHttpRequest();
}

void HallLoginUI_NewRank::GetNewRankListHttpRequest() {
    // A reply to the other list, still on its way, is dropped: its rows would land under this tab.
    const bool earnings = isEarningType;
    m_Request.Post(this, earnings ? WinnersCode : RichestCode, GetNewRankListInputParameter(),
                   [this, earnings](const Json& data) { ApplyReply(earnings, data); });
}

void HallLoginUI_NewRank::ApplyReply(bool earnings, const Json& data) {
    if (earnings != isEarningType)
        return;
    if (data.Has("bank")) {
        newRankList.clear();
        for (const Json& element : data["bank"]["detail"].Items()) {
            if (auto model = NewRankInfoModel::From(element))
                newRankList.push_back(std::move(*model));
        }
        NoDataSprite->SetActive(newRankList.empty());
        UpdateNewRankList();
    }
    if (data.Has("timeconfig")) {
        // A time that cannot be read starts no countdown.
        nexttime = DateTime::Parse(data["timeconfig"]["nexttime"].Text());
        leftTotalTime =
            nexttime ? std::max<i64>((*nexttime - Clock::Current().LocalNow()).TotalMilliseconds() / 1000, 0) : 0;
    }
}

void HallLoginUI_NewRank::UpdateNewRankList() {
    m_XLoop->UpdateListItem(static_cast<int>(newRankList.size()));
}

void HallLoginUI_NewRank::ShowRow(Node& row) {
    const int index = XLoopScrollView::IndexOf(row);
    if (index < 0 || index >= static_cast<int>(newRankList.size()))
        return;
    UIRankItemNewElement& element = *row.Get<UIRankItemNewElement>();
    element.isEarningType = isEarningType;
    element.itemNum = index;
    element.model = newRankList[size_t(index)];
    element.ShowNewRankInfo();
}

std::string HallLoginUI_NewRank::RefreshText(i64 milliseconds) {
    const i64 ms = std::max<i64>(milliseconds, 0);
    const i64 seconds = ms / 1000;
    const i64 days = ms / MsPerDay;
    const i64 rest = seconds - days * 86'400;
    return Format("Refresh Time:{0} Days {1} Hours {2} Minutes {3} Seconds ", days, rest / 3600, rest % 3600 / 60,
                  rest % 60);
}

void HallLoginUI_NewRank::OnUpdate(f32) {
    if (!isEarningType || leftTotalTime <= 0 || !nexttime)
        return;
    const i64 ms = std::max<i64>((*nexttime - Clock::Current().LocalNow()).TotalMilliseconds(), 0);
    leftTotalTime = ms / 1000;
    leftTotalTimeLabel->SetText(RefreshText(ms));
}

void HallLoginUI_NewRank::CloseCurrentWindow() {
    m_Request.Cancel();
    WindowsManager::Instance().DestroyWindow(WindowPath);
    Instance = nullptr;
}
