/*
 * Turns the server's replies about the local player into setter calls on the record behind Me(),
 * then tells the windows through events and hooks. ApplyRoleReply looks the reply up by command
 * type in a table that is built on first use; the Add...Replies functions fill it, one group of
 * subjects at a time. A reply that only moves values is described by member pointers, one that
 * needs a decision by a function of its own. Where a handler both stores and announces, it stores
 * first, so that listeners read the new value.
 */
#include "player/role_replies.h"

#include <functional>
#include <unordered_map>

#include "base/containers.h"
#include "base/numbers.h"
#include "config/fish_config.h"
#include "core/global_hall_ui_mgr.h"
#include "core/system_time.h"
#include "net/protocol/commands/lucky.h"
#include "net/protocol/commands/role.h"
#include "player/conditions/role_action.h"
#include "player/events/player_events.h"
#include "player/events/reward_events.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/role_table.h"
#include "player/running_table.h"
#include "player_data/delivery/role_exchange.h"
#include "player_data/friends/role_relation.h"
#include "player_data/gifts/role_giff.h"
#include "player_data/mail/role_mail.h"
#include "player_data/shop/role_month_card.h"

namespace {

// Ids above this are reported as custom faces; 100 itself still counts as built in.
constexpr u32 LastBuiltInFace = 100;
constexpr u16 MonthCardPurchaseReward = 13;

void Changed() {
    Raise<tagRoleChangeEvent>();
}

void DailyChanged() {
    Raise<tagRoleChangeEventDaily>();
}

// Holds one handler for each command type. On, Store, Publish and Flag all end in Add, which wraps
// the handler for the concrete reply in one that takes the base type. Handlers are added while the
// table is being built; afterwards it is only read.
class ReplyTable {
public:
    template <class Reply>
    void On(void (*handle)(const Reply&)) {
        Add<Reply>(handle);
    }

    // For a reply that replaces one value of the record.
    template <class Reply, class Field, class Value>
    void Store(Field Reply::*field, void (RoleMe::*set)(Value), void (*announce)() = nullptr) {
        // Captures by copy, because the handler outlives this call and its parameters. The
        // setter's type is deduced apart from the field's, so the value may convert on the way.
        Add<Reply>([=](const Reply& reply) {
            (Me().*set)(reply.*field);
            if (announce)
                announce();
        });
    }

    // The same for a value that the big match's windows then show.
    template <class Reply>
    void Publish(i32 Reply::*field, void (RoleMe::*set)(i32), const Hook<void(i32)>& announce) {
        // The hook is captured by reference, so whatever is bound to it when a reply arrives is
        // what runs, even if it was bound after the table was built. Pass only a hook that lives
        // as long as the table, never a temporary.
        Add<Reply>([field, set, &announce](const Reply& reply) {
            (Me().*set)(reply.*field);
            announce(reply.*field);
        });
    }

    // For a reply that sets or clears one flag of a set.
    template <class Reply>
    void Flag(int256* (RoleMe::*flagsOf)()) {
        Add<Reply>([=](const Reply& reply) {
            // The record may have no such set. Then no bit is written, but the event below still
            // goes out.
            if (int256* flags = (Me().*flagsOf)())
                int256Function::SetBitStates(*flags, reply.Index, reply.States);
            Changed();
        });
    }

    void Apply(const NetCmdBase& reply) const {
        if (const auto* handle = Find(m_Handlers, reply.GetCmdType()))
            (*handle)(reply);
    }

private:
    template <class Reply>
    void Add(auto handle) {
        // The cast relies on the key: Apply runs this wrapper only for a reply whose type equals
        // Reply::UsualType. As emplace does not overwrite, a second handler for the same type
        // would be dropped silently and the first would stay.
        m_Handlers.emplace(Reply::UsualType, [handle](const NetCmdBase& reply) { handle(reply.As<Reply>()); });
    }

    std::unordered_map<NetCmdType, std::function<void(const NetCmdBase&)>> m_Handlers;
};

void ChangeLevel(const LC_Cmd_ChangeRoleLevel& reply) {
    // Read before SetLevel overwrites it, as the event carries both the old and the new level.
    const u16 oldLevel = Me().GetLevel();
    Me().SetLevel(reply.wLevel);
    Changed();
    // Looks up the new level alone: a jump from 3 to 5 in one reply finds the entry for 5 and not
    // the one for 4. A level without an entry puts 0 in the event.
    const u16* reward = Find(FishConfig::Instance().m_LevelRewardMap.m_LevelRewardMap, reply.wLevel);
    Raise<tagRoleLevelChangeEvent>(oldLevel, reply.wLevel, reward ? *reward : u16{0});
}

void ChangeGender(const LC_Cmd_ChangeRoleGender& reply) {
    Me().SetGender(reply.bGender);
    RoleInfo::GenderChanged();
    Report(UOM_Role_Gender_Sucess);
}

void ChangeFace(const LC_Cmd_ChangeRoleFaceID& reply) {
    Me().SetFaceID(reply.dwFaceID);
    // Id 100 reports the ordinary change of face, 101 the custom one.
    Report(reply.dwFaceID > LastBuiltInFace ? UOM_Role_CustFace_Sucess : UOM_Role_ChangeFace_Sucess);
    Changed();
}

void ChangeTitle(const LC_Cmd_ChangeRoleTitle& reply) {
    Me().SetTitleID(reply.TitleID);
    Report(UOM_Title_Sucess);
    Changed();
}

void ShowLocation(const LC_Cmd_ChangeRoleIsShowIpAddress& reply) {
    Me().SetIsShowIpAddress(reply.IsShowIpAddress);
    // The flag is the new setting, not an outcome: false is stored just like true, and merely
    // picks the other message.
    Report(reply.IsShowIpAddress ? UOM_Role_IsShowIpAddress_Sucess : UOM_Role_IsShowIpAddress_Failed);
    RoleInfo::AddressShownChanged();
}

// The reply lacks the text: the window that asked stores it.
void ConfirmSignature(const LC_Cmd_ChangeRoleSignature& reply) {
    ShowKeyTip(reply.Result ? "kzv_qm02" : "kzv_qm03", 2);
    if (reply.Result)
        RoleInfo::SignatureChanged();
}

// With the whole record replaced, the state kept beside it has to follow before Changed tells the
// listeners. Clearing the table information drops the other players without raising
// tagTableDelEvent for them.
void ReplaceRecord(const LC_Cmd_ResetRoleInfo& reply) {
    Me().SetRoleInfo(reply.RoleInfo);
    PlayerRole::Instance().RoleExChange().SetPlayerRoleIsShowExChange();
    PlayerRole::Instance().TableManager().ClearTableInfo();
    PlayerRole::Instance().OnRoleResetOtherInfo();
    Changed();
}

void AddProfileReplies(ReplyTable& replies) {
    replies.On(ChangeLevel);
    replies.On(ChangeGender);
    replies.On(ChangeFace);
    replies.On(ChangeTitle);
    replies.On(ShowLocation);
    replies.On(ConfirmSignature);
    replies.On(ReplaceRecord);
    replies.Store(&LC_Cmd_ChangRoleExp::dwExp, &RoleMe::SetExp, Changed);
    replies.Store(&LC_Cmd_ChangeRoleCharmValue::CharmArray, &RoleMe::SetCharmInfo, Changed);
    replies.Store(&LC_Cmd_ChangeRoleAchievementPoint::dwAchievementPoint, &RoleMe::SetAchievementPoint, Changed);
    replies.Store(&LC_Cmd_ChangeRoleAchievementIndex::AchievementIndex, &RoleMe::SetAchievementIndex, Changed);
    replies.Store(&LC_Cmd_ChangeRoleParticularStates::ParticularStates, &RoleMe::SetParticularStates, Changed);
    // Stored without an event, unlike the values above.
    replies.Store(&LC_Cmd_ChangeRoleNobilityPoint::Sum, &RoleMe::SetNobilityPoint);
}

// Gold, fish coins and crystals arrive as amounts to add; every other number replaces the one held.

void AddGold(const LC_Cmd_ChangeRoleGlobe& reply) {
    PlayerRole::Instance().AddGlobel(reply.dwGlobeNum);
    DailyChanged();
}

void AddFishCoins(const LC_Cmd_ChangeRoleFishCoin& reply) {
    PlayerRole::Instance().AddFishCoin(reply.FishCoin);
}

void AddCrystals(const LC_Cmd_ChangeRoleCrystal& reply) {
    // The sum may wrap instead of overflowing. If the amount is carried as a 32-bit unsigned
    // number, a decrease works too: 10 held plus 4294967293 gives 7.
    Me().SetCrystal(WrappingAdd(Me().GetCrystal(), reply.Crystal));
    Changed();
}

// Corrects the gold to a total instead of adding to it: with 500 held, a reply of 200 leaves 200,
// where AddGold would book 700. The lottery score travels with it, so one event serves both.
void ResetGold(const LC_Cmd_ResetRoleGlobel& reply) {
    Me().SetGlobel(reply.TotalGlobelSum);
    Me().SetLotteryScore(reply.LotteryScore);
    Changed();
}

// Where medals are the table's currency, the client books them itself.
void ChangeMedals(const LC_Cmd_ChangeRoleMedal& reply) {
    const auto table = CurrentTable();
    // Without a current table the server's numbers are stored, as at any table outside this group.
    // Within the group both are left alone, or they would overwrite what the client has booked.
    // The event goes out in either case.
    if (!table || table->Group != GroupRoomType::EG_BULLET_TABLE_GROUP) {
        Me().SetMedal(reply.dwMedalNum);
        Me().SetTotalUseMedal(reply.TotalUseMedal);
    }
    Changed();
}

void ChangeCashSum(const LC_Cmd_ChangeRoleCashSum& reply) {
    Me().SetCashSum(reply.CashSum);
    Me().SetTotalCashSum(reply.TotalCashSum);
    Changed();
}

// The arrival of the command is the whole message: no field is read and no balance is touched
// here.
void GrantRelief(const LC_Cmd_RoleProtect&) {
    Raise<tagRoleProtectEvent>();
}

void AddBalanceReplies(ReplyTable& replies) {
    replies.On(AddGold);
    replies.On(AddFishCoins);
    replies.On(AddCrystals);
    replies.On(ResetGold);
    replies.On(ChangeMedals);
    replies.On(ChangeCashSum);
    replies.On(GrantRelief);
    replies.Store(&LC_Cmd_ChangeRoleCurrency::dwCurrencyNum, &RoleMe::SetCurrency, Changed);
    replies.Store(&LC_Cmd_ChangeRoleCashpoint::dwCashpointNum, &RoleMe::SetCashPoint, Changed);
    replies.Store(&LC_Cmd_ChangeRoleWeekGlobeNum::Sum, &RoleMe::SetWeekGlod, DailyChanged);
    // The three bullet counts are stored without an event.
    replies.Store(&LC_Cmd_ChangeRoleSendGoldBulletNum::Num, &RoleMe::SetGoldBulletNum);
    replies.Store(&LC_Cmd_ChangeRoleSendSilverBulletNum::Num, &RoleMe::SetSilverBulletNum);
    replies.Store(&LC_Cmd_ChangeRoleSendBronzeBulletNum::Num, &RoleMe::SetBronzeBulletNum);
}

void ChangeTotalRecharge(const LC_Cmd_ChangeRoleTotalRecharge& reply) {
    Me().SetTotalRechargeSum(reply.Sum);
    // The action may be absent, and a sum of 0 does not count as a first recharge. The value is
    // set to 1, not increased, so further recharges leave it at 1.
    if (const auto first = PlayerRole::Instance().ActionManager().GetFirstRechargeAction(); first && reply.Sum != 0)
        first->SetValue(1);
    Me().SetTodaySum(reply.TodaySum);
    Changed();
}

void ChangeMonthCard(const LC_Cmd_ChangeRoleMonthCardInfo& reply) {
    Me().SetMonthCardID(reply.MonthCardID);
    Me().SetMonthCardEndTime(reply.MonthCardEndTime);
    // Asked only after both setters have run, so that the answer can take the new card and its end
    // time into account.
    const bool active = PlayerRole::Instance().RoleMonthCard().IsInMonthCard();
    const auto reward = FishConfig::Instance().GetRewardOnceByID(MonthCardPurchaseReward);
    // The window needs a card in force and a configured reward. The event below needs neither, so
    // an ended card is announced too.
    if (active && reward)
        GlobalHallUIMgr::Instance().ShowRewardWnd(reward->RewardItemVec);
    Raise<tagRoleMonthCardChangeEvent>();
}

void ClaimMonthCardReward(const LC_Cmd_GetMonthCardReward& reply) {
    // Closed before the result is looked at, because a refusal also ends the wait.
    CloseWaitBox();
    if (reply.Result)
        Me().SetMonthCardRewardTime(SystemTime::Instance().GetSystemTimeTotalSecond());
    // Raised for a refusal as well, with the result in it. The claim time is written only on
    // success and comes from the client's SystemTime, since the handler takes nothing but the
    // result from the reply.
    Raise<tagRoleMonthCardRewardEvent>(reply.Result);
}

void ChangeVipLevel(const LC_Cmd_ChangeRoleVipLevel& reply) {
    Me().SetVipLevel(reply.VipLevel);
    Raise<tagRoleVipChangeEvent>();
    RoleInfo::VipLevelReached(reply.VipLevel);
}

void AddPaymentReplies(ReplyTable& replies) {
    replies.On(ChangeTotalRecharge);
    replies.On(ChangeMonthCard);
    replies.On(ClaimMonthCardReward);
    replies.On(ChangeVipLevel);
    replies.Store(&LC_Cmd_ChangeRoleIsFirstPayCurrcey::FirstPayCurrceyStates, &RoleMe::SetIsFirstPayCashpoint, Changed);
    replies.Store(&LC_Cmd_ChangeRoleIsFirstPayCurrcey_Zhuanshi::FirstPayCurrceyStates, &RoleMe::SetIsFirstPayZuanShi,
                  Changed);
    replies.Store(&LC_Cmd_ChangeRoleExChangeStates::States, &RoleMe::SetExChangeStates, Changed);
}

// One command with two uses. With IsDayUpdate set, the player's day is updated and the date fields
// are ignored; otherwise the six fields set the clock and the day's update is not run from here.
void ChangeDayOrClock(const LC_Cmd_DayChange& reply) {
    if (reply.IsDayUpdate)
        PlayerRole::Instance().UpdateDayByServer();
    else
        SystemTime::Instance().SetSystemTime(reply.Year, reply.Month, reply.Day, reply.Hour, reply.Min, reply.Sec);
}

// Passes the new day to mail, friends and gifts, and to nothing else. It is a separate command
// from the day update in ChangeDayOrClock, and neither handler calls the other.
void HandleChangeClientNewDay(const LC_Cmd_NewDay&) {
    PlayerRole& player = PlayerRole::Instance();
    player.MailManager().UpdateByNewDay();
    player.RelationManager().UpdateByDay();
    player.GiffManager().OnNewDay();
}

void ChangeSignInCount(const LC_Cmd_ChangeRoleAddupCheckNum& reply) {
    Me().SetSignupCheckNum(reply.AddupCheckNum);
    Me().SetCheckData(reply.CheckData);
    Me().SetIsCheckToday(reply.IsCheckToday);
    // One event for three values, raised once they all agree.
    Raise<tagRoleSignUpEvent>();
}

void ChangeOnlineRewards(const LC_Cmd_ChangeRoleOnlineRewardStates& reply) {
    Me().SetOnlineRewardStates(reply.States);
    Me().SetOnlineSec(reply.OnlineSec);
    RoleInfo::OnlineRewardsChanged();
}

void ChangeShareState(const LC_Cmd_ChangeRoleShareStates& reply) {
    Me().SetShareStates(reply.ShareStates);
    // A cleared state is stored and nothing more: no reward window, no hook and no event.
    if (!reply.ShareStates)
        return;
    GlobalHallUIMgr::Instance().ShowRewardWnd(std::vector{FishConfig::Instance().m_SystemConfig.ShareRewardID});
    RoleInfo::Shared();
    Changed();
}

void AddDailyReplies(ReplyTable& replies) {
    replies.On(ChangeDayOrClock);
    replies.On(HandleChangeClientNewDay);
    replies.On(ChangeSignInCount);
    replies.On(ChangeOnlineRewards);
    replies.On(ChangeShareState);
    // ChangeSignInCount writes CheckData too, but raises tagRoleSignUpEvent. A window that shows
    // this value has to listen to both.
    replies.Store(&LC_Cmd_ChangeRoleCheckData::CheckData, &RoleMe::SetCheckData, Raise<tagCheckChangeEvent>);
    replies.Store(&LC_Cmd_ChangeRoleSendGiffSum::SendGiffSum, &RoleMe::SetSendGiffSum, Changed);
    replies.Store(&LC_Cmd_ChangeRoleAcceptGiffSum::AcceptGiffSum, &RoleMe::SetAcceptGiffSum, Changed);
    replies.Store(&LC_Cmd_ChangeRoleDayTaskActiviness::Sum, &RoleMe::SetDaily, DailyChanged);
    replies.Store(&LC_Cmd_ChangeRoleWeekTaskActiviness::Sum, &RoleMe::SetWeekDaily, DailyChanged);
}

void ReceiveGuideStep(const LC_Cmd_GetRoleGroupGuideStep& reply) {
    RoleInfo::GuideStepReceived(reply.Group, reply.Step);
}

void HandleFinishedGUIDTask(const LC_Cmd_GetGuideTaskReward& reply) {
    RoleInfo::GuideTaskAnswered(reply.Result);
}

void AddGoalReplies(ReplyTable& replies) {
    replies.On(ReceiveGuideStep);
    replies.On(HandleFinishedGUIDTask);
    // These three replies change a single bit in a set the record already holds. The reply for all
    // task states, below, replaces the set as a whole and has an event of its own.
    replies.Flag<LC_Cmd_ChangeRoleTaskStates>(&RoleMe::GetTaskStates);
    replies.Flag<LC_Cmd_ChangeRoleAchievementStates>(&RoleMe::GetAchievementStates);
    replies.Flag<LC_Cmd_ChangeRoleActionStates>(&RoleMe::GetActionStates);
    replies.Store(&LC_Cmd_ChangeRoleTotalTaskStates::States, &RoleMe::SetTaskStates, Raise<tagTaskChangeEvent>);
}

void UnlockRate(const LC_Cmd_ChangeRoleRateValue& reply) {
    Me().SetRateValue(reply.RateValue);
    // The record gets the whole set of rates, the event only the index that came with it.
    // RoleTable tests the bits of that set before a player may join a table.
    Raise<tagRoleRateValueChangeEvent>(reply.OpenRateIndex);
}

void AddTableReplies(ReplyTable& replies) {
    replies.On(UnlockRate);
    replies.Store(&LC_Cmd_ChangRoleBuySuperCallTime::time, &RoleMe::SetBuySuperCallTime);
    // Store takes a plain function pointer, which a hook object is not. A lambda without captures
    // converts to one and calls the hook when the reply arrives.
    replies.Store(&LC_Cmd_ChangRoleGoldTableDayTime::time, &RoleMe::SetGoldFishTime,
                  [] { RoleInfo::VipTableTimeChanged(); });
    replies.Store(&LC_Cmd_BigMatchChalleng::Count, &RoleMe::SetBigMatchSurplusFreeCount);
    replies.Publish(&LC_Cmd_ChangeBigMatchWeekIntegral::Integral, &RoleMe::SetBigMatchWeekIntegral,
                    RoleInfo::BigMatchWeekIntegralChanged);
    replies.Publish(&LC_Cmd_ChangeBigMatchToDayIntegral::Integral, &RoleMe::SetBigMatchToDayIntegral,
                    RoleInfo::BigMatchToDayIntegralChanged);
    replies.Publish(&LC_Cmd_BigMatchChangeBulletCount::BulletCount, &RoleMe::SetBigMatchBulletCount,
                    RoleInfo::BigMatchBulletCountChanged);
}

void StopLuckyWheel(const LC_Cmd_HallLucky& reply) {
    CloseWaitBox();
    RoleInfo::LuckyWheelStopped(reply.Relust);
}

void ReceiveLuckyRecords(const LC_Cmd_LoadLuckyDailRecord& reply) {
    // An empty list is not passed on, so listeners are not called and keep what they have.
    if (!reply.Array.empty())
        RoleInfo::LuckyRecordsReceived(reply.Array);
}

// The order of these calls matters only if two replies share a command type, as the first one
// registered wins. No handler refers to the table itself, so it can be moved out on return.
ReplyTable MakeReplyTable() {
    ReplyTable replies;
    AddProfileReplies(replies);
    AddBalanceReplies(replies);
    AddPaymentReplies(replies);
    AddDailyReplies(replies);
    AddGoalReplies(replies);
    AddTableReplies(replies);
    replies.On(StopLuckyWheel);
    replies.On(ReceiveLuckyRecords);
    return replies;
}

}  // namespace

void ApplyRoleReply(const NetCmdBase& reply) {
    // Built once, when the first reply arrives, and kept until the program ends. Building it this
    // late avoids depending on the order in which static objects of different source files are
    // initialised.
    static const ReplyTable replies = MakeReplyTable();
    replies.Apply(reply);
}
