/*
 * Follows the player's own record through requests, replies and log-off. A request is first
 * checked on the client, which refuses with an outcome code and sends nothing; one that passes
 * changes the record only when the answer arrives. Other tests push unasked messages and check
 * which balances are added to, which are replaced and which events result. The record itself is
 * read through Me(), and the sandbox's copy through account.
 */
#include "net/protocol/commands/role.h"
#include "net/protocol/net_cmd_mapping.h"
#include "net/protocol/sample_command.h"
#include "player/client_msg_handle.h"
#include "player/events/player_events.h"
#include "sandbox/features/inventory.h"
#include "tests/player/model_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

class RoleInfoTest : public ModelTest {
protected:
    RoleInfo& info = player.RoleInfo();
};

TEST_F(RoleInfoTest, TheFirstFailingCheckRefusesAndNothingIsSent) {
    Me().SetNickName("Finnegan");
    // Without this right the two ResetAccountInfo cases would stop at an earlier refusal,
    // Failed_1.
    Me().SetAccountIsCanReset(true);
    // Each input passes the checks before the one it is meant for. The name "abc" is too short,
    // while "abcd" gets as far as the password. The pair "x", "x" breaks several password rules
    // but reports only the first.
    const std::pair<UserOperateMessage, std::function<bool()>> cases[] = {
        {UOM_Role_Gender_Failed_1, [&] { return info.SendChangeRoleGender(Me().GetGender()); }},
        {UOM_Role_NickName_Failed_1, [&] { return info.ChangeNickName("F"); }},
        {UOM_Role_NickName_Failed_1, [&] { return info.ChangeNickName("NineChars"); }},
        {UOM_Role_NickName_Failed_2, [&] { return info.ChangeNickName("Finnegan"); }},
        {UOM_Role_ChangeFace_Failed_1, [&] { return info.ChangeSystemFaceID(Me().GetFaceID()); }},
        {UOM_Role_IsShowIpAddress_Failed_1, [&] { return info.SendIsShowIpAddress(Me().IsShowIpAddress()); }},
        {UOM_Role_ResetAccount_Failed_2, [&] { return info.ResetAccountInfo("abc", "x"); }},
        {UOM_Role_ResetAccount_Failed_3, [&] { return info.ResetAccountInfo("abcd", "x"); }},
        {UOM_Role_ChangePassword_Failed_1, [&] { return info.ResetAccountPassword("x", "x"); }},
        {UOM_Role_ChangePassword_Failed_2, [&] { return info.ResetAccountPassword("old", "x"); }},
        {UOM_Role_ChangePassword_Failed_3, [&] { return info.ResetAccountPassword("old", "old"); }},
        {UOM_ChangeSecPass_Faile_1, [&] { return info.ChangeSecPassword("x", "x"); }},
        {UOM_ChangeSecPass_Faile_2, [&] { return info.ChangeSecPassword("old", "x"); }},
        {UOM_ChangeSecPass_Faile_3, [&] { return info.ChangeSecPassword("old", "old"); }},
    };
    for (const auto& [code, request] : cases) {
        SCOPED_TRACE(OperateMessageKey(code));
        // Clears the previous case, so that one outcome and an empty send log belong to this
        // request alone.
        Forget();
        EXPECT_FALSE(request());
        EXPECT_THAT(outcomes, ElementsAre(code));
        EXPECT_THAT(Sent().Entries(), IsEmpty());
    }
}

TEST_F(RoleInfoTest, TheProfileChangesOnlyWhenTheServerAgrees) {
    box.Get<sandbox::Inventory>().Grant(account, 801, 1);
    const bool gender = Me().GetGender();
    EXPECT_TRUE(info.ChangeGender());
    // The name of a bot passes the client's checks, so the call returns true and the refusal comes
    // from the server as Failed_3.
    EXPECT_TRUE(info.ChangeNickName(box.Accounts().Bots().at(0)->role.NickName));
    EXPECT_TRUE(info.ChangeNickName("Finnegan"));
    EXPECT_TRUE(info.ChangeSystemFaceID(100));
    // Nothing has been delivered yet, so the old value must still stand.
    EXPECT_EQ(Me().GetGender(), gender);

    Deliver();
    // Face 100 was asked for and is reported as a system face; 101 comes unasked and is reported
    // as a custom one.
    Push(MakeCommand<LC_Cmd_ChangeRoleFaceID>(101));
    EXPECT_NE(Me().GetGender(), gender);
    EXPECT_EQ(Me().GetNickName(), "Finnegan");
    EXPECT_THAT(outcomes, ElementsAre(UOM_Role_Gender_Sucess, UOM_Role_NickName_Failed_3, UOM_Role_NickName_Sucess,
                                      UOM_Role_ChangeFace_Sucess, UOM_Role_CustFace_Sucess));
}

TEST_F(RoleInfoTest, AGuestNamesTheAccountOnce) {
    // The inner assignment gives the right to the sandbox's account as well, so both sides agree
    // that the name is still open.
    Me().SetAccountIsCanReset(account.role.IsCanResetAccount = true);
    box.Accounts().Bots().at(0)->credentials.accountName = "taken";
    // The first name belongs to a bot and is refused, which leaves the right in place. The second
    // uses it up, so the third is refused whatever it is.
    for (const char* name : {"taken", "finnegan", "again"}) {
        info.ResetAccountInfo(name, "secret");
        Deliver();
    }
    EXPECT_THAT(outcomes, ElementsAre(UOM_Role_ResetAccount_Failed_5, UOM_Role_ResetAccount_Sucess,
                                      UOM_Role_ResetAccount_Failed_1));
    EXPECT_EQ(account.credentials.accountName, "finnegan");
}

TEST_F(RoleInfoTest, RatesArePricedByWhatIsStillLocked) {
    BulletSetting::BulletRate = {1, 2, 5, 10};
    BulletSetting::RateUnlock = {1, 20, 300, 4000};
    // Only rate 1 is open. The index counts open rates from the start without a gap, so it is 0
    // while rate 0 is locked.
    Me().SetRateValue({{0b0010}});
    EXPECT_EQ(info.GetRoleUnLockRateIndex(), 0);
    // Up to rate 2 this costs 1 + 300, as the 20 for rate 1 is already paid. An index past the end
    // stops at the last rate: 1 + 300 + 4000.
    EXPECT_EQ(info.GetUnLockRateNeedCurrcey(2), 301u);
    EXPECT_EQ(info.GetUnLockRateNeedCurrcey(255), 4301u);

    // One diamond short of the 301.
    Me().SetCurrency(300);
    EXPECT_FALSE(info.ChangeRoleRateValue(2));
    EXPECT_THAT(events, IsEmpty());
    Me().SetRateValue({{0xFF}});
    // Eight bits are set, but there are four rates, so the count ends at 4.
    EXPECT_EQ(info.GetRoleUnLockRateIndex(), 4);
}

TEST_F(RoleInfoTest, UnlockingARateSpendsDiamonds) {
    // Taken before the unlock, since the price falls to what is still locked afterwards.
    const u32 left = Me().GetCurrency() - info.GetUnLockRateNeedCurrcey(6);
    EXPECT_TRUE(info.ChangeRoleRateValue(6));
    Deliver();
    EXPECT_EQ(info.GetRoleUnLockRateIndex(), 7);
    EXPECT_EQ(Me().GetCurrency(), left);
    EXPECT_THAT(events, testing::Contains(MET_Role_RateChange));
}

TEST_F(RoleInfoTest, SomeBalancesArriveAsAmountsAndOthersAsTotals) {
    const i64 gold = Me().GetGlobel();
    // The second round tells amounts from totals: gold falls by 7 twice and fish coins reach 10,
    // while the diamonds stay at 9. Crystals are amounts too, and the largest value added twice
    // wraps round to -2.
    for (int twice = 0; twice < 2; ++twice) {
        Push(MakeCommand<LC_Cmd_ChangeRoleGlobe>(-7));
        Push(MakeCommand<LC_Cmd_ChangeRoleFishCoin>(5));
        Push(MakeCommand<LC_Cmd_ChangeRoleCrystal>(INT64_MAX));
        Push(MakeCommand<LC_Cmd_ChangeRoleCurrency>(9));
    }
    EXPECT_EQ(Me().GetGlobel(), gold - 14);
    EXPECT_EQ(Me().GetFishCoin(), 10);
    EXPECT_EQ(Me().GetCrystal(), -2);
    EXPECT_EQ(Me().GetCurrency(), 9u);

    Forget();
    // A change of zero raises the daily event but not the general one.
    Push(MakeCommand<LC_Cmd_ChangeRoleGlobe>(0));
    EXPECT_THAT(events, ElementsAre(MET_Role_ChangeDaily));
}

TEST_F(RoleInfoTest, TheServerLeavesMedalsAloneWhereTheyAreTheTablesCurrency) {
    Push(MakeCommand<LC_Cmd_ChangeRoleMedal>(5, 0));
    // Medals are the currency of this table group. The 8 is therefore not booked and the balance
    // stays at 5, though the event is still raised.
    table = RunningTable{GroupRoomType::EG_BULLET_TABLE_GROUP};
    Push(MakeCommand<LC_Cmd_ChangeRoleMedal>(8, 0));
    EXPECT_EQ(Me().GetMedal(), 5u);
    EXPECT_THAT(events, ElementsAre(MET_Role_Change, MET_Role_Change));
}

TEST_F(RoleInfoTest, ALevelBringsItsRewardAfterTheRecordHasChanged) {
    FishConfig::Instance().m_LevelRewardMap.m_LevelRewardMap = {{5, 77}};
    std::vector<std::array<u16, 4>> seen;
    tagMsgEventBase::Raised = [&](const tagMsgEventBase& event) {
        if (const auto* level = event.TryAs<tagRoleLevelChangeEvent>())
            seen.push_back({level->OldLevel, level->NowLevel, level->RewardID, Me().GetLevel()});
    };
    Push(MakeCommand<LC_Cmd_ChangeRoleLevel>(5));
    Push(MakeCommand<LC_Cmd_ChangeRoleLevel>(6));
    EXPECT_THAT(seen, ElementsAre(ElementsAre(1, 5, 77, 5), ElementsAre(5, 6, 0, 6)));
}

TEST_F(RoleInfoTest, ANewDayClearsTheDaysCounts) {
    Me().SetBeneFitCount(2);
    Me().SetSendGiffSum(3);
    Me().SetOnlineRewardStates(1);
    Push(MakeCommand<LC_Cmd_DayChange>(0, 0, 0, 0, 0, 0, true));
    // The counts were 2, 3 and 1, so the sum is 0 only if all three were cleared.
    EXPECT_EQ(Me().BeneFitCount() + Me().GetSendGiffSum() + Me().GetOnlineRewardStates(), 0u);
    EXPECT_THAT(events, ElementsAre(MET_Role_Change, MET_OnlineReward_Change, MET_Giff_SendInfoChange));
}

TEST_F(RoleInfoTest, TheLogonHandlingHasTheFirstTurn) {
    // Returning true claims the message, so the experience of 123 never reaches the record. The
    // hook is static and must be taken out again for later tests.
    ClientMsgHandle::OfferToGlobalLogon = [](const NetCmdPack&) { return true; };
    Push(MakeCommand<LC_Cmd_ChangRoleExp>(123));
    ClientMsgHandle::OfferToGlobalLogon = nullptr;
    EXPECT_EQ(Me().GetExp(), 0u);
}

TEST_F(RoleInfoTest, AfterLogOffRepliesChangeNothing) {
    Me().SetSeat(2);
    player.OnUserLogout();
    EXPECT_THAT(events, IsEmpty());
    // Hands the role handler a filled sample of nearly every command meant for the client. The
    // checks after the loop expect the values of a logged-off record, such as no seat instead of
    // the 2 set above.
    for (const auto& command : NetCmdMapping::All()) {
        const auto reply = MakeSampleCommand(command, SampleValues::Random, 1);
        if (command.GoesToClient() && reply->GetCmdType() != CMD_LC_ResetRoleInfo)
            info.HandleCmd(*reply);
    }
    EXPECT_EQ(Me().GetSeat(), RoleMe::NoSeat);
    EXPECT_EQ(Me().GetGlobel(), 0);
    EXPECT_EQ(Me().GetFaceID(), 3u);
    EXPECT_EQ(Me().GetTaskStates(), nullptr);
    EXPECT_TRUE(Me().GetCharmInfo().empty());
    EXPECT_TRUE(Me().GetIsFirstPayGlobel() && Me().IsShowIpAddress());
}

TEST_F(RoleInfoTest, TheWholeRecordCanBeAskedForAgain) {
    // Changed behind the client's back, so only a fresh request can show it. The level of 200 is
    // cut to the configured maximum, and a recharge sum of 6 arrives as 60.
    account.role.VipLevel = 200;
    account.role.TotalRechargeSum = 6;
    info.ResetSceneInfo();
    Deliver();
    EXPECT_EQ(Me().GetVipLevel(), FishConfig::Instance().m_VipConfig.MaxVipLevel);
    EXPECT_EQ(Me().GetTotalRechargeSum(), 60u);
    EXPECT_EQ(events.back(), MET_Role_Change);
}
