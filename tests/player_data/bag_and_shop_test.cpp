/*
 * Drives one player's bag, shop, recharge, delivery and exchange code against a sandbox account
 * and compares outcome codes, balances and the commands sent. Requests go through the player's
 * managers, Refusal and Answer turn their results into outcome codes, and Push hands the client a
 * server command directly. The client's view (Me(), bag) is separate from the sandbox's account,
 * so a test that reads a requested list runs Settle first. Many steps build on what earlier ones
 * in the same test left in the bag, so their order matters.
 */
#include "core/system_time.h"
#include "net/protocol/commands/entity.h"
#include "net/protocol/commands/launcher.h"
#include "net/protocol/commands/recharge.h"
#include "net/protocol/commands/shop.h"
#include "player_data/delivery/role_entity.h"
#include "player_data/delivery/role_exchange.h"
#include "player_data/items/role_launcher.h"
#include "player_data/shop/role_month_card.h"
#include "player_data/shop/role_recharge.h"
#include "player_data/shop/role_shop.h"
#include "sandbox/features/bots.h"
#include "tests/player_data/economy_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr u32 Medals = 200, Sapphire = 808, RoughStone = 813, BronzeTorpedo = 908, SkillPack = 1001;
// Unlisted has no stock at the start, so totals for it come from what the test itself pushes or
// prices.
constexpr u32 MonthCard = 1600, GoldPouch = 1700, Unlisted = 7777;

using BagTest = EconomyTest;

// The null results before Settle mean "not loaded yet". The second call must not send a second
// request, hence the count of one.
TEST_F(BagTest, IsAskedForOnceAndTotalsFollowThePushes) {
    player.OnRoleResetOtherInfo();
    EXPECT_EQ(bag.GetAllItemMap(), nullptr);
    EXPECT_EQ(bag.GetAllItemMap(), nullptr);
    Settle();
    EXPECT_EQ(Sent().Count(CMD_CL_GetUserItem), 1u);
    ASSERT_NE(bag.GetAllItemMap(), nullptr);
    EXPECT_EQ(bag.GetAllItemMap()->size(), account.items.size());

    // Two pushes share id 9001 and must add up: 2 + 3 + 10 = 15.
    for (const tagItemInfo added : {tagItemInfo{9001, Unlisted, 2}, {9001, Unlisted, 3}, {9002, Unlisted, 10}})
        Push(MakeCommand<LC_Cmd_AddUserItem>(added));
    EXPECT_EQ(bag.GetItemSum(Unlisted, false), 15u);
    // A change sets the count instead of subtracting from it, so 9001 goes from 5 to 1. Deleting
    // 9002 removes 10, and deleting the unknown 9003 must leave the total alone.
    Push(MakeCommand<LC_Cmd_ChangeUserItem>(9001u, 1u, 0));
    Push(MakeCommand<LC_Cmd_DelUserItem>(9002u));
    Push(MakeCommand<LC_Cmd_DelUserItem>(9003u));
    EXPECT_EQ(bag.GetItemSum(Unlisted, false), 1u);
}

TEST_F(BagTest, ConversionCountsTheScarcestMoneyAndNeedsAllThreePrices) {
    Grant(Medals, 7);
    // With 7 medals at 2 a piece the medals run out first: 7 / 2 = 3 whole units. The reference
    // stays in use below to alter the stored price.
    tagItemConvert& price = config.m_ItemConvertInfo.m_ConvertMap[Unlisted] = {Unlisted, 1, 2, 1};
    EXPECT_EQ(bag.GetItemSum(Unlisted, true), 3u);
    EXPECT_EQ(bag.GetItemSum(Unlisted, false), 0u);
    price.Currey = 0;
    EXPECT_EQ(bag.GetItemSum(Unlisted, true), 0u);
    price.Currey = 1;
    // A negative balance has to count as nothing; taken as unsigned it would look like a huge sum.
    Me().SetGlobel(-5);
    EXPECT_EQ(bag.GetItemSum(Unlisted, true), 0u);
}

// Units are counted from the longest lived down: 2 without an end, then 5 with an hour left, then
// 1 ending now. Asking for 2 gives 0, meaning no end; 3 reaches into the hour; 8 needs the
// expiring unit and reports 60, which keeps it apart from the 0 of an endless one. 9 is more than
// the 8 held.
TEST_F(BagTest, ACountLastsAsLongAsItsShortestLivedUnit) {
    const i64 now = SystemTime::Instance().GetSystemTimeTotalSecond();
    for (const tagItemInfo added :
         {tagItemInfo{9001, Unlisted, 1, now}, {9002, Unlisted, 5, now + 3600}, {9003, Unlisted, 2}})
        Push(MakeCommand<LC_Cmd_AddUserItem>(added));
    u32 seconds = 0;
    for (const auto& [count, expected] : {std::pair{2u, 0u}, {3, 3600}, {8, 60}}) {
        EXPECT_TRUE(bag.GetItemEndTime(Unlisted, count, seconds));
        EXPECT_EQ(seconds, expected) << count;
    }
    EXPECT_FALSE(bag.GetItemEndTime(Unlisted, 9, seconds));
}

TEST_F(BagTest, UsingChecksInOrderAndThenPays) {
    const u32 pouches = Grant(GoldPouch, 2), gem = Grant(Sapphire, 1), cards = Grant(MonthCard, 2);
    // Id 9001 was not granted here, yet a count of 0 is what gets reported, so the count is tested
    // before the item is looked up.
    EXPECT_EQ(Refusal(bag.OnUseItem(9001, 0)), UOM_Item_UseItem_Failed_1);
    EXPECT_EQ(Refusal(bag.OnUseItem(9001, 1)), UOM_Item_UseItem_Failed_2);
    EXPECT_EQ(Refusal(bag.OnUseItem(pouches, 3)), UOM_Item_UseItem_Failed_3);
    EXPECT_EQ(Refusal(bag.OnUseItem(gem, 1)), UOM_Item_UseItem_Failed_4);
    EXPECT_EQ(Refusal(bag.OnUseItem(cards, 2)), UOM_Item_UseItem_Failed_6);
    Answer(bag.OnUseItem(cards, 1));
    // The first card is now active, so the second is refused although it is still in the bag.
    EXPECT_EQ(Refusal(bag.OnUseItem(cards, 1)), UOM_Item_UseItem_Failed_7);

    const i64 gold = Me().GetGlobel();
    // Two pouches pay 10,000, which is 5,000 each, and both leave the bag.
    Answer(bag.OnUseItem(pouches, 2));
    EXPECT_EQ(Me().GetGlobel(), gold + 10'000);
    EXPECT_EQ(bag.GetItemSum(GoldPouch, false), 0u);
    Answer(bag.OnUseItem(Grant(SkillPack, 1), 1));
    EXPECT_THAT(events, Contains(MET_Package_Result));
}

TEST_F(BagTest, AGiftArrivesAndItsRecordDoesNotOutlastALogOff) {
    sandbox::Account& receiver = *box.Get<sandbox::Bots>().All().front();
    Answer(bag.OnAcceptItemByGameID(receiver.role.GameID, Grant(GoldPouch, 3), 2, "secret"));
    EXPECT_EQ(bag.GetItemSum(GoldPouch, false), 1u);
    EXPECT_EQ(box.Get<sandbox::Inventory>().Count(receiver, GoldPouch), 2);
    // The first call has its result dropped: it starts the loading, and the list is read after
    // Settle.
    bag.EmailRecordList();
    Settle();
    EXPECT_EQ(bag.EmailRecordList().size(), 1u);

    player.OnUserLogout();
    EXPECT_TRUE(bag.EmailRecordList().empty());
    EXPECT_EQ(bag.GetItemSum(GoldPouch, false), 0u);
}

TEST_F(BagTest, GemsBreakUpAndForgeARate) {
    // 807 and 813 lie just outside the gems that can be broken up. Since || stops at the first
    // true, all three calls run only while each is refused.
    EXPECT_FALSE(bag.OnRecoveryItem(807, 1) || bag.OnRecoveryItem(813, 1) || bag.OnComposeItem(Sapphire, 10));
    for (u32 gem = Sapphire; gem < Sapphire + 4; ++gem)
        Grant(gem, 9);
    const u32 stones = bag.GetItemSum(RoughStone, false);
    // Four sapphires give 20 stones, 5 each. The sapphires left from the nine go into the forging
    // below, which ends with none.
    Answer(bag.OnRecoveryItem(Sapphire, 4));
    EXPECT_EQ(bag.GetItemSum(RoughStone, false), stones + 20);

    // Written to the sandbox's account, not to the client. Rate 20 is opened there before 21 is
    // forged.
    account.role.dwCurrencyNum = 150;
    int256Function::SetBitStates(account.role.RateValue, 20, true);
    Answer(bag.OnForgeItem(21, 20));
    EXPECT_TRUE(player.RoleInfo().IsCanUseRateIndex(21));
    EXPECT_EQ(bag.GetItemSum(Sapphire, false), 0u);
}

using ShopTest = EconomyTest;

TEST_F(ShopTest, RefusesInOrder) {
    RoleShop& shop = player.ShopManager();
    EXPECT_EQ(Refusal(shop.ShopItem(99, 1, 1)), UOM_Shop_BuyItem_Failed_1);
    EXPECT_EQ(Refusal(shop.ShopItem(1, 99, 1)), UOM_Shop_BuyItem_Failed_2);
    // The same goods are asked for twice, then once: the refusal for the quantity comes before the
    // one that a single piece meets.
    EXPECT_EQ(Refusal(shop.ShopItem(3, 6, 2)), UOM_Shop_BuyItem_Failed_8);
    EXPECT_EQ(Refusal(shop.ShopItem(3, 6, 1)), UOM_Shop_BuyItem_Failed_4);
    EXPECT_EQ(Refusal(shop.ShopItem(3, 5, 1)), UOM_Shop_BuyItem_Failed_7);
    EXPECT_FALSE(shop.ShopItem(1, 1, 1u << 30));  // At 4 diamonds each, this is 0 in 32 bits.
    Settle();
    EXPECT_EQ(Sent().Count(CMD_CL_ShopItem), 0u);
}

TEST_F(ShopTest, BuysSellsAndBringsACannon) {
    Answer(player.ShopManager().ShopItem(2, 4, 1));
    EXPECT_EQ(Me().GetCurrency(), 50u);
    EXPECT_THAT(player.RoleLauncher().GetCanUseLauncher(), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_TRUE(player.RoleLauncher().IsCanUseLauncherByAllTime(4));
    // With every bit of the mask set, launchers 31 and 30 are still refused, so a set bit alone
    // does not make a launcher usable.
    Push(MakeCommand<LC_Cmd_LauncherData>(~0u));
    EXPECT_FALSE(player.RoleLauncher().IsCanUseLauncher(31));
    EXPECT_FALSE(player.RoleLauncher().IsCanUseLauncherByAllTime(30));

    Grant(BronzeTorpedo, 2);
    const i64 gold = Me().GetGlobel();
    // The same call sells in this shop, as the outcome code shows: two torpedoes bring 20,000, or
    // 10,000 each.
    EXPECT_EQ(Answer(player.ShopManager().ShopItem(5, 1, 2)), Outcomes{UOM_Shop_SellItem_Sucess});
    EXPECT_EQ(Me().GetGlobel(), gold + 20'000);
}

TEST_F(ShopTest, AMonthCardPaysOnceADay) {
    RoleMonthCard& card = player.RoleMonthCard();
    EXPECT_EQ(Refusal(card.GetRoleMonthCardReward()), UOM_Role_MonthCardReward_Failed_1);
    EXPECT_EQ(Answer(player.RoleRecharge().SendRecharge(41, true)), Outcomes{UOM_Recharge_SendRecharge_Sucess});
    EXPECT_TRUE(card.IsCanAutoFire());
    EXPECT_FLOAT_EQ(card.AddLotteryRate(), 1.1f);
    Answer(card.GetRoleMonthCardReward());
    EXPECT_EQ(Refusal(card.GetRoleMonthCardReward()), UOM_Role_MonthCardReward_Failed_2);
    EXPECT_EQ(Answer(player.RoleRecharge().SendRecharge(999, true)), Outcomes{UOM_Recharge_SendRecharge_Failed_1});
}

TEST_F(ShopTest, AReceiptHasToFitItsLengthField) {
    // The length field has two bytes, low byte first, so 65,535 is the longest text it can
    // describe. This one is a single character longer; "abc" below goes out as 3, 0 and its
    // letters.
    EXPECT_FALSE(player.RoleRecharge().OnSendIOSRecharge(std::string(65'536, 'a')));
    Answer(player.RoleRecharge().OnSendIOSRecharge("abc"));
    EXPECT_THAT(Sent().Last<CL_Cmd_IOSRecharge>().OrderInfo.Array, ElementsAre(3, 0, 'a', 'b', 'c'));
}

TEST_F(ShopTest, DeliveryDetailsAreCheckedAndExchangesListedOnce) {
    RoleEntity& delivery = player.EntityManager();
    EXPECT_EQ(Refusal(delivery.ChangeRoleEntityEntityItemUseName("A")), UOM_Entity_EntityItemUseName_Failed_1);
    // Ten digits are refused and the smallest number of eleven is accepted. With the name still
    // missing, paying by phone is possible but the full details do not pass.
    EXPECT_EQ(Refusal(delivery.ChangeRoleEntityEntityItemUsePhone(9'999'999'999)),
              UOM_Entity_EntityItemUsePhone_Failed_1);
    Answer(delivery.ChangeRoleEntityEntityItemUsePhone(10'000'000'000));
    EXPECT_TRUE(delivery.CheckIsCanPhonePay());
    EXPECT_FALSE(delivery.CheckEntityInfoIsCanUser());

    Grant(Medals, 5);
    Answer(player.ShopManager().ShopItem(3, 3, 1));
    // Both requests are accepted, so the single entry below shows that a repeated listing does not
    // duplicate an exchange.
    Answer(delivery.RequestExchangeItemList(0) && delivery.RequestExchangeItemList(0));
    EXPECT_EQ(delivery.ExchangeItem().size(), 1u);
    player.OnUserLogout();
    EXPECT_TRUE(delivery.ExchangeItemList.empty());
    EXPECT_FALSE(delivery.CheckIsCanPhonePay());
}

TEST_F(ShopTest, RealPrizesStopAtTheDaysAllowance) {
    RoleEntity& delivery = player.EntityManager();
    delivery.GetRoleEntityInfo();
    Answer(delivery.ChangeRoleEntityEntityItemUsePhone(10'000'000'000));
    // The phone number and the medals are in place so that no earlier refusal hides the one for
    // the day's sum. RefusesInOrder gets Failed_7 for the same purchase without them.
    Me().SetMedal(1'000'000);
    Me().SetCashSum(255);
    EXPECT_EQ(Refusal(player.ShopManager().ShopItem(3, 5, 1)), UOM_Shop_BuyItem_Failed_9);
}

TEST_F(BagTest, GiveRecordsStopAfterThePageThatPassesTheLimit) {
    i64 time = 0;
    // The limit is tested before a page is added, not per record: after three pages 198 records
    // still admit a fourth, and 264 shut out the fifth.
    for (int page = 0; page < 5; ++page) {
        LC_Cmd_LoadUserSendItem records;
        records.Array.resize(66);
        for (tagRoleSendItem& record : records.Array)
            record.SendTimeLog = ++time;
        Push(records);
    }
    EXPECT_EQ(bag.EmailRecordList().size(), 4u * 66);
}

TEST_F(ShopTest, ACodeIsTrimmedAndWorksOnce) {
    RoleExChange& codes = player.RoleExChange();
    // Nine characters without the blanks, 13 with them, so the refusal shows that the length is
    // taken after trimming. The 300 characters below get their refusal as an answer instead.
    EXPECT_EQ(Refusal(codes.OnUseExChangeCode("  123456789  ")), UOM_ExChange_Failed_1);
    EXPECT_EQ(Answer(codes.OnUseExChangeCode(std::string(300, 'x'))), Outcomes{UOM_ExChange_Failed_5});
    EXPECT_EQ(Answer(codes.OnUseExChangeCode("  WELCOME2REEF  ")), Outcomes{UOM_ExChange_Sucess});
    // The same code without blanks counts as used, so the trimmed form is what was redeemed.
    EXPECT_EQ(Answer(codes.OnUseExChangeCode("WELCOME2REEF")), Outcomes{UOM_ExChange_Failed_7});
}

}  // namespace
