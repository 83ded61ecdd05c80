/*
 * Chooses one answer to a shot that the balance does not cover. Handle stops the auto shot and
 * then goes by the table: a notice, the fish coin window, a match's top-up dialog, or a lower bet
 * with the gold shop behind it. ISMoth is cleared before the top-up dialog opens and set again by
 * its buttons, so repeated shots do not open it over and over.
 */
#include "scene/cannon/gold_shortage.h"

#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "player/conditions/role_action.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/matches/role_month.h"
#include "scene/cannon/table_kind.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/scene_logic_ui.h"
#include "shop/pay/pay_logic_ui.h"

namespace {

using StringTable::Fill;
using StringTable::GetString;

constexpr u8 ReliefActivityId = 104;
constexpr std::string_view DiamondsKey = "publictext5";
constexpr std::string_view GoldKey = "publictext6";
constexpr std::string_view MedalsKey = "publictext22";

// Whether the relief activity has a step ahead of the player, before any that has been paid.
bool HasReliefToCome() {
    const auto activity = PlayerRole::Instance().ActionManager().GetAction(ReliefActivityId);
    if (!activity)
        return false;
    for (const auto& [id, step] : activity->GetConfig().EventMap) {
        // A paid step met first ends the search. Steps reached but not paid are passed over: with
        // goals of 10, 20 and 30, a value of 15 and nothing paid, 20 is the step to come.
        if ((activity->GetInfo().ActionStates & step.ID) != 0)
            return false;
        if (step.FinishValue > activity->GetValue())
            return true;
    }
    return false;
}

// Asks for the highest lower bet that the balance covers, if there is one.
bool GetMaxRate(const GoldShortage::Shot& shot) {
    const TableInfo* table = Find(FishConfig::Instance().m_TableInfo.m_TableConfig, Me().GetTableTypeID());
    // A signed counter, so a RateIndex of 0 starts at -1 instead of wrapping to 255. With a
    // balance of 250, a Consume of 1 and lower bets of 300 and 200, the first is refused and 200
    // is chosen.
    for (int rate = shot.RateIndex - 1; table && rate >= table->MinRate; --rate) {
        if (shot.Balance >= i64{shot.Consume} * AtOr(BulletSetting::BulletRate, rate)) {
            SceneRuntime::SceneLogic()->ChangeDestRate(static_cast<u8>(rate));
            return true;
        }
    }
    return false;
}

void OpenGlodShop() {
    if (!PayLogicUI::Instance && !Me().IsInMatch())
        GlobalHallUIMgr::ShowPayWnd(PayType::Gold);
}

std::string DescribeTopUp(const tagMonthConvert& step, u32 purchasesLeft) {
    if (Me().GetGlobel() < step.LostGlobel)
        return Fill("Match_BuyGold_Warning3", GetString(GoldKey));
    if (Me().GetCurrency() < step.LostCurrey)
        return Fill("Match_BuyGold_Warning3", GetString(DiamondsKey));
    // Names a single price, the first that is not zero among diamonds, gold and medals.
    const auto [price, currency] = step.LostCurrey != 0   ? std::pair(step.LostCurrey, DiamondsKey)
                                   : step.LostGlobel != 0 ? std::pair(step.LostGlobel, GoldKey)
                                                          : std::pair(step.LostMedal, MedalsKey);
    return Fill("Match_BuyGold_Warning", purchasesLeft, price, GetString(currency), step.AddMonthGlobel);
}

}  // namespace

void GoldShortage::Handle(const Shot& shot) {
    ScenePlayerMgr& seats = SceneRuntime::PlayerMgr();
    if (seats.AutoShotOrLocked())
        seats.SetAutoShot(false);

    if (IsTableOf(GroupRoomType::EG_VIP_TABLE_GROUP)) {
        GlobalHallUIMgr::Instance().ShowSystemTipsUI(GetString("ohtertext274"), 3);
    } else if (IsTableOf(GroupRoomType::EG_FISHCOIN_TABLE_GROUP)) {
        SceneLogicUI::Instance->ShowFishCoinWnd();
    } else if (MatchJudge::IsMatch() && ISMoth) {
        IsGoldEnough();
    } else if (MatchJudge::IsMatch() || !HasReliefToCome()) {
        // Also reached in a match whose top-up dialog is already open. At an ordinary table with
        // relief to come, neither this nor any other branch runs.
        if (shot.UsesBulletSkill)
            OpenGlodShop();
        if (!GetMaxRate(shot)) {
            seats.StopAutoShotAndLocked();
            OpenGlodShop();
        }
    }
}

void GoldShortage::IsGoldEnough() {
    ISMoth = false;
    const tagMonthConfig* match = Find(FishConfig::Instance().m_MatchInfo.m_MonthMap, Me().GetMonthID());
    if (!match)
        return;
    const u32 bought = Me().GetMonthAddGlobelNum();
    // Steps are numbered from 1, so after two purchases the third step is looked up.
    const tagMonthConvert* step = Find(match->m_ConvertMap, static_cast<u8>(bought + 1));
    const HintButton decline{.Clicked = {this, [this] { ISMoth = true; }}};
    UICommonHintWnd& dialog = GlobalHallUIMgr::Instance().GetHintWnd();
    // Passing this test also means that fewer than MaxConvertSum were bought, so the unsigned
    // subtraction below cannot wrap.
    if (!step || bought >= match->MaxConvertSum) {
        dialog.SetHint("", GetString("Match_BuyGold_Warning2"), decline);
        return;
    }
    const auto buy = [this] {
        ISMoth = true;
        PlayerRole::Instance().MonthManager().AddMonthGlobel();
    };
    dialog.SetHint("", DescribeTopUp(*step, match->MaxConvertSum - bought), {.Clicked = {this, buy}}, decline);
}
