// What the bar shows beside its layouts: the red dots, the balances, the online reward's countdown, the friend-rank
// heads and the web service's trade switch.
#include "base/containers.h"
#include "base/format.h"
#include "base/json.h"
#include "config/fish_config.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "platform/appliction_callback.h"
#include "platform/web/web_parameters.h"
#include "platform/web/web_service.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/bonuses/role_online_reward.h"
#include "player_data/items/role_item.h"
#include "rewards/lucky/hall_lucky.h"
#include "shop/offers/offer_windows.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

// Two dots are worked out here and the rest go through UpdateWarningState. RMT_Online is left out
// of the list, so a page change does not touch that dot: ShowRewardTime and CountDown switch it
// along with the countdown.
void HallLoginUI_Btns::RefreshAllWarningState() {
    // Reversed against the other dots: this one is lit while the share state is false.
    m_ShareDot->SetActive(!Me().GetShareStates());
    m_LuckyDot->SetActive(PlayerRole::Instance().ItemManager().GetItemSum(HallLucky::LuackyID(), true) != 0);
    using enum RoleMessageType;
    for (const auto type : {RMT_Task, RMT_Action, RMT_Check, RMT_Char, RMT_Relation, RMT_QianPao, RMT_MonthCard})
        UpdateWarningState(type);
}

void HallLoginUI_Btns::UpdateWarningState(RoleMessageType type) {
    const RoleStatesMessage& states = PlayerRole::Instance().RoleStatesMessage();
    switch (type) {
        using enum RoleMessageType;
        case RMT_Task:
            return m_TaskDot->SetActive(states.GetTaskStates());
        case RMT_Action:
            return m_ActivityDot->SetActive(states.GetActionStates());
        case RMT_Check:
            m_SignInDot->SetActive(states.GetCheckStates());
            // The menu's dot repeats the sign-in dot, but only while the menu button is active.
            // LayOutRoomList hides both, and the refresh that ends SetBtnState would light the dot
            // again without this test.
            return m_MenuDot->SetActive(states.GetCheckStates() && m_MenuButton->IsActive());
        case RMT_Char:
        case RMT_Relation:
            // Two message types share one dot, so both states are read whichever of them arrived.
            // Clearing one leaves the dot lit while the other still holds.
            return m_FriendsDot->SetActive(states.GetCharSrates() || states.GetRelationStates());
        case RMT_Online:
            return m_OnlineRewardDot->SetActive(states.GetOnlineStates());
        case RMT_Forge:
            return m_ForgeDot->SetActive(states.GetForgeStates());
        case RMT_QianPao:
            return m_CannonOfferDot->SetActive(states.GetQianPao());
        case RMT_MonthCard:
            return m_MonthCardDot->SetActive(states.GetMonthCard());
        default:
            return;
    }
}

void HallLoginUI_Btns::UpdateUserGold() {
    m_Gold->SetText(ToText(Me().GetGlobel()));
    m_Diamonds->SetText(ToText(Me().GetCurrency()));
    m_Coupons->SetText(ToText(Me().GetMedal()));
}

void HallLoginUI_Btns::UpdateFirstRechargeState() {
    RigthGrid->ArrangeLater();
}

void HallLoginUI_Btns::refrsh() {
    RankGrid->ArrangeLater();
}

void HallLoginUI_Btns::UpdateBindPhoneState() {
    RankGrid->ArrangeLater();
    RigthGrid->ArrangeLater();
}

void HallLoginUI_Btns::UpdateBindThirdPartyAccountButton(bool isNeedRefresh) {
    m_Novice->SetActive(!ApplictionCallback::GetInstance().isBindThirdPartyAccound);
    if (isNeedRefresh)
        refrsh();
}

// The one-time offer has an entry of its own while it runs; the cannon offer's entry follows its activity too.
void HallLoginUI_Btns::ShowOneTimeOffer() {
    SetUpCannonOffer();
    m_OneTimeOffer->SetActive(FirstScour::IsOffered());
    RigthGrid->ArrangeLater();
}

void HallLoginUI_Btns::SetQianPaoIcon() {
    // Only hides the entry. UpdateBindPhoneState is called for its effect, which is to arrange
    // both side columns; it reads no phone state.
    m_CannonOffer->SetActive(false);
    UpdateBindPhoneState();
}

void HallLoginUI_Btns::GetOnlineSec() {
    PlayerRole::Instance().RoleOnlineReward().GetOnlineSec();
}

void HallLoginUI_Btns::ShowRewardTime(u8 varID) {
    // Stopped before the test for 0, so that an old countdown can neither go on writing to the
    // label nor light the dot after the reward has changed.
    m_Countdown.Stop();
    if (varID == 0) {
        m_OnlineRewards->SetActive(false);
        mIsOnLine = true;
        return RigthGrid->ArrangeLater();
    }
    const auto* reward = Find(FishConfig::Instance().m_OnlineRewardConfig.m_OnlineRewardMap, varID);
    // An id that the configuration lacks gives 0 seconds, which counts as ready at once.
    const u32 needed = reward ? reward->OnlineMin * 60u : 0;
    // Must come before the countdown starts: with 0 seconds left the routine has nothing to wait
    // for and goes straight to lighting this dot.
    m_OnlineRewardDot->SetActive(false);
    // The min keeps the unsigned subtraction from wrapping. A reward at 5 minutes needs 300
    // seconds: after 120 online, 180 remain; after 420, it is 300 - 300 = 0 instead of a count of
    // over four billion.
    m_Countdown = StartRoutine(CountDown(needed - std::min(needed, Me().GetOnlineSec())));
}

Routine HallLoginUI_Btns::CountDown(u32 seconds) {
    for (; seconds > 0; --seconds) {
        // Written before the wait, so the first value shows without a second's delay. The loop
        // counts its own waits and does not read the online time again until ShowRewardTime starts
        // a new countdown.
        m_RewardTime->SetText(ParseTime(seconds));
        co_await RealSeconds(1);
    }
    m_RewardTime->SetText(KeyText("kzv_MainBtn20"));
    m_OnlineRewardDot->SetActive(true);
}

std::string HallLoginUI_Btns::ParseTime(u32 cdTime) {
    // For 3725 this gives 3725 / 3600 = 1, 125 / 60 = 2 and 3725 % 60 = 5, so "01:02:05". Hours do
    // not roll over into days: 90000 gives "25:00:00".
    return Format("{0:00}:{1:00}:{2:00}", cdTime / 3600, cdTime % 3600 / 60, cdTime % 60);
}

// The player did not ask for it: the reply's code does not count, and a failure is no reason for a tip.
Routine HallLoginUI_Btns::AskTradeSwitch() {
    auto request = WebService::Post("V1_W_010B", GetTradeShopSwitchInputParameter());
    request.AcceptAnyCode();
    // Without data the switches keep what they held, which is 0 on a new bar, so the trade button
    // stays out of the row.
    if (const std::optional<Json> data = co_await request)
        ApplyTradeSwitch(*data);
}

void HallLoginUI_Btns::SetRankHeader(u32 userid, const TexturePtr& tex) {
    if (!tex)
        return;
    // Only the first row with this id gets the picture. An id without a row, or a row without a
    // head sprite, is passed over.
    const auto row = std::ranges::find(rankGridList, userid, &RankRow::UserId);
    if (row != rankGridList.end() && row->Head)
        row->Head->SetPicture(tex);
}

std::optional<HallLoginUI_Btns::TradeSwitches> HallLoginUI_Btns::ReadTradeSwitches(const Json& data) {
    const auto transfer = data["trans"].TryNumber<i32>();
    const auto exchange = data["exchange"].TryNumber<i32>();
    const auto inHall = data["tradhall"].TryNumber<i32>();
    // All or nothing, so that the caller never mixes new switches with old ones.
    if (!transfer || !exchange || !inHall)
        return std::nullopt;
    return TradeSwitches{*transfer, *exchange, *inHall};
}

void HallLoginUI_Btns::ApplyTradeSwitch(const Json& data) {
    const std::optional<TradeSwitches> switches = ReadTradeSwitches(data);
    if (!switches)
        return;
    // Stored before InHall is looked at, so these public fields follow the answer even when the
    // button stays out of the hall.
    transSwitch = switches->Transfer;
    exchangeSwitch = switches->Exchange;
    // Being in the row takes both the parent and the active flag. This lets the same answer arrive
    // twice without adding or removing the button a second time.
    const bool inRow = m_TradeButton->Parent() == &mGrid->GetNode() && m_TradeButton->IsActive();
    // InHall 1 with transfer 0 and exchange 1 puts the button in the row. InHall 1 with both at 0
    // takes it out, and so does InHall 0 with both at 1.
    if (switches->InHall == 1 && (transSwitch == 1 || exchangeSwitch == 1)) {
        if (inRow)
            return;
        m_TradeButton->SetActive(true);
        mGrid->AddChild(*m_TradeButton);
    } else if (inRow) {
        mGrid->RemoveChild(*m_TradeButton);
    }
}
