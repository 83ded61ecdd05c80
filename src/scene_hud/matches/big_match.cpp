#include "scene_hud/matches/big_match.h"

#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/overlay/global_loading.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "hall/hall_logic.h"
#include "net/net_services.h"
#include "net/protocol/commands/table.h"
#include "net/protocol/make_command.h"
#include "player/managers/requests.h"
#include "player/roles/role_me.h"
#include "scene_hud/matches/big_match_rank.h"

using namespace GameTools;

REGISTER_WINDOW(BigMatch);

namespace {

const tagBigMonthConfig& Rules() {
    return FishConfig::Instance().m_BigMonthConfig;
}

void SendJoin() {
    GlobalLoading::ShowLoading(StringTable::GetString("ohtertext258"), 0, GlobalLoading::TimeOut);
    NetServices::Instance().Send(MakeCommand<CL_Cmd_JoinTable>(BigMatch::TableType, u16{0}, u32{0}, u8{0}));
}

// The place or places that a prize is for.
std::string PlacesText(const BigMonthRewards& prize) {
    if (prize.EndRank <= prize.BeginRank)
        return KeyText("bigmatch_place", prize.BeginRank);
    return KeyText("bigmatch_places", prize.BeginRank, prize.EndRank);
}

// A prize shows the first item of its reward; a reward without one leaves the cell as it was.
void FillPrizeCell(Ref<Node> grid, u32 cellNumber, const BigMonthRewards& prize) {
    const Ref<Node> cell = grid->TryFind(std::to_string(cellNumber));
    const std::optional<tagRewardOnce> reward = FishConfig::Instance().GetRewardOnceByID(prize.RewardID);
    if (!cell || !reward || reward->RewardItemVec.empty())
        return;
    const tagItemOnce& item = reward->RewardItemVec.front();
    SetSpriteName(cell, "icon", item.ItemID, true);
    SetLabelText(cell, "icon/num", Format("X{0:N0}", item.ItemSum));
    if (cellNumber != 0)  // The champion's cell says so by itself.
        SetLabelText(cell, "places", PlacesText(prize));
}

}  // namespace

std::span<const WidgetField<BigMatch>> BigMatch::DeclaredWidgets() {
    static constexpr WidgetField<BigMatch> widgets[]{
        WidgetAt<&BigMatch::m_PrizeGrid>("view/grid"),
    };
    return widgets;
}

void BigMatch::OnCreate() {
    BindWidgets(*this);
    UIRegistrationEvent(UIEvent::UpdateBigMatchSelfToDayRank, [this](i32 value) { UpdateSelfToDayRank(value); });
    UIRegistrationEvent(UIEvent::UpdateBigMatchSelfToDayIntegral,
                        [this](i32 value) { UpdateSelfToDayIntegral(value); });
    UIRegistrationEvent(UIEvent::UpdateBigMatchSelfWeekIntegral, [this](i32 value) { UpdateSelfWeekIntegral(value); });
    Instance = this;

    OnClick("close", [] { WindowsManager::Instance().Close<BigMatch>(); });
    OnClick("button/weekrank", [] { WindowsManager::Instance().Open<BigMatchRank>(); });
    OnClick("button/gz", [this] { SetActive(&GetNode(), "GZ", true); });  // Its layout replays the entrance.
    OnClick("GZ/close", [this] { SetActive(&GetNode(), "GZ", false); });
    OnClick("button/free", [this] { JoinBigMatch(); });

    const std::string& rules = StringTable::GetString("ohtertext252");
    SetLabelText(&GetNode(), "bg/rankref/lab", rules);
    SetLabelText(&GetNode(), "GZ/View/connect", rules);
    SetLabelText(&GetNode(), "GZ/View/details",
                 KeyText("bigmatch_terms", Rules().BulletCount, Rules().FreeTimes, Rules().JoinDiamonds));
    LayOutEntryButton(&GetNode(), -40);
    if (const auto hours = GeOpenTime())
        SetLabelText(&GetNode(), "bg/lab", *hours);
    UpdateRankInfo();
    UpdateSelfToDayIntegral(Me().GetBigMatchToDayIntegral());
    UpdateSelfWeekIntegral(Me().GetBigMatchWeekIntegral());
}

void BigMatch::UpdateSelfToDayRank(i32 value) {
    SetLabelText(&GetNode(), "bg/2/todayrank/value", value);
}

void BigMatch::UpdateSelfToDayIntegral(i32 value) {
    SetLabelText(&GetNode(), "bg/2/today/value", value);
}

void BigMatch::UpdateSelfWeekIntegral(i32 value) {
    SetLabelText(&GetNode(), "bg/2/jf/value", value);
}

std::optional<std::string> BigMatch::GeOpenTime() {
    const TableInfo* table = Find(FishConfig::Instance().m_TableInfo.m_TableConfig, TableType);
    if (!table)
        return std::nullopt;
    if (table->DateOpen.empty())
        return StringTable::GetString("YuChang09");
    std::string days;
    for (const tagDateOpenInfo& entry : table->DateOpen) {
        days += days.empty() ? "" : ",";
        days += StringTable::GetString("WeekBig" + std::to_string(entry.WeekDay));
    }
    const tagDateOpenInfo& last = table->DateOpen.back();
    const std::string& hour = StringTable::GetString("time1");
    const std::string hours = Format("{0}{1}-{2}{1}", last.BeginHour, hour, last.EndHour);
    return KeyText("YuChang06", days, hours);
}

void BigMatch::UpdateRankInfo() {
    const Ref<Node> grid = m_PrizeGrid;
    const std::vector<BigMonthRewards>& prizes = Rules().DayRewards;
    for (u32 i = 0; i < prizes.size(); ++i)
        FillPrizeCell(grid, i + 1, prizes[i]);
    for (const BigMonthRewards& prize : prizes) {
        if (prize.BeginRank == 1)
            FillPrizeCell(grid, 0, prize);
    }
}

void BigMatch::JoinBigMatch() {
    const i64 bulletsLeft = i64{Rules().BulletCount} - Me().GetBigMatchBulletCount();
    if (bulletsLeft <= 0)
        return JoinRoom();
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint("", StringTable::GetString("ohtertext266"),
                                                     {.Clicked = {this, SendJoin}}, {});
}

bool BigMatch::CanPayEntry() {
    return Me().GetBigMatchSurplusFreeCount() > 0 || Me().GetCurrency() >= Rules().JoinDiamonds;
}

void BigMatch::JoinRoom() {
    if (CanPayEntry() && HallLogic::IsCanJoinTable(TableType))
        SendJoin();
}

void BigMatch::LayOutEntryButton(Ref<Node> window, f32 keyX) {
    const bool free = Me().GetBigMatchSurplusFreeCount() < Rules().FreeTimes;
    SetGameObjectPosition(window, "button/free/key", {free ? 0.f : keyX, 0, 0});
    SetLabelText(window, "button/free/key", StringTable::GetString(free ? "ohtertext250" : "ohtertext259"));
    SetActive(window, "button/free/icon", !free);
    if (!free)
        SetLabelText(window, "button/free/icon/Label", Rules().JoinDiamonds);
}
