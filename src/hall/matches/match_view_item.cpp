// A match's row: its start, fee, first prize, and the button to sign up or enter.
#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "core/overlay/global_loading.h"
#include "core/system_time.h"
#include "hall/matches/hall_login_ui_contest.h"
#include "hall/matches/match_rows.h"
#include "net/protocol/commands/month.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player_data/matches/role_month.h"
#include "ui/controls/button.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// The entry button's name says whether the player has signed up.
constexpr const char* SignedUp = "ture";
// UpdateMatchStatus writes these names and OnEntryMatch compares with this one, so both must go
// through the constants.
constexpr const char* NotSignedUp = "false";

RoleMonth& Matches() {
    return PlayerRole::Instance().MonthManager();
}

}  // namespace

// One path fills both m_SignUpButton, the node that gets renamed, and m_SignUp, the control on it.
// The paths are resolved in Init, before the node has its new name; binding the same row again
// later would not find it under the old path. A sign-up holds the shared guard until the server
// reports either success or failure.
std::span<const WidgetField<MatchViewItem>> MatchViewItem::DeclaredWidgets() {
    static constexpr WidgetField<MatchViewItem> widgets[]{
        WidgetAt<&MatchViewItem::m_PrizeTemplate>("AwardGoldItem"),
        WidgetAt<&MatchViewItem::m_PrizeGrid>("RewardGrid"),
        WidgetAt<&MatchViewItem::m_SignUpButton>("SingUpBtn"),
        WidgetAt<&MatchViewItem::m_SignUp>("SingUpBtn"),
        WidgetAt<&MatchViewItem::m_SignUpLabel>("SingUpBtn/Label"),
        WidgetAt<&MatchViewItem::m_Name>("matchName"),
        WidgetAt<&MatchViewItem::m_Icon>("Head"),
        WidgetAt<&MatchViewItem::m_SignedUpCount>("PeopleNum"),
        WidgetAt<&MatchViewItem::m_Day>("DayTime"),
        WidgetAt<&MatchViewItem::m_Time>("Time"),
        WidgetAt<&MatchViewItem::m_Fee>("SpendGold"),
        WidgetAt<&MatchViewItem::m_FeeAmount>("SpendGold/Label"),
        ClickAt<&MatchViewItem::ShowDetail>(""),
        SendsAt<&MatchViewItem::OnEntryMatch, &MatchViewItem::m_SignUpGuard>(
            "SingUpBtn", UntilAnswer<LC_Cmd_SignUpMonthSucess, LC_Cmd_SignUpMonthFiled>()),
    };
    return widgets;
}

void MatchViewItem::Init(Ref<Node> row, SpendGuard& signUp) {
    m_BaseWndObject = row;
    // Set before binding, because the button's entry in the table refers to this member.
    m_SignUpGuard = &signUp;
    BindWidgets(*this, *row);
}

void MatchViewItem::ShowDetail() {
    // The window sets Instance in OnCreate, before it makes its first row, so a row that can be
    // pressed has a window to call.
    HallLoginUI_Contest::Instance->ShowMatchDetail(true, m_MatchID);
}

void MatchViewItem::SetMatchInfo(const tagMonthConfig& match) {
    // First, because the count, the start and the status below are all looked up by this ID.
    m_MatchID = match.MonthID;
    // Without texts for the match, the name and icon stay as the row's template has them.
    if (const tagMonthStr* texts = Find(FishConfig::Instance().m_MatchInfo.m_MonthStr, m_MatchID)) {
        m_Name->SetText(texts->MonthName);
        m_Icon->SetSprite(texts->MonthIcon);
    }
    UpdateMatchPeopleNum();
    ShowStart();
    ShowFee(match);
    // The rewards are keyed by place, so key 1 is the winner's. A match without that entry, or
    // with a reward ID that is not configured, shows no prize cells.
    const tagMonthReward* first = Find(match.m_MonthReward, u8{1});
    if (const tagRewardOnce* prize =
            first ? Find(FishConfig::Instance().m_RewardConfig.RewardMap, first->RewardID) : nullptr)
        MatchPrizeCell::ShowAll(*prize, *m_PrizeTemplate, m_PrizeGrid);
    UpdateMatchStatus();
}

// Also called alone by the window when only the counts have changed, which spares a rebuild of the
// list. It needs the ID that SetMatchInfo stores.
void MatchViewItem::UpdateMatchPeopleNum() {
    m_SignedUpCount->SetText(ToText(Matches().GetMonthSigUpPlayerSum(m_MatchID)));
}

void MatchViewItem::ShowStart() {
    const DateTime start = NextMatchStart(m_MatchID);
    const bool today = start.Day() == SystemTime::Instance().GetSystemDateTime().Day();
    // The text's key ends in 10 for today and otherwise in the weekday's number, so a DayOfWeek of
    // 3 picks MatchButtonText3.
    m_Day->SetText(KeyText(Format("MatchButtonText{0}", today ? 10 : start.DayOfWeek())));
    // Both parts are padded to two digits: 9 hours and 5 minutes give 09:05.
    m_Time->SetText(Format("{0:00}:{1:00}", start.Hour(), start.Minute()));
}

// Shows one fee, the first that is not zero in this order: SignGlobel, SignCurrey, SignMadel, then
// the item. With SignGlobel 0 and SignCurrey 20, the row shows icon 500 and the amount 20. When
// all are zero, a text stands in place of the amount.
void MatchViewItem::ShowFee(const tagMonthConfig& match) {
    if (match.SignGlobel != 0)
        ShowFee("100", match.SignGlobel);
    else if (match.SignCurrey != 0)
        ShowFee("500", match.SignCurrey);
    else if (match.SignMadel != 0)
        ShowFee("200", match.SignMadel);
    else if (match.SignItem.ItemSum == 0)
        m_FeeAmount->SetText(KeyText("MatchButtonText11"));
    else if (const tagItemConfig* item = FishConfig::Instance().FindItem(match.SignItem.ItemID))
        ShowFee(item->ItemIcon, match.SignItem.ItemSum);
}

void MatchViewItem::ShowFee(std::string_view icon, u32 amount) {
    m_Fee->SetSprite(icon);
    m_FeeAmount->SetText(ToText(amount));
}

void MatchViewItem::UpdateMatchStatus() {
    const Ref<Node> button = m_SignUpButton;
    const RoleMonth::SignUps* signUps = Matches().GetSignUpList();
    // A list that has not arrived counts as not signed up.
    const bool signedUp = signUps && signUps->contains(m_MatchID);
    button->SetName(signedUp ? SignedUp : NotSignedUp);
    // The template's label, fee and button state are already right for a match still to be signed
    // up for. Nothing has to be undone here, because a change of sign-up makes new rows.
    if (!signedUp)
        return;
    const bool running = Matches().MonthIsInStar(m_MatchID);
    // The amount's label lies under this node, so it disappears with the icon.
    m_Fee->GetNode().SetActive(false);
    m_SignUpLabel->SetText(running ? std::string("Enter") : KeyText("MatchButtonText18"));
    // Between signing up and the start of the round the button shows a waiting text and takes no
    // press; it opens once the match is running.
    m_SignUp->SetAvailable(running);
}

// The second press of a double click on a sign-up would ask again, or enter the match that the answer has opened.
bool MatchViewItem::OnEntryMatch(Node& button) {
    // The name decides, not the current sign-up list, so a press does what the button showed when
    // it was drawn.
    if (button.Name() == NotSignedUp)
        return Matches().SignUpMonth(m_MatchID);
    // The loading view comes up only if the join went ahead; otherwise it would cover the window
    // with nothing to wait for.
    if (Matches().JoinMonth(m_MatchID))
        GlobalLoading::ShowLoading();
    return false;
}
