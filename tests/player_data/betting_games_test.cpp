// The car and wheel betting games: what each request tests before it is sent, and what each reply does to the table.
// Both games are one mechanism, so most cases run on the car, and the wheel's own differences on the wheel.
#include <gmock/gmock.h>

#include "config/fish_config.h"
#include "core/runtime_info.h"
#include "net/net_services.h"
#include "net/protocol/make_command.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player_data/minigames/role_car.h"
#include "player_data/minigames/role_dial.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stepped_engine.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr u32 MyId = 7;
constexpr u32 OtherId = 8;
constexpr u32 JoinGold = 1000;
// The limit covers a player's bets on all areas together, not each area by itself.
constexpr u32 MaxBets = 5000;

// Takes what the client sends instead of a server.
class RecordingClient final : public INetClient {
public:
    // Holds a reference to the fixture's vector, so the fixture has to outlive the client; its
    // destructor disconnects while the vector still exists.
    RecordingClient(INetHandler& handler, std::vector<SendCmdPack>& sent) : INetClient(handler), m_Sent(sent) {}
    bool Connect(const std::string&, int, u32, u16, bool) override { return true; }
    bool IsConnected() const override { return true; }
    bool Close() override { return false; }
    void Update() override {}
    // Nothing here produces a reply. A test reads the pack from the vector and plays the server by
    // passing replies to HandleCmd.
    void Send(SendCmdPack pack) override { m_Sent.push_back(std::move(pack)); }

private:
    std::vector<SendCmdPack>& m_Sent;
};

// Fills in just the id and the gold. A BettingRoleInfo left at its defaults stands for an empty
// seat, with user id 0.
BettingRoleInfo Card(u32 userId, u32 gold) {
    BettingRoleInfo card;
    card.dwUserID = userId;
    card.GlobelSum = gold;
    return card;
}

class BettingTest : public testing::Test {
protected:
    // The configuration, the player's own role, the event hook and the connection are
    // process-wide, so they are set here for each test. What a test changes in them, such as the
    // bet limit, is put back by the next construction.
    BettingTest() {
        RuntimeInfo::GlobalInit();
        // The casts give both pointers one type; without them the braced list would hold two
        // different pointer types and the loop would not compile.
        for (BankerGameConfig* game : {static_cast<BankerGameConfig*>(&Games().carConfig),
                                       static_cast<BankerGameConfig*>(&Games().dialConfig)}) {
            game->JoinGlobelSum = JoinGold;
            game->MaxAddGlobel = MaxBets;
            game->JoinBankerGlobelSum = 20000;
            game->GetNextBankerNeedGlobel = 30000;
        }
        Games().dialConfig.DialAreaData = {0, 1, 2, 3};
        FishConfig::Instance().m_VipConfig.MaxVipLevel = 5;
        tagRoleInfo me;
        me.dwUserID = MyId;
        me.dwGlobeNum = 100000;
        me.VipLevel = 1;
        Me().SetRoleInfo(me);
        // Splits what the games raise: outcomes go to codes, other events to events. The
        // parameters are replaced by each outcome, so they belong to the latest one, while codes
        // and events pile up until Forget.
        tagMsgEventBase::Raised = [this](const tagMsgEventBase& event) {
            if (const auto* outcome = event.TryAs<tagUserOperationEvent>()) {
                codes.push_back(outcome->pCode);
                parameters = outcome->StringParam;
            } else {
                events.push_back(event.GetMsgEventType());
            }
        };
        // Has to be set before Connect, which obtains its client from this factory.
        NetServices::Instance().ClientFactory = [this](bool, INetHandler& handler) {
            return std::make_shared<RecordingClient>(handler, sent);
        };
        NetServices::Instance().Connect(true, "127.0.0.1", 1);
    }

    // The event hook captures this fixture, so it must be cleared before the fixture is gone. The
    // members are destroyed after this body, so they are still valid while Disconnect runs.
    ~BettingTest() override {
        NetServices::Instance().Disconnect();
        tagMsgEventBase::Raised = nullptr;
        Me().SetRoleInfo(std::nullopt);
    }

    static tagMiNiGameConfig& Games() { return FishConfig::Instance().m_MiNiGameConfig; }

    std::vector<NetCmdType> SentTypes() const {
        std::vector<NetCmdType> types;
        for (const SendCmdPack& pack : sent)
            types.push_back(pack.Cmd->GetCmdType());
        return types;
    }

    // Clears the records but not the games, so that a test can compare complete lists for the
    // steps that follow.
    void Forget() {
        codes.clear();
        events.clear();
        parameters.clear();
        sent.clear();
    }

    // Joins a car table whose bets are open, with the banker and VIP seats given.
    void JoinCar(CarTableStates state = CarTableStates::CTS_Begin, BettingRoleInfo banker = {},
                 std::array<BettingRoleInfo, 8> vipSeats = {}) {
        // Skips OnJoinRoom and feeds the server's reply straight in, which lets a test start with
        // any state, banker and seats.
        LC_Cmd_CarRoleJoinTable reply;
        reply.Result = true;
        reply.TableStates = static_cast<u8>(state);
        reply.TableBankerInfo = banker;
        reply.VipSeatList = vipSeats;
        car.HandleCmd(reply);
        Forget();
    }

    // Books a bet as if the server had confirmed it. OnAddGlobel is not involved, so its tests do
    // not limit the amount or the area.
    void CarBetBooked(u8 area, u32 gold) {
        car.HandleCmd(MakeCommand<LC_Cmd_CarRoleBetGlobel>(gold, area, true));
        Forget();
    }

    // The end moves the booked bets to the log of the last game and the begin opens the table
    // again, leaving the repeat bet with something to send.
    void EndCarGame() {
        car.HandleCmd(LC_Cmd_CarTableJoinEnd{});
        car.HandleCmd(LC_Cmd_CarTableJoinBegin{});
        Forget();
    }

    // Declared first, so it is built before the two games and destroyed after them.
    SteppedEngine engine;
    RoleCar car;
    RoleDial dial;
    std::vector<SendCmdPack> sent;
    std::vector<UserOperateMessage> codes;
    std::vector<std::string> parameters;
    std::vector<MsgEventType> events;
};

TEST_F(BettingTest, JoiningNeedsTheConfiguredGoldAndWaitsForTheReply) {
    // One below the threshold is refused and names the amount needed; exactly 1000 passes, so the
    // bound is inclusive.
    Me().SetGlobel(JoinGold - 1);
    EXPECT_FALSE(car.OnJoinRoom());
    EXPECT_THAT(codes, ElementsAre(UOM_Car_JoinRoom_Failed_1));
    EXPECT_THAT(parameters, ElementsAre("1000"));
    EXPECT_THAT(sent, IsEmpty());

    Me().SetGlobel(JoinGold);
    EXPECT_TRUE(car.OnJoinRoom());
    EXPECT_THAT(SentTypes(), ElementsAre(CMD_CL_CarRoleJoinTable));

    Forget();
    // A reply left at its defaults has a false Result, which makes it the refusal.
    car.HandleCmd(LC_Cmd_CarRoleJoinTable{});
    EXPECT_THAT(codes, ElementsAre(UOM_Car_JoinRoom_Failed_2));
    EXPECT_THAT(events, IsEmpty());
}

struct BetCase {
    const char* name;
    CarTableStates state;
    bool meBanker;
    u32 alreadyBet;  // On area 0, before this bet.
    u32 amount;
    u8 area;
    // Empty means that the bet is expected to be sent.
    std::optional<UserOperateMessage> refusal;
};

TEST_F(BettingTest, ABetIsTestedInOrderBeforeItIsSent) {
    // Each refused case but the last also breaks a rule tested later, so its code proves the
    // order. The first is closed, empty, off the table and by the banker, yet reports the closed
    // table. For the limit of 5000, 4000 + 1001 is over, while 4000 + 1000 is allowed and gets as
    // far as the banker's test. Area 7 is the last of eight.
    const BetCase cases[] = {
        {"closed before anything else", CarTableStates::CTS_End, true, 0, 0, 9, UOM_Car_AddGlobel_Failed_7},
        {"nothing", CarTableStates::CTS_Begin, true, 0, 0, 9, UOM_Car_AddGlobel_Failed_8},
        {"more than the player has", CarTableStates::CTS_Begin, true, 0, 100001, 9, UOM_Car_AddGlobel_Failed_9},
        {"no such area", CarTableStates::CTS_Begin, true, 0, 10, 8, UOM_Car_AddGlobel_Failed_1},
        {"over the limit", CarTableStates::CTS_Begin, true, 4000, 1001, 1, UOM_Car_AddGlobel_Failed_3},
        {"by the banker", CarTableStates::CTS_Begin, true, 4000, 1000, 1, UOM_Car_AddGlobel_Failed_6},
        {"up to the limit", CarTableStates::CTS_Begin, false, 4000, 1000, 7, std::nullopt},
    };
    for (const BetCase& bet : cases) {
        SCOPED_TRACE(bet.name);
        // A new game object per case, so that bets booked for one case do not count towards the
        // limit of the next.
        car = RoleCar{};
        // The banker's gold is 2,147,483,648, far above any bet here, so no case fails because the
        // banker cannot cover it.
        JoinCar(CarTableStates::CTS_Begin, bet.meBanker ? Card(MyId, 1u << 31) : Card(OtherId, 1u << 31));
        if (bet.alreadyBet)
            CarBetBooked(0, bet.alreadyBet);
        if (bet.state != CarTableStates::CTS_Begin)
            car.HandleCmd(LC_Cmd_CarTableJoinEnd{});
        Forget();
        EXPECT_EQ(car.OnAddGlobel(bet.amount, bet.area), !bet.refusal);
        if (bet.refusal) {
            EXPECT_THAT(codes, ElementsAre(*bet.refusal));
            EXPECT_THAT(sent, IsEmpty());
        } else {
            ASSERT_THAT(SentTypes(), ElementsAre(CMD_CL_CarRoleBetGlobel));
            const auto& request = sent[0].Cmd->As<CL_Cmd_CarRoleBetGlobel>();
            EXPECT_EQ(request.Index, bet.area);
            EXPECT_EQ(request.AddGlobel, bet.amount);
        }
    }
}

TEST_F(BettingTest, TheLimitIsComparedWithoutWrapping) {
    Games().carConfig.MaxAddGlobel = 0xFFFFFFFF;
    // Enough gold that the limit is what refuses the bet, not the player's balance.
    Me().SetGlobel(i64{1} << 40);
    JoinCar();
    CarBetBooked(0, 0xFFFFFFF0);
    // 0xFFFFFFF0 + 0x20 is 0x100000010. Cut to 32 bits that is 0x10, which would seem to be within
    // the limit.
    EXPECT_FALSE(car.OnAddGlobel(0x20, 1));
    EXPECT_THAT(codes, ElementsAre(UOM_Car_AddGlobel_Failed_3));

    // Bets that wrap in 32 bits when added would pass a limit that they are far over.
    EndCarGame();
    // The log holds 0xFFFFFFF0 from the finished game and this game already has 0x20, so repeating
    // the log meets the same overflow.
    CarBetBooked(1, 0x20);
    EXPECT_FALSE(car.OnAddGlobelByLog());
    EXPECT_THAT(codes, ElementsAre(UOM_Car_AddGlobel_Failed_3));
}

TEST_F(BettingTest, TheRepeatBetSendsTheLastFinishedGameOnce) {
    JoinCar();
    // No game has finished yet, so there is nothing to repeat, and the code is the one for an
    // empty bet.
    EXPECT_FALSE(car.OnAddGlobelByLog());
    EXPECT_THAT(codes, ElementsAre(UOM_Car_AddGlobel_Failed_8));

    CarBetBooked(2, 300);
    CarBetBooked(5, 40);
    car.HandleCmd(LC_Cmd_CarTableJoinEnd{});
    EXPECT_THAT(car.GetLogTableGlobelSum(), ElementsAre(0, 0, 300, 0, 0, 40, 0, 0));
    EXPECT_THAT(car.GetTableGlobelSum(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(car.GetTableStates(), CarTableStates::CTS_End);

    Forget();
    // The log is filled now, but the closed table is tested before it.
    EXPECT_FALSE(car.OnAddGlobelByLog());
    EXPECT_THAT(codes, ElementsAre(UOM_Car_AddGlobel_Failed_7));

    car.HandleCmd(LC_Cmd_CarTableJoinBegin{});
    EXPECT_TRUE(car.OnAddGlobelByLog());
    ASSERT_THAT(SentTypes(), ElementsAre(CMD_CL_CarRoleBetGlobelByLog));
    EXPECT_THAT(sent[0].Cmd->As<CL_Cmd_CarRoleBetGlobelByLog>().betGlobel, ElementsAre(0, 0, 300, 0, 0, 40, 0, 0));

    // The reply carries an amount for each area and books them together: 300 + 40 = 340. After
    // that the same log does not serve for another repeat in this game.
    LC_Cmd_CarRoleBetGlobelByLog booked;
    booked.Result = true;
    booked.betGlobel = {0, 0, 300, 0, 0, 40, 0, 0};
    car.HandleCmd(booked);
    EXPECT_EQ(car.GetRoleAddAllGlobelSum(), 340u);
    EXPECT_EQ(car.GetTableUpdateInfo().GlobelNum[2], 300u);
    Forget();
    EXPECT_FALSE(car.OnAddGlobelByLog());
    EXPECT_THAT(codes, ElementsAre(UOM_Car_AddGlobel_Failed_8));
}

TEST_F(BettingTest, ABetReplyBooksOnlyAnAreaOfTheTable) {
    JoinCar();
    car.HandleCmd(MakeCommand<LC_Cmd_CarRoleBetGlobel>(50u, u8{3}, true));
    // Area 200 is far past the eight areas and must not be used as an index. The success code and
    // the event still follow; the gold alone is left out, so the sum stays at 50.
    car.HandleCmd(MakeCommand<LC_Cmd_CarRoleBetGlobel>(70u, u8{200}, true));
    EXPECT_EQ(car.GetTableUpdateInfo().GlobelNum[3], 50u);
    EXPECT_EQ(car.GetRoleAddAllGlobelSum(), 50u);
    EXPECT_THAT(codes, ElementsAre(UOM_Car_AddGlobel_Sucess, UOM_Car_AddGlobel_Sucess));
    EXPECT_THAT(events, ElementsAre(MET_Car_AddGlobel, MET_Car_AddGlobel));
}

TEST_F(BettingTest, AFailedBetBlamesTheBankerOnlyWhenThereIsOne) {
    JoinCar();
    car.HandleCmd(LC_Cmd_CarRoleBetGlobel{});
    // With a banker seated, a failed single bet and a failed repeat give the same code, and
    // neither books any gold.
    JoinCar(CarTableStates::CTS_Begin, Card(OtherId, 10));
    car.HandleCmd(LC_Cmd_CarRoleBetGlobel{});
    car.HandleCmd(LC_Cmd_CarRoleBetGlobelByLog{});
    EXPECT_THAT(codes, ElementsAre(UOM_Car_AddGlobel_Failed_4, UOM_Car_AddGlobel_Failed_4));
    EXPECT_EQ(car.GetRoleAddAllGlobelSum(), 0u);
}

TEST_F(BettingTest, TheBankerQueueIsTestedAgainstThePlayersPlace) {
    JoinCar();
    EXPECT_FALSE(car.OnRoleLeaveWriteBankerList());
    EXPECT_FALSE(car.OnRoleGetWriteBankerFirstSeat());
    EXPECT_FALSE(car.OnRoleCanelBanker());
    EXPECT_THAT(codes, ElementsAre(UOM_Car_LeaveBankerList_Failed_1, UOM_Car_NextBankerSeat_Failed_1,
                                   UOM_Car_CanelBanker_Failed_1));
    // The gold comes first.
    Forget();
    // One short of the 20,000 for joining and well below the 30,000 for the first place. The
    // player is still outside the queue, yet the first-place request now reports the gold instead
    // of the place.
    Me().SetGlobel(19999);
    EXPECT_FALSE(car.OnRoleGetWriteBankerFirstSeat());
    EXPECT_THAT(parameters, ElementsAre("30000"));
    EXPECT_FALSE(car.OnRoleJoinWriteBankerList());
    EXPECT_THAT(parameters, ElementsAre("20000"));
    EXPECT_THAT(codes, ElementsAre(UOM_Car_NextBankerSeat_Failed_2, UOM_Car_AddBankerList_Failed_1));
    Me().SetGlobel(30000);
    EXPECT_TRUE(car.OnRoleJoinWriteBankerList());

    // The join reply gives the player's place; the queue itself arrives in a separate command,
    // which is fed in next.
    car.HandleCmd(MakeCommand<LC_Cmd_CarRoleJoinBankerList>(true, 0u));
    EXPECT_EQ(car.GetWriteBankerList().MySeatIndex, 0u);
    LC_Cmd_CarGetBankerList queue;
    queue.dwMySeatIndex = 0;
    queue.TableWriteBankerList[0] = Card(MyId, 30000);
    car.HandleCmd(queue);
    Forget();
    // Already queued, the player cannot join again, and already first, cannot move up. Leaving is
    // the one request that goes out.
    EXPECT_FALSE(car.OnRoleJoinWriteBankerList());
    EXPECT_FALSE(car.OnRoleGetWriteBankerFirstSeat());
    EXPECT_TRUE(car.OnRoleLeaveWriteBankerList());
    EXPECT_THAT(codes, ElementsAre(UOM_Car_AddBankerList_Failed_3, UOM_Car_NextBankerSeat_Failed_4));

    car.HandleCmd(MakeCommand<LC_Cmd_CarRoleLeaveBankerList>(true));
    // Place 0 is the front of the queue, so being outside it needs a value of its own.
    EXPECT_EQ(car.GetWriteBankerList().MySeatIndex, NotInBankerQueue);
    EXPECT_THAT(SentTypes(), ElementsAre(CMD_CL_CarRoleLeaveBankerList));
}

TEST_F(BettingTest, OnlyTheBankersOwnGoldReplyIsTaken) {
    JoinCar(CarTableStates::CTS_Begin, Card(OtherId, 500));
    // The reply names someone other than the banker, so it is reported as not handled and the 500
    // stays.
    EXPECT_FALSE(car.HandleCmd(MakeCommand<LC_Cmd_CarBankerUserGlobelChange>(MyId, 9u)));
    EXPECT_EQ(car.GetBanker().UserInfo.GlobelSum, 500u);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(car.HandleCmd(MakeCommand<LC_Cmd_CarBankerUserGlobelChange>(OtherId, 9u)));
    EXPECT_EQ(car.GetBanker().UserInfo.GlobelSum, 9u);
    EXPECT_THAT(events, ElementsAre(MET_Car_BankerUserChange));
}

TEST_F(BettingTest, VipSeatsTakeOnlySeatsOfTheTable) {
    JoinCar();
    EXPECT_FALSE(car.OnRoleJoinVipSeat(8));
    EXPECT_FALSE(car.OnRoleLeaveVipSeat());
    // Seat 3 exists and is free, so the VIP level is what refuses this request; the same seat is
    // granted at level 1.
    Me().SetVipLevel(0);
    EXPECT_FALSE(car.OnRoleJoinVipSeat(3));
    Me().SetVipLevel(1);
    EXPECT_TRUE(car.OnRoleJoinVipSeat(3));
    EXPECT_THAT(codes, ElementsAre(UOM_Car_JoinVip_Failed_1, UOM_Car_LeaveVip_Failed_1, UOM_Car_JoinVip_Failed_2));

    // Seat 9 is past the eight seats and must not be written, even though the reply reports
    // success.
    car.HandleCmd(MakeCommand<LC_Cmd_CarRoleJoinVipSeat>(true, u8{9}, Card(OtherId, 1)));
    car.HandleCmd(MakeCommand<LC_Cmd_CarRoleJoinVipSeat>(true, u8{3}, Card(MyId, 800)));
    EXPECT_EQ(car.GetVipSeats().List[3].dwUserID, MyId);
    Forget();
    // Seat 4 is free, but a player who already has a seat may not take another.
    EXPECT_FALSE(car.OnRoleJoinVipSeat(4));
    EXPECT_THAT(codes, ElementsAre(UOM_Car_JoinVip_Failed_4));

    // A bet from a seat off the table or from an empty one changes nothing.
    car.HandleCmd(MakeCommand<LC_Cmd_CarVipSeatGlobelChange>(u8{8}, u8{0}, 5u));
    car.HandleCmd(MakeCommand<LC_Cmd_CarVipSeatGlobelChange>(u8{0}, u8{0}, 5u));
    EXPECT_THAT(events, IsEmpty());
    // The amount is a bet to take off the seat's gold, not a new balance: 800 - 5 = 795.
    car.HandleCmd(MakeCommand<LC_Cmd_CarVipSeatGlobelChange>(u8{3}, u8{0}, 5u));
    EXPECT_EQ(car.GetVipSeats().List[3].GlobelSum, 795u);

    // Leaving is sent under the number that the server answers with.
    EXPECT_TRUE(car.OnRoleLeaveVipSeat());
    EXPECT_EQ(sent.back().Cmd->GetCmdType(), CMD_LC_CarRoleLeaveVipSeat);
    EXPECT_TRUE(sent.back().Cmd->TryAs<CL_Cmd_CarRoleLeaveVipSeat>());

    Forget();
    // Seat 3 belongs to another id than the one named. The next reply names id 0 for an empty
    // seat, which matches by value but must not count as someone leaving.
    car.HandleCmd(MakeCommand<LC_Cmd_CarRoleLeaveVipSeat>(OtherId, u8{3}));
    car.HandleCmd(MakeCommand<LC_Cmd_CarRoleLeaveVipSeat>(0u, u8{0}));
    EXPECT_THAT(events, IsEmpty());
    car.HandleCmd(MakeCommand<LC_Cmd_CarRoleLeaveVipSeat>(MyId, u8{3}));
    EXPECT_EQ(car.GetVipSeats().List[3].dwUserID, 0u);
    EXPECT_THAT(codes, ElementsAre(UOM_Car_LeaveVip_Sucess));
    EXPECT_THAT(events, ElementsAre(MET_Car_VipSeatChange));
}

TEST_F(BettingTest, TheGameEndUpdatesTheGoldOfWhoeverItNames) {
    std::array<BettingRoleInfo, 8> vip{};
    vip[1] = Card(OtherId, 100);
    vip[4] = Card(MyId, 200);
    JoinCar(CarTableStates::CTS_Begin, Card(OtherId, 1000), vip);
    LC_Cmd_CarGetBankerList queue;
    queue.TableWriteBankerList[0] = Card(OtherId, 50);
    car.HandleCmd(queue);

    // The end pairs each gold amount with a user id, and an amount is taken where the id matches
    // the one in that place. The banker goes to 900, the first in the queue to 60 and seat 4 to
    // 250, while seat 1 keeps its 100.
    LC_Cmd_CarTableJoinEnd end;
    end.TableResultIndex = 6;
    end.TableGameSum = 12;
    end.TableResultLog = 0xABCD;
    end.BankerUserGlobelInfo = {OtherId, 900};
    end.BankerListGlobelInfo[0] = {OtherId, 60};
    end.VipGlobelInfo[1] = {MyId, 1};  // Not the one in the seat.
    end.VipGlobelInfo[4] = {MyId, 250};
    car.HandleCmd(end);
    EXPECT_EQ(car.GetBanker().UserInfo.GlobelSum, 900u);
    EXPECT_EQ(car.GetWriteBankerList().List[0].GlobelSum, 60u);
    EXPECT_EQ(car.GetVipSeats().List[1].GlobelSum, 100u);
    EXPECT_EQ(car.GetVipSeats().List[4].GlobelSum, 250u);
    EXPECT_EQ(car.GetTableResult(), 6);
    EXPECT_EQ(car.GetGameLog().GameSum, 12);
    EXPECT_EQ(car.GetGameLog().GameLog, 0xABCDu);

    car.HandleCmd(LC_Cmd_CarTableJoinBegin{});
    // Once the next game has begun, the banker who stayed seated has one game to his count.
    EXPECT_EQ(car.GetBanker().GameSum, 1);
}

TEST_F(BettingTest, LeavingForgetsTheTableButNotItsState) {
    JoinCar(CarTableStates::CTS_End, Card(OtherId, 1000));
    CarBetBooked(0, 10);
    car.OnLeaveCarTable();
    EXPECT_THAT(SentTypes(), ElementsAre(CMD_CL_CarRoleLeaveTable));
    EXPECT_TRUE(car.GetBanker().IsEmpty());
    EXPECT_EQ(car.GetRoleAddAllGlobelSum(), 0u);
    // The state is still the closed one from the join, so a bet after leaving is refused as
    // closed, not as a bet at an unknown table.
    EXPECT_FALSE(car.OnAddGlobel(10, 0));
    EXPECT_THAT(codes, ElementsAre(UOM_Car_AddGlobel_Failed_7));
}

TEST_F(BettingTest, NewsOfTheTableIsPassedOnAndAChangedQueueIsAskedForAgain) {
    JoinCar();
    // This command carries no queue, so the game answers by requesting the list. The commands
    // after it up to the stop notice are passed on as events, and the last two become outcome
    // codes.
    car.HandleCmd(LC_Cmd_CarBankerListChange{});
    EXPECT_THAT(SentTypes(), ElementsAre(CMD_CL_CarGetBankerList));
    car.HandleCmd(LC_Cmd_CarWriteBankerUserGlobelMsg{});
    car.HandleCmd(LC_Cmd_CarRoleBeLeaveVipSeat{});
    car.HandleCmd(LC_Cmd_CarGetNormalSeatInfo{});
    car.HandleCmd(LC_Cmd_CarTableStopUpdate{});
    car.HandleCmd(MakeCommand<LC_Cmd_CarRoleGetBankerFirstSeat>(true));
    car.HandleCmd(MakeCommand<LC_Cmd_CarRoleCanelBankerSeat>(false));
    EXPECT_THAT(events, ElementsAre(MET_Car_WriteBankerGlobelMsg, MET_Car_BeLeaveVip, MET_Car_NormalSeatInfo,
                                    MET_Car_TableStopUpdate));
    EXPECT_THAT(codes, ElementsAre(UOM_Car_NextBankerSeat_Sucess, UOM_Car_CanelBanker_Failed_2));
}

class DialTest : public BettingTest {
protected:
    // The dial has twelve areas where the car has eight, and its payout rates come with the join
    // reply.
    void JoinDial(BettingRoleInfo banker = {}, std::array<u8, 12> rates = {}) {
        LC_Cmd_DialRoleJoinTable reply;
        reply.Result = true;
        reply.TableStates = static_cast<u8>(DialTableStates::DTS_Begin);
        reply.TableBankerInfo = banker;
        reply.TableAreaDataRate = rates;
        dial.HandleCmd(reply);
        Forget();
    }
};

TEST_F(DialTest, TheBankerMustCoverTheLargestPayoutAtTheServersRates) {
    // Sets the rate of area 0 to 2 and leaves the others at 0.
    const std::array<u8, 12> rates{2};
    for (auto [bankerGold, sends] : {std::pair{299u, false}, {300u, true}}) {
        JoinDial(Card(OtherId, bankerGold), rates);
        // A failed reply books nothing, so the 100 on area 0 comes from the table update alone.
        // With 50 more, the payout is (100 + 50) * 2 = 300: a banker with 299 is refused and one
        // with 300 is just enough.
        dial.HandleCmd(MakeCommand<LC_Cmd_DialRoleBetGlobel>(100u, u8{0}, false));
        LC_Cmd_DialTableUpdate totals;
        totals.TableBetAreaGlobel[0] = 100;
        dial.HandleCmd(totals);
        Forget();
        EXPECT_EQ(dial.OnAddGlobel(50, 0), sends) << bankerGold;
        if (sends)
            EXPECT_THAT(codes, IsEmpty());
        else
            EXPECT_THAT(codes, ElementsAre(UOM_Dial_AddGlobel_Failed_4));
    }
    // Without a banker there is no gold to compare with, so the bet goes out. Area 11 is the last,
    // and 12 is refused.
    JoinDial({}, rates);
    EXPECT_TRUE(dial.OnAddGlobel(50, 0));
    EXPECT_TRUE(dial.OnAddGlobel(50, 11));
    EXPECT_FALSE(dial.OnAddGlobel(50, 12));
    EXPECT_THAT(codes, ElementsAre(UOM_Dial_AddGlobel_Failed_1));
}

TEST_F(DialTest, ARepeatBetNeedsAMonthCardFirst) {
    // The end of a game writes its result as an error line, so the line has to be announced
    // beforehand. The result here is 0 on area data of zeros, which reads as the panda in red.
    const ExpectedErrors resultLine{"熊猫红"};
    JoinDial();
    dial.HandleCmd(MakeCommand<LC_Cmd_DialRoleBetGlobel>(100u, u8{11}, true));
    dial.HandleCmd(LC_Cmd_DialTableJoinEnd{});
    dial.HandleCmd(LC_Cmd_DialTableJoinBegin{});
    EXPECT_EQ(dial.GetLogTableGlobelSum()[11], 100u);
    Forget();
    // There is a bet of 100 to repeat, so the missing card is the reason for the refusal.
    EXPECT_FALSE(dial.OnAddGlobelByLog());
    EXPECT_THAT(codes, ElementsAre(UOM_Dial_AddGlobel_Failed_10));

    Me().SetMonthCardID(1);
    Me().SetMonthCardEndTime(4102444800);  // 2100.
    EXPECT_TRUE(dial.OnAddGlobelByLog());
    EXPECT_THAT(sent[0].Cmd->As<CL_Cmd_DialRoleBetGlobelByLog>().betGlobel,
                ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100));

    // The card is still valid, but joining again drops the log, so the refusal changes to the one
    // for nothing to repeat.
    JoinDial();
    EXPECT_FALSE(dial.OnAddGlobelByLog());
    EXPECT_THAT(codes, ElementsAre(UOM_Dial_AddGlobel_Failed_8));
}

TEST_F(DialTest, TheGameEndWritesWhichAnimalAndColourWon) {
    JoinDial();
    // A new game brings its own area data and rates, which replace those from the join.
    LC_Cmd_DialTableJoinBegin begin;
    begin.TableAreaData[2] = 8;
    begin.TableAreaData[3] = 5;
    begin.TableAreaDataRate[0] = 4;
    dial.HandleCmd(begin);
    EXPECT_EQ(dial.GetAreaData().TableAreaData[2], 8);
    EXPECT_EQ(dial.GetAreaData().TableAreaDataRate[0], 4);

    struct Case {
        u16 result;
        // The high byte picks an entry of the area data, which gives the colour: 0 is red, 5
        // yellow and 8 green. The low byte gives the animal. For 0x0201, entry 2 holds 8, so
        // green, and 1 is the monkey. High byte 0x1E and low byte 4 are out of range and give an
        // empty line.
        std::string line;
    } cases[] = {{0x0201, "猴子绿"}, {0x0300, "熊猫黄"}, {0x0003, "狮子红"}, {0x1E00, ""}, {0x0204, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(DialResultLine(dial.GetAreaData(), c.result, Games().dialConfig.DialAreaData), c.line) << c.result;

    {
        // The block ends the expectation right after the one command that should write the line;
        // the result off the dial below is handled with none expected.
        ExpectedErrors line{"猴子绿"};
        LC_Cmd_DialTableJoinEnd end;
        end.TableResultIndex = 0x0201;
        dial.HandleCmd(end);
    }
    Forget();
    LC_Cmd_DialTableJoinEnd offTheDial;
    offTheDial.TableResultIndex = 0x1E00;
    dial.HandleCmd(offTheDial);
    // A result that names no area is still stored, and the table still closes and reports its
    // change of state.
    EXPECT_EQ(dial.GetTableResult(), 0x1E00);
    EXPECT_EQ(dial.GetTableStates(), DialTableStates::DTS_End);
    EXPECT_THAT(events, ElementsAre(MET_Dial_StatesChange));
}

TEST_F(DialTest, ItsCommandsAreTheCarsLessTwoHundredFiftySix) {
    JoinDial();
    dial.OnJoinRoom();
    dial.OnGetWriteBankerList();
    dial.OnGetNormalInfo(2);
    // The player needs a seat first, because leaving without one is refused and would send
    // nothing.
    dial.HandleCmd(MakeCommand<LC_Cmd_DialRoleJoinVipSeat>(true, u8{0}, Card(MyId, 1)));
    dial.OnRoleLeaveVipSeat();
    dial.OnLeaveDialTable();
    EXPECT_THAT(SentTypes(),
                ElementsAre(CMD_CL_DialRoleJoinTable, CMD_CL_DialGetBankerList, CMD_CL_DialGetNormalSeatInfo,
                            CMD_LC_DialRoleLeaveVipSeat, CMD_CL_DialRoleLeaveTable));
    // The third command sent is the request for the ordinary seats, and it has to carry the page
    // that was asked for.
    EXPECT_EQ(sent[2].Cmd->As<CL_Cmd_DialGetNormalSeatInfo>().Page, 2u);
}

}  // namespace
