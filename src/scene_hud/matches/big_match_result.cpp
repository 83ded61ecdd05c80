/*
 * Shows what an entry scored and takes the player back to the hall, by button or when the
 * countdown ends. OnCreate fills in what is known locally and starts the countdown; UpdateInfo
 * adds the figures of the server's message. Both buttons and the countdown end in BreakHall.
 * Another entry differs only in first leaving the table type for the hall to join.
 */
#include "scene_hud/matches/big_match_result.h"

#include "base/format.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "global_ui/head/head_wind.h"
#include "hall/hall_logic_ui.h"
#include "net/protocol/commands/table.h"
#include "player/managers/requests.h"
#include "player/roles/role_me.h"
#include "scene_hud/bars/leave_table.h"
#include "scene_hud/matches/big_match.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(BigMatchResult);

namespace {

// Where the entry button's text stands beside the diamond; the button is wider here than in the entry window.
constexpr f32 PaidKeyX = -66;

}  // namespace

std::span<const WidgetField<BigMatchResult>> BigMatchResult::DeclaredWidgets() {
    static constexpr WidgetField<BigMatchResult> widgets[]{
        WidgetAt<&BigMatchResult::m_Face>("bg/farm/tex"),
        WidgetAt<&BigMatchResult::m_Name>("bg/farm/name"),
        WidgetAt<&BigMatchResult::m_VipBonus>("bg/aristadd/Label"),
        WidgetAt<&BigMatchResult::m_EntryBonus>("bg/challengeplus/Label"),
        WidgetAt<&BigMatchResult::m_Score>("bg/fishinginter/Label"),
        WidgetAt<&BigMatchResult::m_Countdown>("button/break/Label"),
        WidgetAt<&BigMatchResult::m_EntryNode>("button/free"),
        HeldAt<&BigMatchResult::JoinBigMatch>("button/free", "the loading view, which covers the screen at once"),
        HeldAt<&BigMatchResult::BreakHall>("button/break", "the loading view, which covers the screen at once"),
    };
    return widgets;
}

void BigMatchResult::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    UIRegistrationEvent(UIEvent::UpdateBigMatchResult, [this] { UpdateResult(); });
    m_Name->SetText(Me().GetNickName());
    // Needs BindWidgets to have run, as m_EntryNode is bound there.
    m_EntryButton.LayOut(*m_EntryNode, PaidKeyX);
    // Written at once because CountDown first changes the text after a tenth of a second.
    m_Countdown->SetText(CountdownText(CountdownTenths));
    StartRoutine(CountDown());
}

void BigMatchResult::UpdateInfo(const LC_Cmd_BigMatchResult& ncb) {
    m_VipBonus->SetText(Format("{0}%", ncb.AristocraticAdditon));
    m_EntryBonus->SetText(Format("{0}%", ncb.ChallengePlus));
    m_Score->SetText(ToText(ncb.Score));
    // Until the head bar has been given a picture, the player's own built-in one.
    const Picture face = HeadWind::m_MyTexture
                             ? HeadWind::m_MyTexture
                             : GlobalHallUIMgr::Instance().GetFaceTexture(Me().GetFaceID(), Me().GetUserID());
    m_Face->SetPicture(face);
    m_Name->SetText(Me().GetNickName());
}

std::string BigMatchResult::CountdownText(i32 tenths) {
    const f32 seconds = static_cast<f32>(tenths) / 10;
    // Whole seconds are rounded to the nearest: 150 gives 15, 15 gives 2, and 14 and 10 both give
    // 1. Below 10 tenths one decimal is kept, so 9 gives 0.9.
    const std::string time = tenths >= 10 ? ToText((tenths + 5) / 10) : ToText(seconds, "0.0");
    return Format("{0}({1})", StringTable::GetString("publictext16"), time);
}

void BigMatchResult::JoinBigMatch() {
    // Checked while still at the table: a player who can't pay gets a tip and stays, with the
    // countdown running on.
    if (!BigMatch::CanPayEntry())
        return ShowKeyTip("RoomErrorText7", 3);
    // Set before leaving, so that the hall finds the table type when the player arrives.
    HallLogicUI::NextJoinRoomType = BigMatch::TableType;
    BreakHall();
}

void BigMatchResult::BreakHall() {
    LeaveRunningTable();
}

Routine BigMatchResult::CountDown() {
    // The step comes after the wait, so 150 rounds of a tenth make about fifteen seconds. The last
    // text written is for 0 tenths, just before leaving.
    for (i32 tenths = CountdownTenths; tenths > 0;) {
        co_await Seconds(0.1f);
        tenths -= 1;
        m_Countdown->SetText(CountdownText(tenths));
    }
    BreakHall();
}
