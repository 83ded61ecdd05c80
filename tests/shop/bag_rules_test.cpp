// The arithmetic of the bag, the give window and the forge, case by case.
#include "shop/bag/bag_rules.h"

#include <gtest/gtest.h>

#include "config/tables/items.h"

namespace {

using namespace BagRules;

TEST(BagRules, WhatEachKindOffers) {
    struct Case {
        std::optional<u32> canSend;
        bool use, give;
    };
    // The number is a code, not a set of flags: 4 allows giving just as 1 does, while 5 allows
    // nothing. A missing number counts like an unknown one, and shows as 99 in a failure message.
    for (const Case& c : {Case{1, false, true},
                          {2, true, false},
                          {3, true, true},
                          {4, false, true},
                          {0, false, false},
                          {5, false, false},
                          {std::nullopt, false, false}}) {
        const Actions actions = ActionsFor(c.canSend);
        EXPECT_EQ(actions.CanUse, c.use) << c.canSend.value_or(99);
        EXPECT_EQ(actions.CanGive, c.give) << c.canSend.value_or(99);
    }
}

// Typed numbers are clamped to 0 and the amount held, even when they are too long for 32 bits, and
// text that is no number gives no count. The down button stops at 1, not 0.
TEST(BagRules, TheSellCountStaysBetweenNothingAndWhatIsHeld) {
    EXPECT_EQ(SellCountTyped("-5", 7), 0u);
    EXPECT_EQ(SellCountTyped("12", 7), 7u);
    EXPECT_EQ(SellCountTyped("99999999999999", 7), 7u);
    EXPECT_EQ(SellCountTyped("3", 7), 3u);
    EXPECT_EQ(SellCountTyped("x", 7), std::nullopt);
    EXPECT_EQ(SellCountUp("7", 7), 7u);
    // Adding 1 to this in 32 bits would wrap round to 0, so the result must be capped at what is
    // held instead.
    EXPECT_EQ(SellCountUp("4294967295", 7), 7u);
    EXPECT_EQ(SellCountUp("-1", 7), std::nullopt);
    EXPECT_EQ(SellCountDown("1"), 1u);
    EXPECT_EQ(SellCountDown("-2147483648"), 1u);
    EXPECT_EQ(SellCountDown("5"), 4u);
    // The product does not fit in 32 bits, so the price has to be worked out in 64.
    EXPECT_EQ(SellPrice(4'000'000'000u, 3), 12'000'000'000u);
}

// A line of 25 characters is the longest allowed, and a longer one is refused, not cut. A blank
// line gives an empty text, which callers can tell from a refusal. Line breaks vanish without
// leaving a space.
TEST(BagRules, ALoudspeakerLineIsTrimmedAndKeptShort) {
    EXPECT_EQ(HornLine(std::string(25, 'a')), std::string(25, 'a'));
    EXPECT_EQ(HornLine(std::string(26, 'a')), std::nullopt);
    EXPECT_EQ(HornLine("   "), "");
    EXPECT_EQ(HornLine(" hi\nthere "), "hithere");
}

TEST(BagRules, AmountsOfTheShopTabAreWholePacksWithinTheLimit) {
    const PackRule rule{.Pack = 10, .Limit = 50};
    struct Case {
        // The three steps share one signature, so a single table can drive them all.
        AmountChange (*step)(std::string_view, const PackRule&, u32);
        const char* typed;
        std::optional<std::string> amount;
        std::optional<u64> total;
        bool limit;
    };
    // The price of 7 is for a whole pack, so 50 pieces in packs of 10 cost 5 * 7 = 35. Typed
    // amounts round down to whole packs but never below one: 37 becomes 30, and 3 becomes 10.
    // Pressing up at the limit changes neither amount nor total and only reports the limit,
    // whereas typing 80 also sets the amount back to 50.
    for (const Case& c : {Case{PackUp, "40", "50", 35, false},
                          {PackUp, "50", std::nullopt, std::nullopt, true},
                          {PackUp, "45", "55", 35, false},
                          {PackDown, "10", "10", 7, false},
                          {PackDown, "-2147483648", "10", 7, false},
                          {PackTyped, "37", "30", 21, false},
                          {PackTyped, "3", "10", 7, false},
                          {PackTyped, "80", "50", 35, true},
                          {PackTyped, "abc", "10", 7, false},
                          {PackUp, "x", std::nullopt, std::nullopt, false}}) {
        const AmountChange change = c.step(c.typed, rule, 7);
        EXPECT_EQ(change.Amount, c.amount) << c.typed;
        EXPECT_EQ(change.Total, c.total) << c.typed;
        EXPECT_EQ(change.LimitReached.has_value(), c.limit) << c.typed;
    }
    // Fifty packs at this price go far beyond 32 bits.
    EXPECT_EQ(PackTyped("50", {.Pack = 1, .Limit = 60000}, 4'000'000'000u).Total, 200'000'000'000u);
}

TEST(BagRules, AnArticleWithoutARuleHasNoLimitAndOneWithoutAPackFallsBackToOne) {
    const PackRule unlimited{.Pack = 10};
    EXPECT_EQ(PackUp("20", unlimited, 7).Amount, "30");
    EXPECT_EQ(PackUp("20", unlimited, 7).Total, 21u);
    EXPECT_EQ(PackDown("20", unlimited, 7).Amount, "10");
    EXPECT_EQ(PackTyped("125", unlimited, 7).Amount, "120");
    // 125 rounds down to 12 packs, and 12 * 7 = 84.
    EXPECT_EQ(PackTyped("125", unlimited, 7).Total, 84u);
    EXPECT_FALSE(PackTyped("4000000000", unlimited, 7).LimitReached);
    // A pack of 0 must not be divided by: the buttons fall back to 1, and a typed amount is left
    // as it stands.
    const PackRule noPack{.Pack = 0, .Limit = 50};
    EXPECT_EQ(PackUp("20", noPack, 7).Amount, "1");
    EXPECT_EQ(PackDown("20", noPack, 7).Amount, "1");
    EXPECT_EQ(PackTyped("20", noPack, 7).Amount, std::nullopt);
    EXPECT_EQ(PacksToBuy("30", 10), 3u);
    // Without a pack size, or with a negative amount, there is nothing to buy.
    EXPECT_EQ(PacksToBuy("30", 0), 0u);
    EXPECT_EQ(PacksToBuy("-3", 10), 0u);
}

TEST(BagRules, GiveAmountsAreCheckedInOrder) {
    const GiveRule rule{.Min = 5, .Step = 5, .Max = 40, .Surplus = 0, .Configured = true};
    struct Case {
        const char* typed;
        std::string_view hint;
        std::optional<std::string> reset;
        u32 amount;
    };
    // The minimum is judged before the step: 3 fails both and gets the hint for the minimum.
    // Negative numbers and text count as below the minimum too. A refused amount is replaced by
    // the nearest bound it broke, or by the minimum when it misses the step, as 12 does; 15 passes
    // with no hint and no reset.
    for (const Case& c : {Case{"12", "VD_Give4", "5", 5},
                          {"45", "VD_Buy1", "40", 40},
                          {"3", "VD_Buy2", "5", 5},
                          {"-7", "VD_Buy2", "5", 5},
                          {"junk", "VD_Buy2", "5", 5},
                          {"15", "", std::nullopt, 15}}) {
        const GiveAmountCheck check = CheckGiveAmount(c.typed, rule);
        EXPECT_EQ(check.HintKey, c.hint) << c.typed;
        EXPECT_EQ(check.Reset, c.reset) << c.typed;
        EXPECT_EQ(check.Amount, c.amount) << c.typed;
    }
    // An item without a row in the table still has a minimum of 10, but 4000000 passes, so no
    // small maximum applies.
    const GiveRule none = GiveRuleOf(nullptr);
    EXPECT_TRUE(CheckGiveAmount("10", none).Passed());
    EXPECT_TRUE(CheckGiveAmount("4000000", none).Passed());
    EXPECT_EQ(CheckGiveAmount("9", none).HintKey, "VD_Buy2");
    // A step of 0 cannot be divided by: 0 passes, and 3 is refused as off the step.
    const GiveRule stepless{.Min = 0, .Step = 0, .Max = 9, .Configured = true};
    EXPECT_TRUE(CheckGiveAmount("0", stepless).Passed());
    EXPECT_EQ(CheckGiveAmount("3", stepless).HintKey, "VD_Give4");
}

TEST(BagRules, GiveButtonsSaturateAndFallBackToTheMinimum) {
    const tagFishItemGives configured{.ItemID = 908, .GiveMin = 5, .GiveOnce = 5, .MaxGiveNum = 40};
    const GiveRule rule = GiveRuleOf(&configured);
    EXPECT_EQ(GiveUp("10", rule).Amount, "15");
    // Adding the step of 5 would wrap round, so the amount stays at the largest u32. The maximum
    // of 40 is not applied by the button; CheckGiveAmount does that.
    EXPECT_EQ(GiveUp("4294967295", rule).Amount, "4294967295");
    EXPECT_EQ(GiveUp("?", rule).Amount, "5");
    EXPECT_EQ(GiveDown("10", rule).Amount, "5");
    // 7 - 5 = 2 is under the minimum of 5 and is flagged, while 10 - 5 lands exactly on it and is
    // allowed.
    EXPECT_TRUE(GiveDown("7", rule).BelowMinimum);
    EXPECT_EQ(GiveDown("-2147483648", rule).Amount, "5");
    EXPECT_EQ(GiveUp("10", GiveRuleOf(nullptr)).Amount, "11");
    // Without a row, up adds 1, but down goes from 30 straight to the minimum of 10.
    EXPECT_EQ(GiveDown("30", GiveRuleOf(nullptr)).Amount, "10");
}

TEST(BagRules, GoldBulletsAndWhatMustStay) {
    EXPECT_TRUE(IsGoldBullet(910));
    EXPECT_FALSE(IsGoldBullet(911));
    // The limit itself may be reached: 90 + 10 = 100 passes and 90 + 11 does not.
    EXPECT_TRUE(ExceedsGoldBullets(90, 11, 100));
    EXPECT_FALSE(ExceedsGoldBullets(90, 10, 100));
    // In 32 bits this sum would wrap to about 105 million and seem to be within the limit.
    EXPECT_TRUE(ExceedsGoldBullets(4'000'000'000u, 400'000'000u, 4'294'967'295u));
    EXPECT_EQ(GoldBulletsLeft(90, 100), 10u);
    // Already over the limit, so nothing is left; a plain unsigned subtraction would give a huge
    // number.
    EXPECT_EQ(GoldBulletsLeft(120, 100), 0u);
    // 10 - 8 leaves 2 where 3 must stay; giving 7 leaves exactly 3.
    EXPECT_TRUE(LeavesTooFew(10, 8, 3));
    EXPECT_FALSE(LeavesTooFew(10, 7, 3));
}

TEST(BagRules, TheForgeRefusesWhatItCannotSend) {
    const std::vector<u16> rates{1, 2, 3}, unlock{0, 10, 20}, material{0, 5, 8};
    const std::vector<u32> rough{0, 20, 40};
    // ForgeTables and the materials in the cases are spans over these vectors, so the vectors must
    // outlive them.
    const ForgeTables tables{rates, unlock, material, rough};
    const std::vector<std::optional<u32>> enough{5, 5, 5, 5}, shortOne{5, 4, 5, 5}, missing{5, std::nullopt, 5, 5};
    struct Case {
        std::size_t rate;
        std::span<const std::optional<u32>> materials;
        u32 diamonds;
        ForgeRefusal refusal;
    };
    // The rate is the index into the tables. Rate 1 needs 10 diamonds and 5 of each of the four
    // materials, and an unknown count is treated as too few. Rate 3 is past the last row, so
    // everything is unlocked, while rate 0 or a list of only three materials cannot be forged. The
    // 99 diamonds rule out a refusal for lack of them.
    for (const Case& c : {Case{1, enough, 10, ForgeRefusal::None},
                          {1, enough, 9, ForgeRefusal::Diamonds},
                          {1, shortOne, 10, ForgeRefusal::Materials},
                          {1, missing, 10, ForgeRefusal::Materials},
                          {3, enough, 99, ForgeRefusal::AllUnlocked},
                          {0, enough, 99, ForgeRefusal::NotForgeable},
                          {1, std::span(enough).first(3), 99, ForgeRefusal::NotForgeable}})
        EXPECT_EQ(CheckForge(tables, {c.rate, c.materials, c.diamonds}), c.refusal) << c.rate;
    // This table ends before row 1, so the check must refuse instead of reading past its end.
    const ForgeTables shortRough{rates, unlock, material, std::span(rough).first(1)};
    EXPECT_EQ(CheckForge(shortRough, {1, enough, 99}), ForgeRefusal::NotForgeable);
    // The share is capped at 1. When 0 stones are needed it is full with any in hand and empty
    // with none, which avoids dividing by 0; an unknown need gives 0.
    EXPECT_EQ(StoneShare(10, 20), 0.5f);
    EXPECT_EQ(StoneShare(30, 20), 1.0f);
    EXPECT_EQ(StoneShare(3, 0u), 1.0f);
    EXPECT_EQ(StoneShare(0, 0u), 0.0f);
    EXPECT_EQ(StoneShare(3, std::nullopt), 0.0f);
}

}  // namespace
