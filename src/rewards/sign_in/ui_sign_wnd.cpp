/*
 * Draws the sign-in week and turns a tap on today's cell, or on the button, into a sign-in
 * request. UpdateSignData reads the count and today's flag from the player, places today with
 * TodayInWeek and sets all seven cells from that. Both kinds of tap end in OnTapDay, which works
 * out today again at that moment and does not rely on what was drawn. They also share the guard
 * m_Signing, so a press on one holds back the other until the answer.
 */
#include "rewards/sign_in/ui_sign_wnd.h"

#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/check.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/bonuses/role_check.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(UISignWnd);

namespace {

constexpr std::string_view TodaysPlate = "kit_card_orange";
constexpr std::string_view SignedPlate = "kit_card_teal";
constexpr std::string_view ComingPlate = "kit_card_blue";

RoleCheck& Checks() {
    return PlayerRole::Instance().CheckManager();
}

}  // namespace

// The count includes today once it is signed. 9 signed and today open gives 9 % 7 + 1 = 3; 7
// signed and today open starts a new week at 1; 7 with today among them is day 7, not 0.
u8 UISignWnd::TodayInWeek(u8 daysSigned, bool signedToday) {
    const u8 inWeek = daysSigned % DaysInWeek;
    if (signedToday)
        return inWeek == 0 && daysSigned != 0 ? DaysInWeek : inWeek;
    return inWeek + 1;
}

std::span<const WidgetField<UISignWnd>> UISignWnd::DeclaredWidgets() {
    static constexpr WidgetField<UISignWnd> widgets[]{
        // The buttons, the note that stands in for the sign-in button once today is signed, and the days of the month.
        WidgetAt<&UISignWnd::CloseBtn>("CloseBtn"),
        WidgetAt<&UISignWnd::m_SignButton>("SignBtn"),
        WidgetAt<&UISignWnd::m_Signed>("Signed"),
        WidgetAt<&UISignWnd::m_Month>("Month"),
        // What the buttons do.
        ClickAt<&CloseWindowOf<UISignWnd>>("CloseBtn"),
        SendsAt<&UISignWnd::OnSignToday, &UISignWnd::m_Signing>("SignBtn", UntilAnswer<LC_Cmd_CheckNowDay>()),
    };
    return widgets;
}

void UISignWnd::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    PlayerID = Me().GetGameID();
    UpdateSignData();
}

void UISignWnd::UpdateSignData() {
    const u8 signedDays = Me().GetSignupCheckNum();
    const bool signedToday = Me().GetIsCheckToday();
    const u8 today = TodayInWeek(signedDays, signedToday);
    // The days signed in this week: those before today, and today once it is signed.
    const u8 signedInWeek = signedToday ? today : today - 1;
    const auto& ladder = FishConfig::Instance().m_CheckInfo.CheckDayReward;
    for (u8 day = 1; day <= DaysInWeek; ++day) {
        // The layout must hold the cells SignObjDay1 to SignObjDay7, each with a
        // UISignRewardElement, for both are used without a test.
        const Ref<Node> cell = GetNode().Find(Format("SignObjDay{0}", day));
        const Ref<UISignRewardElement> element = cell->Get<UISignRewardElement>();
        const bool isSigned = day <= signedInWeek;
        element->SetDayLabel(day);
        const u16* rewardId = Find(ladder, day);
        // A day missing from the ladder, or a reward ID with no entry, leaves this empty; the
        // element then gets an empty list and hides its reward.
        const auto reward = rewardId ? FishConfig::Instance().GetRewardOnceByID(*rewardId) : std::nullopt;
        element->SetReward(reward ? reward->RewardItemVec : std::vector<tagItemOnce>{});
        element->SetState(isSigned);
        element->SetMask(isSigned);
        // The order of the tests matters little to the past days but decides today's: still open
        // it takes TodaysPlate, and once signed it falls through to SignedPlate like the days
        // before it.
        element->SetBgSprite(day == today && !signedToday ? TodaysPlate : isSigned ? SignedPlate : ComingPlate);
        element->SetToday(day == today && !signedToday);
        ::OnClick(this, cell, {}, GuardedPress(m_Signing, UntilAnswer<LC_Cmd_CheckNowDay>()),
                  [this, day] { OnTapDay(day); });
    }
    // Button and note swap places, so just one of them shows.
    m_SignButton->SetActive(!signedToday);
    m_Signed->SetActive(signedToday);
    m_Month->SetText(StringTable::Fill("sign_month_days", Checks().GetMonthCheckDaySum()));
}

void UISignWnd::OnSignToday() {
    OnTapDay(TodayInWeek(Me().GetSignupCheckNum(), Me().GetIsCheckToday()));
}

// Only today's day signs in; the others show what they hold.
void UISignWnd::OnTapDay(u8 day) {
    // Once signed, today's cell still passes the first test, since TodayInWeek then returns the
    // day just signed; it is IsCanCheckNowDay that has to turn a repeat down.
    if (day == TodayInWeek(Me().GetSignupCheckNum(), Me().GetIsCheckToday()) && Checks().IsCanCheckNowDay())
        Checks().CheckNowDay();
}
