// The fish-coin trade's checks and arithmetic, the notices' dates and the floating button's slide, without windows.
#include "shop/trade/trade_rules.h"

#include <gtest/gtest.h>

#include "shop/promotion/web_view_ui.h"
#include "shop/trade/trade_exchange_comfirm_info_wnd.h"
#include "shop/trade/ui_tarvo_fish_coin_trade_wnd.h"

using namespace TradeRules;

// The whole text must be one number that fits 64 signed bits: one above the maximum is refused and
// not wrapped, and so is a row of zeros ending in 1, for its length alone. Zero and negative
// amounts do parse; refusing those is left to SubmitRefusal.
TEST(TradeRules, AmountsAreReadStrictly) {
    for (const auto& [text, amount] : std::vector<std::pair<std::string, std::optional<i64>>>{
             {"1500", 1500},
             {"0", 0},
             {"-20", -20},
             {"9223372036854775807", INT64_MAX},
             {"", std::nullopt},
             {"-", std::nullopt},
             {"12a", std::nullopt},
             {"9223372036854775808", std::nullopt},
             {"000000000000000000001", std::nullopt},
         })
        EXPECT_EQ(ParseAmount(text), amount) << '"' << text << '"';
}

// Bands include both ends, so 999 still trades at 100 and 1000 already at 80. Amounts outside
// them, such as 0, -5 and 500000, take the last band's ratio. Diamonds divides and drops the
// fraction: 1500 at 80 is 18.75 and gives 18.
TEST(TradeRules, TheBandOfAnAmountGivesItsRatio) {
    const std::vector<ExchangeRatioInfoModel> bands{{1, 999, 100}, {1000, 99999, 80}};
    for (const auto& [amount, ratio, diamonds] : std::vector<std::tuple<i64, i32, i64>>{
             {1500, 80, 18}, {999, 100, 9}, {1000, 80, 12}, {1, 100, 0}, {0, 80, 0}, {-5, 80, 0}, {500000, 80, 6250}}) {
        EXPECT_EQ(PickRatio(bands, amount), ratio) << amount;
        EXPECT_EQ(Diamonds(amount, PickRatio(bands, amount)), diamonds) << amount;
    }
    // Without bands the ratio is 0, and Diamonds answers 0 for a ratio of zero or less, so it
    // never divides by it.
    EXPECT_EQ(PickRatio({}, 1500), 0);
    EXPECT_EQ(Diamonds(1500, 0), 0);
    EXPECT_EQ(Diamonds(1500, -3), 0);
    // The largest amount at a ratio of 1 comes back unchanged, which leaves no room for an
    // intermediate sum that overflows.
    EXPECT_EQ(Diamonds(INT64_MAX, 1), INT64_MAX);
    EXPECT_EQ(RatioText(80), "Exchange Rate80 : 1");
}

// The order matters because the player sees only the first refusal. Several cases therefore break
// two rules at once, and the expected text tells which was checked first: the binding, the first
// id, the second id, the amount's presence, and then whether the ids agree.
TEST(TradeRules, SubmitChecksRunInOrder) {
    // Two entries that pass as they stand, one for each kind of trade. The kinds differ in the
    // words of their refusals, and the amount equals the spendable 500 exactly.
    const Entries transfer{false, true, "1234567", "1234567", "500", 500};
    const Entries exchange{true, true, "reefdiver", "reefdiver", "500", 500};
    // Takes the entries by value, so each change starts from an unspoiled copy. An empty result,
    // meaning no refusal, becomes "passes" and can be compared as text like the others.
    const auto with = [](Entries entries, auto change) {
        change(entries);
        return SubmitRefusal(entries).value_or("passes");
    };
    EXPECT_EQ(with(transfer, [](Entries&) {}), "passes") << "the whole spendable amount";
    EXPECT_EQ(with(exchange, [](Entries&) {}), "passes");
    struct Case {
        // One change to good entries and the refusal that it must bring in either kind of trade.
        std::function<void(Entries&)> change;
        const char* transferText;
        const char* exchangeText;
    };
    // Ids are compared as texts, so "01234567" is not the same as "1234567" even though the
    // numbers are equal. With 500 to spend, 501 is the first amount that is too much.
    const std::vector<Case> cases{
        {[](Entries& e) { e.isBound = false, e.firstId = ""; },
         "Tourist account can not initiate transaction, please bind first",
         "Tourist account can not initiate transaction, please bind first"},
        {[](Entries& e) { e.firstId = "", e.secondId = ""; }, "Please enter the correct game ID",
         "Please enter the correct TARVO ID"},
        {[](Entries& e) { e.secondId = "", e.amount = ""; }, "Please enter and confirm the correct game ID",
         "Please enter and confirm the correct TARVO ID"},
        {[](Entries& e) { e.amount = "", e.secondId = "x"; }, "Please enter the correct transfer amount",
         "Please enter the correct number of coins"},
        {[](Entries& e) { e.secondId = "0" + e.firstId; }, "The game ID is not the same, please confirm.",
         "The TARVO ID is not the same, please confirm."},
        {[](Entries& e) { e.amount = "501"; }, "There are not enough gold coins", "There are not enough gold coins"},
        // Nothing moves for nothing, and a text that is not a number is no amount.
        {[](Entries& e) { e.amount = "0"; }, "Please enter the correct transfer amount",
         "Please enter the correct number of coins"},
        {[](Entries& e) { e.amount = "-40"; }, "Please enter the correct transfer amount",
         "Please enter the correct number of coins"},
        {[](Entries& e) { e.amount = "-"; }, "Please enter the correct transfer amount",
         "Please enter the correct number of coins"},
        {[](Entries& e) { e.amount = "99999999999999999999999"; }, "Please enter the correct transfer amount",
         "Please enter the correct number of coins"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(with(transfer, cases[i].change), cases[i].transferText) << i;
        EXPECT_EQ(with(exchange, cases[i].change), cases[i].exchangeText) << i;
    }
}

// The state is matched letter for letter: "1" and "001" are not "01" and fall to the colour for
// everything else, as an empty state does.
TEST(TradeRules, RecordStatesHaveTheirColours) {
    EXPECT_EQ(StateColour("01"), "00C0BE");
    EXPECT_EQ(StateColour("02"), "FF0000");
    for (const char* other : {"", "03", "1", "001"})
        EXPECT_EQ(StateColour(other), "FF8100") << other;
}

TEST(TradeRules, ANoticeIsCurrentStrictlyBetweenItsTimes) {
    // The present is passed in, so the result does not depend on the day on which the test runs.
    const DateTime now = *DateTime::Make(2026, 5, 10, 12);
    // Gives no time for a text that cannot be read, and IsNoticeCurrent takes a missing time at
    // either end as not current. A date alone or a time without seconds is readable.
    const auto at = [](std::string_view text) { return DateTime::Parse(text); };
    EXPECT_TRUE(IsNoticeCurrent(at("2026-05-10 11:59:59"), at("2026-05-10 12:00:01"), now));
    // Both ends are excluded: a notice that starts or ends at this very second is not shown.
    EXPECT_FALSE(IsNoticeCurrent(at("2026-05-10 12:00"), at("2026-06-01"), now)) << "starts now";
    EXPECT_FALSE(IsNoticeCurrent(at("2026-05-01"), at("2026-05-10 12:00:00"), now)) << "ends now";
    EXPECT_FALSE(IsNoticeCurrent(at("2026-05-11"), at("2026-06-01"), now)) << "not yet";
    EXPECT_FALSE(IsNoticeCurrent(at("soon"), at("2026-06-01"), now)) << "an unreadable start";
    EXPECT_FALSE(IsNoticeCurrent(at("2026-05-01"), at(""), now)) << "an unreadable end";
}

// The presets run from 0 to 8. The last text is 2^32, which would wrap to the valid head 0 if it
// were cut to 32 bits, so it has to be refused before that.
TEST(TradeRules, OnlyAPresetHeadNumberChangesThePicture) {
    for (const auto& [text, head] :
         std::vector<std::pair<std::string, std::optional<u32>>>{{"0", 0},
                                                                 {"8", 8},
                                                                 {"9", std::nullopt},
                                                                 {"-1", std::nullopt},
                                                                 {"", std::nullopt},
                                                                 {"x", std::nullopt},
                                                                 {"4294967296", std::nullopt}})
        EXPECT_EQ(PresetHead(text), head) << text;
}

TEST(TradeRules, ALaunchReplyIsReadWhole) {
    const auto read = [](const char* text) { return UITarvoFishCoinTradeWnd::ReadLaunch(Json::Parse(text).value()); };
    // Numbers are accepted as texts and as numbers alike: the amount comes quoted here and the
    // head does not.
    const auto full = read(R"({"fina":{"current":"9000","canexchange":"8000"},
                               "main":{"headid":3,"viplevel":2,"nickname":"Finn","id":"1000002"}})");
    EXPECT_EQ(full.current, "9000");
    EXPECT_EQ(full.spendable, 8000);
    EXPECT_EQ(full.head, 3u);
    EXPECT_EQ(full.nickname, "Finn");
    // A bad field spoils itself alone. The unreadable amount becomes 0 with an empty text, and
    // head 44, beyond the presets, is left out so that the picture stays as it is.
    const auto odd = read(R"({"fina":{"current":"9000","canexchange":"lots"},"main":{"headid":"44"}})");
    EXPECT_EQ(odd.spendable, 0) << "a spendable amount that is not a number allows nothing";
    EXPECT_EQ(odd.spendableText, "");
    EXPECT_EQ(odd.head, std::nullopt);
    // A section of the wrong kind, here an array and a text, counts as absent, and the two flags
    // let the caller tell that from a section with empty fields.
    const auto none = read(R"({"fina":[1,2],"main":"me"})");
    EXPECT_FALSE(none.hasFina);
    EXPECT_FALSE(none.hasMain);
}

// The result is optional, which keeps a refused list apart from an empty one.
TEST(TradeRules, ABandListWithABadBandIsRefusedWhole) {
    const auto read = [](const char* text) { return UITarvoFishCoinTradeWnd::ReadBands(Json::Parse(text).value()); };
    EXPECT_EQ(read(R"({"radioconfig":[{"goldmin":1,"goldmax":"999","radio":100}]})")->size(), 1u);
    EXPECT_TRUE(read(R"({})")->empty()) << "no list is an empty list";
    // The first band is good, yet it is not kept: a list with a gap would price some amounts by
    // the wrong band.
    EXPECT_FALSE(read(R"({"radioconfig":[{"goldmin":1,"goldmax":999,"radio":100},{"goldmin":1}]})"));
    // This upper end does not fit 32 bits, and it is refused and not cut short.
    EXPECT_FALSE(read(R"({"radioconfig":[{"goldmin":1,"goldmax":99999999999,"radio":100}]})"));
}

// The scheme is compared without regard to case and has to be complete: "httpx" begins like "http"
// but does not pass.
TEST(TradeRules, OnlyWebPicturesAreFetched) {
    for (const char* address : {"http://127.0.0.1/a.png", "HTTPS://cdn.example/b.jpg"})
        EXPECT_TRUE(TradeExchangeComfirmInfoWnd::IsPictureAddress(address)) << address;
    for (const char* address : {"file:///etc/passwd", "/home/me/.ssh/id", "ftp://x/y", "", "httpx://a"})
        EXPECT_FALSE(TradeExchangeComfirmInfoWnd::IsPictureAddress(address)) << address;
}

// The origin is the middle of the screen, so the edges lie at x ±640 and y ±360. Within the middle
// band the button goes to the side, to the right from x 0 upwards and to the left below it;
// outside the band it goes to the top or bottom and keeps its x.
TEST(FloatingButton, SlidesToTheNearestEdge) {
    // A screen of 1280 × 720 units: the middle band is between y -180 and 180.
    struct Case {
        Vec3 at;
        // All three stay empty where no slide is expected.
        std::optional<Vec3> from, to, rotation;
    };
    // A position off the screen is first brought back to its edge, so {900, -500} starts from
    // {640, -360} and is already where it should end. Exactly on the band's border, at y 180 or
    // -180, neither rule applies and there is no slide.
    const std::vector<Case> cases{
        {{200, 50, 0}, Vec3{200, 50, 0}, Vec3{640, 50, 0}, Vec3{0, 0, 0}},
        {{0, -179, 0}, Vec3{0, -179, 0}, Vec3{640, -179, 0}, Vec3{0, 0, 0}},
        {{-1, 100, 0}, Vec3{-1, 100, 0}, Vec3{-640, 100, 0}, Vec3{0, 180, 0}},
        {{300, -250, 0}, Vec3{300, -250, 0}, Vec3{300, -360, 0}, Vec3{0, 180, 0}},
        {{-300, 250, 0}, Vec3{-300, 250, 0}, Vec3{-300, 360, 0}, Vec3{0, 180, 180}},
        {{900, -500, 0}, Vec3{640, -360, 0}, Vec3{640, -360, 0}, Vec3{0, 180, 0}},
        {{-2000, 0, 0}, Vec3{-640, 0, 0}, Vec3{-640, 0, 0}, Vec3{0, 180, 0}},
        {{100, 180, 0}, {}, {}, {}},
        {{100, -180, 0}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        const auto slide = WebViewUI::SlideToEdge(c.at, 1280, 720);
        // Checked first and with an assertion, because the comparisons below read the expected
        // values, which must exist whenever a slide does.
        ASSERT_EQ(slide.has_value(), c.to.has_value()) << c.at.x << ", " << c.at.y;
        if (!slide)
            continue;
        EXPECT_EQ(slide->from, *c.from) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(slide->to, *c.to) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(slide->rotation, *c.rotation) << c.at.x << ", " << c.at.y;
    }
}
