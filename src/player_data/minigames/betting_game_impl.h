// The betting games' mechanism, instantiated once for each game (role_car.cpp, role_dial.cpp).
#pragma once

#include <utility>

#include "base/format.h"
#include "config/tables/mini_games.h"
#include "net/protocol/make_command.h"
#include "player/events/betting_events.h"
#include "player/managers/requests.h"
#include "player/roles/role_me.h"
#include "player_data/minigames/betting_game.h"

namespace betting {

// Who has not yet played a whole game since joining has nothing to repeat.
template <size_t Count>
u64 Sum(const std::array<u32, Count>& values) {
    // The sum is 64 bits wide so that it cannot wrap: 3,000,000,000 and 2,000,000,000 give
    // 5,000,000,000 here, but would give 705,032,704 in a u32.
    u64 sum = 0;
    for (u32 value : values)
        sum += value;
    return sum;
}

// An empty seat or banker place has user ID 0. Without the first test, an ID of 0 would match
// every vacant place.
inline bool IsPlayer(const BettingRoleInfo& card, u32 userId) {
    return card.dwUserID != 0 && card.dwUserID == userId;
}

}  // namespace betting

template <class Rules>
const BankerGameConfig& BettingGame<Rules>::Config() {
    return Rules::Config();
}

// The limit tests use this wide total and not GetRoleAddAllGlobelSum, whose u32 can wrap and make
// a large stake look small.
template <class Rules>
u64 BettingGame<Rules>::OwnTotal() const {
    return betting::Sum(TableGlobelSum);
}

// False while the table has no banker, because IsPlayer rejects a card with user ID 0.
template <class Rules>
bool BettingGame<Rules>::IsMeBanker() const {
    return betting::IsPlayer(TableBankerUserInfo.UserInfo, Me().GetUserID());
}

// Searches the local copy of the seats, so the answer is as fresh as the last seat message that
// was handled.
template <class Rules>
bool BettingGame<Rules>::IsMeInVipSeat() const {
    for (const BettingRoleInfo& seat : TableVipSeatInfo.List) {
        if (betting::IsPlayer(seat, Me().GetUserID()))
            return true;
    }
    return false;
}

template <class Rules>
u32 BettingGame<Rules>::GetRoleAddAllGlobelSum() const {
    u32 sum = 0;
    for (u32 bet : TableGlobelSum)
        sum += bet;
    return sum;
}

template <class Rules>
bool BettingGame<Rules>::IsCanAddGlobel(u32 AddGlobel, u8 Index) const {
    // With no banker there is no gold to measure the payout against, so the bet passes this test
    // whatever its size.
    if (TableBankerUserInfo.IsEmpty())
        return true;
    // Wider than the totals, so that a total near the top cannot wrap into a payout that looks small.
    unsigned __int128 largest = 0;
    // The banker must cover the largest single payout, not the sum of them all. With stakes of 100
    // and 300 at rates 10 and 2 the payouts are 1000 and 600; a further 50 on the first area makes
    // its payout 1500, so a banker with 1400 fails and one with 1500 passes. An Index outside the
    // table adds to no stake, so callers must test it first.
    for (size_t i = 0; i < Areas; ++i) {
        unsigned __int128 stake = TableUpdateInfo.GlobelNum[i];
        if (i == Index)
            stake += AddGlobel;
        largest = std::max(largest, stake * Rules::Rate(AreaData, i));
    }
    return TableBankerUserInfo.UserInfo.GlobelSum >= largest;
}

template <class Rules>
bool BettingGame<Rules>::OnJoinRoom() {
    const BankerGameConfig& config = Config();
    if (Me().GetGlobel() < config.JoinGlobelSum)
        return Refuse(Rules::Codes.JoinNoGold, {Format("{0}", config.JoinGlobelSum)});
    // The wait box stays up until the reply arrives; OnHandleRoleJoinTable closes it for success
    // and failure alike.
    return SendRequest(typename Rules::JoinRequest{}, WaitBox{"ohtertext92", "ohtertext93", 10});
}

template <class Rules>
void BettingGame<Rules>::LeaveTable() {
    TableUpdateInfo = {};
    AreaData = {};
    TableBankerUserInfo = {};
    TableWriteBankerList = {};
    TableVipSeatInfo = {};
    TableGameLog = {};
    IsInBankerList = false;
    // The own bets and the repeat bet go with the table, so that nothing staked here counts toward
    // a later bet limit or can be repeated elsewhere.
    TableGlobelSum.fill(0);
    LogTableGlobelSum.fill(0);
    SendRequest(typename Rules::LeaveRequest{});
}

// The tests run in order and the first to fail decides what the player is told. Passing them books
// nothing: the totals and own bets change in OnHandleAddGlobel, once the server has accepted the
// bet.
template <class Rules>
bool BettingGame<Rules>::OnAddGlobel(u32 AddGlobel, u8 Index) {
    const BankerGameConfig& config = Config();
    if (TableStates != Rules::Open)
        return Refuse(Rules::Codes.BetClosed);
    if (AddGlobel == 0)
        return Refuse(Rules::Codes.BetNothing);
    if (Me().GetGlobel() < AddGlobel)
        return Refuse(Rules::Codes.BetNoGold);
    // Has to come before IsCanAddGlobel, which would match an index outside the table to no area
    // and leave the bet out of its payouts.
    if (Index >= Areas)
        return Refuse(Rules::Codes.BetBadArea);
    // The limit covers the whole game, not one bet. With 900 already staked and a limit of 1000,
    // another 100 passes and 101 is refused. The addition is done in 64 bits and cannot wrap.
    if (OwnTotal() + AddGlobel > config.MaxAddGlobel)
        return Refuse(Rules::Codes.BetOverLimit, {Format("{0}", config.MaxAddGlobel)});
    if (IsMeBanker())
        return Refuse(Rules::Codes.BetByBanker);
    if (!IsCanAddGlobel(AddGlobel, Index))
        return Refuse(Rules::Codes.BetBankerCannotPay);
    return SendRequest(MakeCommand<typename Rules::BetRequest>(Index, AddGlobel));
}

template <class Rules>
bool BettingGame<Rules>::OnAddGlobelByLog() {
    const BankerGameConfig& config = Config();
    if (TableStates != Rules::Open)
        return Refuse(Rules::Codes.BetClosed);
    // The branch is compiled only for rules that ask for it, so a game that does not need the card
    // need not define HasMonthCard or RepeatWithoutMonthCard.
    if constexpr (Rules::RepeatNeedsMonthCard) {
        if (!Rules::HasMonthCard())
            return Refuse(Rules::RepeatWithoutMonthCard);
    }
    // Zero covers several cases: no game has ended since joining, the player staked nothing in the
    // last one, or the repeat has already been accepted in this game.
    const u64 repeated = betting::Sum(LogTableGlobelSum);
    if (repeated == 0)
        return Refuse(Rules::Codes.BetNothing);
    // Bets placed by hand in this game count too: 300 staked now and 800 to repeat exceed a limit
    // of 1000.
    if (OwnTotal() + repeated > config.MaxAddGlobel)
        return Refuse(Rules::Codes.BetOverLimit, {Format("{0}", config.MaxAddGlobel)});
    // cmp_less compares the values even if the types differ in signedness, where a plain
    // comparison could turn a negative amount into a huge one.
    if (std::cmp_less(Me().GetGlobel(), repeated))
        return Refuse(Rules::Codes.BetNoGold);
    if (IsMeBanker())
        return Refuse(Rules::Codes.BetByBanker);
    // Testing the areas one at a time gives the same answer as adding all the bets at once. A bet
    // raises the payout of its own area alone, and IsCanAddGlobel looks at the largest payout
    // rather than their sum.
    for (size_t i = 0; i < Areas; ++i) {
        if (!IsCanAddGlobel(LogTableGlobelSum[i], static_cast<u8>(i)))
            return Refuse(Rules::Codes.BetBankerCannotPay);
    }
    // Sends the amounts themselves, so the server is told exactly which bets to place.
    return SendRequest(MakeCommand<typename Rules::BetByLogRequest>(LogTableGlobelSum));
}

// Serves both the player's request and the server's notice that the queue has changed; that notice
// is answered by asking for the list again. The answer goes to OnHandleGetWritebankerList.
template <class Rules>
void BettingGame<Rules>::OnGetWriteBankerList() {
    SendRequest(typename Rules::BankerListRequest{});
}

template <class Rules>
bool BettingGame<Rules>::OnRoleJoinWriteBankerList() {
    const BankerGameConfig& config = Config();
    if (Me().GetGlobel() < config.JoinBankerGlobelSum)
        return Refuse(Rules::Codes.QueueNoGold, {Format("{0}", config.JoinBankerGlobelSum)});
    // MySeatIndex is the one mark of being queued. The table join and the list, queue-join and
    // queue-leave replies keep it up to date.
    if (TableWriteBankerList.MySeatIndex != NotInBankerQueue)
        return Refuse(Rules::Codes.QueueAlready);
    return SendRequest(typename Rules::JoinBankerListRequest{});
}

template <class Rules>
bool BettingGame<Rules>::OnRoleGetWriteBankerFirstSeat() {
    const BankerGameConfig& config = Config();
    if (Me().GetGlobel() < config.GetNextBankerNeedGlobel)
        return Refuse(Rules::Codes.FirstSeatNoGold, {Format("{0}", config.GetNextBankerNeedGlobel)});
    if (TableWriteBankerList.MySeatIndex == NotInBankerQueue)
        return Refuse(Rules::Codes.FirstSeatNotQueued);
    // Looks at the card in the first place instead of MySeatIndex, so the answer depends on the
    // last list received. A vacant first place never matches.
    if (betting::IsPlayer(TableWriteBankerList.List[0], Me().GetUserID()))
        return Refuse(Rules::Codes.FirstSeatAlready);
    return SendRequest(typename Rules::FirstSeatRequest{});
}

template <class Rules>
bool BettingGame<Rules>::OnRoleLeaveWriteBankerList() {
    if (TableWriteBankerList.MySeatIndex == NotInBankerQueue)
        return Refuse(Rules::Codes.LeaveQueueNotQueued);
    return SendRequest(typename Rules::LeaveBankerListRequest{});
}

template <class Rules>
bool BettingGame<Rules>::OnRoleCanelBanker() {
    if (!IsMeBanker())
        return Refuse(Rules::Codes.StepDownNotBanker);
    return SendRequest(typename Rules::StepDownRequest{});
}

template <class Rules>
bool BettingGame<Rules>::OnRoleJoinVipSeat(u8 VipSeatID) {
    if (VipSeatID >= VipSeatCount)
        return Refuse(Rules::Codes.VipBadSeat);
    if (Me().GetVipLevel() == 0)
        return Refuse(Rules::Codes.VipNoVip);
    // A player is either banker or VIP guest as far as these requests go, and the next test allows
    // one VIP seat at a time. Whether somebody else holds the wanted seat is not tested here; the
    // server's reply decides that.
    if (IsMeBanker())
        return Refuse(Rules::Codes.VipIsBanker);
    if (IsMeInVipSeat())
        return Refuse(Rules::Codes.VipAlready);
    return SendRequest(MakeCommand<typename Rules::JoinVipRequest>(VipSeatID));
}

template <class Rules>
bool BettingGame<Rules>::OnRoleLeaveVipSeat() {
    if (!IsMeInVipSeat())
        return Refuse(Rules::Codes.LeaveVipNotSeated);
    typename Rules::LeaveVipRequest request;
    // The command type is taken from the rules and must be set before sending, since the request
    // goes out under that type.
    request.SetCmdType(Rules::LeaveVipSentAs);
    return SendRequest(request);
}

template <class Rules>
void BettingGame<Rules>::OnGetNormalInfo(u32 Page) {
    SendRequest(MakeCommand<typename Rules::SeatPageRequest>(Page));
}

template <class Rules>
void BettingGame<Rules>::OnHandleRoleJoinTable(const typename Rules::JoinReply& reply) {
    // Comes before the result is looked at, so that a failed join does not leave the player behind
    // the wait box.
    CloseWaitBox();
    // A failed join returns before any field is written and raises no event.
    if (!reply.Result) {
        Report(Rules::Codes.JoinFailed);
        return;
    }
    TableStates = static_cast<States>(reply.TableStates);
    TableUpdateInfo.SetInfo(reply.TableBetAreaGlobel);
    if constexpr (Rules::HasLayout)
        AreaData.SetInfo(reply.TableAreaData, reply.TableAreaDataRate);
    TableBankerUserInfo.SetInfo(reply.TableBankerInfo, reply.TableBankerUseGameSum);
    // The join reply brings the queue but no place of the player's own, so the player starts as
    // not queued.
    TableWriteBankerList.SetInfo(NotInBankerQueue, reply.TableWriteBankerList);
    TableVipSeatInfo.SetInfo(reply.VipSeatList);
    TableGlobelSum.fill(0);
    // With both arrays empty, the repeat bet is refused until a game in which the player has
    // staked something ends at this table.
    LogTableGlobelSum.fill(0);
    IsInBankerList = false;
    TableResult = reply.TableResultIndex;
    TableGameLog.GameLog = reply.TableResultLog;
    TableGameLog.GameSum = reply.TableGameSum;
    Report(Rules::Codes.JoinSucess);
    // Every field is set by now, so a listener that reads the getters finds the new table. The two
    // branches exist because the event of a game with a layout takes AreaData as an extra
    // argument.
    if constexpr (Rules::HasLayout)
        Raise<typename Rules::JoinEvent>(reply.TableStatesUpdateSec, TableStates, TableUpdateInfo, AreaData,
                                         TableBankerUserInfo, TableWriteBankerList, TableVipSeatInfo, TableGameLog,
                                         TableResult);
    else
        Raise<typename Rules::JoinEvent>(reply.TableStatesUpdateSec, TableStates, TableUpdateInfo, TableBankerUserInfo,
                                         TableWriteBankerList, TableVipSeatInfo, TableGameLog, TableResult);
}

// Ends both kinds of bet reply. Callers book an accepted bet first, so that the event carries the
// new totals. On failure the reason is worked out here from the table: without a banker it must be
// the limit, with one it is told as the banker being unable to pay.
template <class Rules>
void BettingGame<Rules>::ReportBet(bool result) {
    if (result)
        Report(Rules::Codes.BetSucess);
    else
        Report(TableBankerUserInfo.IsEmpty() ? Rules::Codes.BetOverLimit : Rules::Codes.BetBankerCannotPay);
    if constexpr (Rules::HasLayout)
        Raise<typename Rules::BetEvent>(TableStates, TableUpdateInfo, AreaData, result,
                                        std::span<const u32>(TableGlobelSum));
    else
        Raise<typename Rules::BetEvent>(TableStates, TableUpdateInfo, result);
}

template <class Rules>
void BettingGame<Rules>::OnHandleAddGlobel(const typename Rules::BetReply& reply) {
    // An area off the table books nothing; the outcome is told all the same.
    if (reply.Result && reply.Index < Areas) {
        // The same amount goes into the table's total and the player's share of it. With 500 on
        // the area, 100 of it the player's, an accepted 50 makes them 550 and 150.
        TableUpdateInfo.GlobelNum[reply.Index] += reply.AddGlobel;
        TableGlobelSum[reply.Index] += reply.AddGlobel;
    }
    ReportBet(reply.Result);
}

template <class Rules>
void BettingGame<Rules>::OnHandleRoleBetGlobelByLog(const typename Rules::BetByLogReply& reply) {
    if (reply.Result) {
        // Books the amounts that the server confirms, not those that were sent. Clearing the
        // record makes a second repeat in the same game fail as an empty bet; the end of the game
        // fills it again from the own bets.
        for (size_t i = 0; i < Areas; ++i) {
            TableGlobelSum[i] += reply.betGlobel[i];
            TableUpdateInfo.GlobelNum[i] += reply.betGlobel[i];
            LogTableGlobelSum[i] = 0;
        }
    }
    ReportBet(reply.Result);
}

template <class Rules>
void BettingGame<Rules>::OnHandleGetWritebankerList(const typename Rules::BankerListReply& reply) {
    // Replaces the player's place and the cards together, so the two agree after this reply.
    TableWriteBankerList.SetInfo(reply.dwMySeatIndex, reply.TableWriteBankerList);
    Raise<typename Rules::QueueEvent>(TableWriteBankerList);
}

template <class Rules>
void BettingGame<Rules>::OnHandleBankerUserChange(const typename Rules::BankerChange& reply) {
    // The count of games starts from the server's figure for this banker; OnHandleTableJoinBegin
    // then adds one for each game that begins.
    TableBankerUserInfo.SetInfo(reply.BankerUserInfo, reply.GameSum);
    Raise<typename Rules::BankerEvent>(TableBankerUserInfo);
}

template <class Rules>
void BettingGame<Rules>::OnHandleTableJoinBegin(const typename Rules::GameBegins& reply) {
    TableStates = Rules::Open;
    TableUpdateInfo = {};
    // LogTableGlobelSum is left alone on purpose: it holds the last game's bets, which can be
    // repeated from now on.
    TableGlobelSum.fill(0);
    ++TableBankerUserInfo.GameSum;
    // The event has a place for seats whose gold has changed, and at the start of a game there are
    // none, so one empty set serves every call. The result passed is empty too, while TableResult
    // keeps that of the last game.
    static const VipSeats noneUpdated;
    if constexpr (Rules::HasLayout) {
        AreaData.SetInfo(reply.TableAreaData, reply.TableAreaDataRate);
        Raise<typename Rules::StatesEvent>(TableStates, TableUpdateInfo, AreaData, noneUpdated, TableVipSeatInfo,
                                           TableWriteBankerList, TableBankerUserInfo, TableGameLog, Result{});
    } else {
        // The car's rates come with the record, but the client does not use them.
        Raise<typename Rules::StatesEvent>(TableStates, TableUpdateInfo, noneUpdated, TableVipSeatInfo,
                                           TableWriteBankerList, TableBankerUserInfo, TableGameLog, Result{});
    }
}

template <class Rules>
void BettingGame<Rules>::OnHandleUpdateTable(const typename Rules::TableUpdate& reply) {
    TableStates = Rules::Open;
    // Replaces the table's totals outright, which brings in the other players' bets. The player's
    // own bets are not touched.
    TableUpdateInfo.SetInfo(reply.TableBetAreaGlobel);
    Raise<typename Rules::UpdateEvent>(TableStates, TableUpdateInfo);
}

template <class Rules>
void BettingGame<Rules>::OnHandleTableJoinEnd(const typename Rules::GameEnds& reply) {
    TableResult = reply.TableResultIndex;
    TableUpdateInfo.SetInfo(reply.TableBetAreaGlobel);
    // From here until a game begins or a table update arrives, both kinds of bet are refused as
    // closed.
    TableStates = Rules::Closed;
    // The copy must come before the clearing, or the repeat bet would have nothing to send. Own
    // bets of 100, 0 and 50 become the repeat record for the next game; a game without bets leaves
    // an empty one.
    LogTableGlobelSum = TableGlobelSum;
    TableGlobelSum.fill(0);
    // The new gold is taken only if the record names the banker held here, so a figure for
    // somebody else cannot land on this card.
    if (betting::IsPlayer(TableBankerUserInfo.UserInfo, reply.BankerUserGlobelInfo.dwUserID))
        TableBankerUserInfo.UserInfo.GlobelSum = reply.BankerUserGlobelInfo.dwGlobelSum;
    // Record i is matched with place i alone, and by user ID. If the queue has moved since the
    // record was made, the entry is skipped rather than written to the wrong card. The second
    // bound covers a record shorter than the queue.
    for (size_t i = 0; i < BankerQueuePlaces && i < reply.BankerListGlobelInfo.size(); ++i) {
        BettingRoleInfo& card = TableWriteBankerList.List[i];
        if (betting::IsPlayer(card, reply.BankerListGlobelInfo[i].dwUserID))
            card.GlobelSum = reply.BankerListGlobelInfo[i].dwGlobelSum;
    }
    // Collects just the seats whose gold the record has set; the others stay empty. The event
    // receives this next to the full seats, so a listener can tell which ones have changed.
    VipSeats updated;
    for (size_t i = 0; i < VipSeatCount && i < reply.VipGlobelInfo.size(); ++i) {
        BettingRoleInfo& card = TableVipSeatInfo.List[i];
        if (betting::IsPlayer(card, reply.VipGlobelInfo[i].dwUserID)) {
            card.GlobelSum = reply.VipGlobelInfo[i].dwGlobelSum;
            updated.List[i] = card;
        }
    }
    // The player's winnings come with the record too; the gold update tells them.
    TableGameLog.GameLog = reply.TableResultLog;
    TableGameLog.GameSum = reply.TableGameSum;
    if constexpr (Rules::HasLayout) {
        Rules::WriteResultLine(AreaData, TableResult);
        Raise<typename Rules::StatesEvent>(TableStates, TableUpdateInfo, AreaData, updated, TableVipSeatInfo,
                                           TableWriteBankerList, TableBankerUserInfo, TableGameLog, TableResult);
    } else {
        Raise<typename Rules::StatesEvent>(TableStates, TableUpdateInfo, updated, TableVipSeatInfo,
                                           TableWriteBankerList, TableBankerUserInfo, TableGameLog, TableResult);
    }
}

template <class Rules>
void BettingGame<Rules>::OnHandleJoinWriteBankerList(const typename Rules::JoinBankerListReply& reply) {
    if (!reply.Result) {
        Report(Rules::Codes.QueueFailed);
        return;
    }
    // Sets the place and leaves the cards as they were, so the player's own card appears once a
    // list reply brings it.
    TableWriteBankerList.MySeatIndex = reply.SeatIndex;
    Report(Rules::Codes.QueueSucess);
    Raise<typename Rules::QueueEvent>(TableWriteBankerList);
}

template <class Rules>
void BettingGame<Rules>::OnHandleRoleLeaveWriteBankerList(const typename Rules::LeaveBankerListReply& reply) {
    if (!reply.Result) {
        Report(Rules::Codes.LeaveQueueFailed);
        return;
    }
    // Enough to make the player count as not queued; the cards remain until the next list reply.
    TableWriteBankerList.MySeatIndex = NotInBankerQueue;
    Report(Rules::Codes.LeaveQueueSucess);
    Raise<typename Rules::QueueEvent>(TableWriteBankerList);
}

template <class Rules>
bool BettingGame<Rules>::OnHandleBankerUserGlobelChange(const typename Rules::BankerGoldChange& reply) {
    // A figure for anybody but the present banker is not taken, and HandleCmd passes this false on
    // to its caller.
    if (reply.dwBankerUserID != TableBankerUserInfo.UserInfo.dwUserID)
        return false;
    TableBankerUserInfo.UserInfo.GlobelSum = reply.dwBankerGlobelSum;
    Raise<typename Rules::BankerEvent>(TableBankerUserInfo);
    return true;
}

template <class Rules>
void BettingGame<Rules>::OnHandleRoleJoinVipSeat(const typename Rules::JoinVipReply& reply) {
    if (reply.Result) {
        // A seat off the table is not taken; the outcome is told all the same.
        if (reply.VipSeatIndex < VipSeatCount)
            TableVipSeatInfo.List[reply.VipSeatIndex] = reply.DestUserInfo;
        Report(Rules::Codes.VipSucess);
    } else {
        Report(Rules::Codes.VipFailed);
    }
    // Raised for a refusal as well, with the result false and the seats unchanged.
    Raise<typename Rules::VipEvent>(reply.Result, TableVipSeatInfo);
}

template <class Rules>
void BettingGame<Rules>::OnHandleRoleLeaveVipSeat(const typename Rules::LeaveVipReply& reply) {
    // The reply may name any player. The seat is found by user ID and emptied, and the event goes
    // out for whoever left, but the message is shown just for the player's own departure. If
    // nobody here has that ID, nothing happens.
    for (BettingRoleInfo& seat : TableVipSeatInfo.List) {
        if (!betting::IsPlayer(seat, reply.dwDestUserID))
            continue;
        seat = {};
        if (reply.dwDestUserID == Me().GetUserID())
            Report(Rules::Codes.LeaveVipSucess);
        Raise<typename Rules::VipEvent>(true, TableVipSeatInfo);
        return;
    }
}

template <class Rules>
void BettingGame<Rules>::OnHandleVipGetGlobel(const typename Rules::VipSeatBet& reply) {
    // A seat off the table, or one that nobody holds, has no gold to take the bet from.
    if (reply.VipSeat >= VipSeatCount || TableVipSeatInfo.List[reply.VipSeat].dwUserID == 0)
        return;
    BettingRoleInfo& seat = TableVipSeatInfo.List[reply.VipSeat];
    // Takes the stake off the gold shown for the seat: 1000 less a bet of 200 leaves 800, and the
    // event carries both the 200 and the 800. The area totals are not changed here. A gold change
    // or the end of the game later sets the amount outright.
    seat.GlobelSum -= reply.GlobelSum;
    typename Rules::VipBetEvent{{{}, reply.VipSeat, reply.Index, reply.GlobelSum, seat.GlobelSum}}.Handle();
}

template <class Rules>
void BettingGame<Rules>::OnHandleVipGlobelChange(const typename Rules::VipGoldChange& reply) {
    for (size_t i = 0; i < VipSeatCount; ++i) {
        BettingRoleInfo& seat = TableVipSeatInfo.List[i];
        // The message names the player and not the seat, so the seat is looked up and its index
        // added to the event. The gold is a new total, not a difference.
        if (betting::IsPlayer(seat, reply.VipUserID)) {
            seat.GlobelSum = reply.VipGlobelSum;
            typename Rules::VipGoldEvent{{{}, reply.VipUserID, static_cast<u8>(i), reply.VipGlobelSum}}.Handle();
            return;
        }
    }
}

template <class Rules>
void BettingGame<Rules>::OnHandleRoleGetWriteBankerFirstSeat(const typename Rules::FirstSeatReply& reply) {
    // The queue is not reordered here; the new order comes with the next list reply.
    Report(reply.Result ? Rules::Codes.FirstSeatSucess : Rules::Codes.FirstSeatFailed);
}

template <class Rules>
void BettingGame<Rules>::OnHandleRoleCanelBanker(const typename Rules::StepDownReply& reply) {
    // The banker's card is untouched, so IsMeBanker stays true until OnHandleBankerUserChange
    // replaces it.
    Report(reply.Result ? Rules::Codes.StepDownSucess : Rules::Codes.StepDownFailed);
}

template <class Rules>
void BettingGame<Rules>::OnHandleRoleBeLeaveVipSeat(const typename Rules::VipSeatLost& reply) {
    typename Rules::VipLostEvent{{{}, reply.DestRoleInfo}}.Handle();
}

template <class Rules>
void BettingGame<Rules>::OnHandleGetNormalSeatInfo(const typename Rules::SeatPageReply& reply) {
    typename Rules::SeatPageEvent{{{}, reply.Page, reply.TotalRoleSum, reply.Array}}.Handle();
}

// Tries the reply types in turn and runs the one handler that fits. Messages whose contents are
// not needed, such as the queue change and the update stop, are tested for type alone. The
// banker's gold change is the sole branch that decides the return value itself; the others fall
// through to true.
template <class Rules>
bool BettingGame<Rules>::HandleCmd(const NetCmdBase& command) {
    if (const auto* reply = command.TryAs<typename Rules::JoinReply>())
        OnHandleRoleJoinTable(*reply);
    else if (const auto* reply = command.TryAs<typename Rules::BetReply>())
        OnHandleAddGlobel(*reply);
    else if (const auto* reply = command.TryAs<typename Rules::BankerListReply>())
        OnHandleGetWritebankerList(*reply);
    else if (command.TryAs<typename Rules::BankerListChange>())
        OnHandleWriteBankerListChange();
    else if (const auto* reply = command.TryAs<typename Rules::BankerChange>())
        OnHandleBankerUserChange(*reply);
    else if (const auto* reply = command.TryAs<typename Rules::GameBegins>())
        OnHandleTableJoinBegin(*reply);
    else if (const auto* reply = command.TryAs<typename Rules::TableUpdate>())
        OnHandleUpdateTable(*reply);
    else if (const auto* reply = command.TryAs<typename Rules::GameEnds>())
        OnHandleTableJoinEnd(*reply);
    else if (const auto* reply = command.TryAs<typename Rules::JoinBankerListReply>())
        OnHandleJoinWriteBankerList(*reply);
    else if (const auto* reply = command.TryAs<typename Rules::FirstSeatReply>())
        OnHandleRoleGetWriteBankerFirstSeat(*reply);
    else if (const auto* reply = command.TryAs<typename Rules::LeaveBankerListReply>())
        OnHandleRoleLeaveWriteBankerList(*reply);
    else if (const auto* reply = command.TryAs<typename Rules::StepDownReply>())
        OnHandleRoleCanelBanker(*reply);
    else if (const auto* reply = command.TryAs<typename Rules::BankerGoldChange>())
        return OnHandleBankerUserGlobelChange(*reply);
    else if (command.TryAs<typename Rules::QueueGoldMessage>())
        OnHandleWriteBankerUserGlobelMsg();
    else if (const auto* reply = command.TryAs<typename Rules::JoinVipReply>())
        OnHandleRoleJoinVipSeat(*reply);
    else if (const auto* reply = command.TryAs<typename Rules::LeaveVipReply>())
        OnHandleRoleLeaveVipSeat(*reply);
    else if (const auto* reply = command.TryAs<typename Rules::VipSeatLost>())
        OnHandleRoleBeLeaveVipSeat(*reply);
    else if (const auto* reply = command.TryAs<typename Rules::SeatPageReply>())
        OnHandleGetNormalSeatInfo(*reply);
    else if (const auto* reply = command.TryAs<typename Rules::VipSeatBet>())
        OnHandleVipGetGlobel(*reply);
    else if (command.TryAs<typename Rules::StopUpdate>())
        OnHandleTableStopUpdate();
    else if (const auto* reply = command.TryAs<typename Rules::VipGoldChange>())
        OnHandleVipGlobelChange(*reply);
    else if (const auto* reply = command.TryAs<typename Rules::BetByLogReply>())
        OnHandleRoleBetGlobelByLog(*reply);
    return true;
}
