/*
 * Checks the small value types and conversions: formatting, number parsing, text, dates, JSON,
 * ordered maps and the protocol's packing. Each test sets plain input beside the edge where a
 * simpler way would go wrong, such as overflow, half a character or a missing member. The tests
 * share no state and can run in any order.
 */
#include <gmock/gmock.h>

#include "base/component_math.h"
#include "base/date_time.h"
#include "base/format.h"
#include "base/json.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "base/utility.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Format, FillsWhatItCanAndLeavesTheRest) {
    // Placeholders without an argument stay as written, doubled braces become single, and an
    // unclosed one is left alone. Inserted text is not searched again, so an argument "{1}" stays
    // "{1}". A u8 prints as a number, 65 and not "A", and 2.25 rounds away from zero to 2.3.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1}-{0}-{1}", "a", 2), "2-a-2"},
        {Format("{0:00}:{1:D3}", 5, -7), "05:-007"},
        {Format("{0:0.0} {1:F2} {2:0.##}", 2.25f, 3, 1.5), "2.3 3.00 1.5"},
        {Format("{0} {1}", 1.2345f, 0.1f + 0.2f), "1.2345 0.3"},
        {Format("{0:N0} {1:N0} {2:N0} {3:N0}", 128450, 999, -1234567, u64{1000}), "128,450 999 -1,234,567 1,000"},
        {Format("{0:N2} {1:N0}", 12345.678, 0), "12,345.68 0"},
        {Format("{2} {x} { {{0}} {0", 1), "{2} {x} { {0} {0"},
        {Format("{0}{1}", "{1}", u8{65}), "{1}65"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(Numbers, ParsingIsStrictAndConversionsAreDefinedEverywhere) {
    // Spaces around the number and one plus sign are allowed; the list below shows what is not.
    EXPECT_EQ(Parse<u8>(" +255 "), 255);
    for (const char* bad : {"256", "-1", "", "1.0", "1x", "+-1", "0x10"})
        EXPECT_FALSE(Parse<u8>(bad)) << bad;
    for (const char* bad : {"nan", "inf", "1e99", "1,5"})
        EXPECT_FALSE(Parse<f32>(bad)) << bad;
    // A plain cast of NaN or of a value outside the target's range is undefined in C++. Here NaN
    // gives 0 and the rest stop at the nearest limit.
    EXPECT_EQ(Truncate<i32>(NAN), 0);
    EXPECT_EQ(Truncate<i32>(3e9f), INT32_MAX);
    EXPECT_EQ(Truncate<u8>(-4.5f), 0);
    // Signed overflow is undefined for a plain +, so the wrap has to be asked for.
    EXPECT_EQ(WrappingAdd(INT32_MAX, 1), INT32_MIN);
}

TEST(Text, CountsUtf16UnitsAndSurvivesMalformedInput) {
    // The fish emoji lies beyond 16 bits and takes two units: 1 + 1 + 2 = 4.
    EXPECT_EQ(Utf16Length("a鱼🐟"), 4u);
    // The last two bytes are the start of an unfinished character, and each counts as one unit,
    // matching the two U+FFFD that ToUtf16 gives below.
    EXPECT_EQ(Utf16Length("a\xE9\xB1"), 3u);
    // A limit of 3 would fall inside the emoji's pair, so the whole emoji is left out.
    EXPECT_EQ(Utf16Left("a鱼🐟", 3), "a鱼");
    EXPECT_EQ(WithoutLastCharacter("a鱼"), "a");
    EXPECT_EQ(ToUtf16("a\xE9\xB1"), u"a\uFFFD\uFFFD");
    std::u32string codePoints = U"x";
    // Appends, so the "x" already there stays in front.
    AppendCodePoints("a\xE9\xB1鱼", codePoints);
    AppendCodePoints("🐟", codePoints);
    EXPECT_EQ(codePoints, U"xa\uFFFD\uFFFD鱼🐟");
    // Half a surrogate pair cannot be written as UTF-8 and is replaced.
    EXPECT_EQ(ToUtf8(std::u16string{0xD83D, u'x'}), "\uFFFDx");
    EXPECT_EQ(UrlDecode(UrlEncode("a b&鱼+")), "a b&鱼+");
    // Only %41 is a complete escape; the broken ones stay as they are.
    EXPECT_EQ(UrlDecode("%4%zz%41%"), "%4%zzA%");
}

TEST(DateTime, RefusesImpossibleDatesAndStopsAtTheCalendarsEnds) {
    EXPECT_FALSE(DateTime::Make(2025, 2, 29));
    EXPECT_FALSE(DateTime::Parse("2025-04-31"));
    const DateTime leapDay = DateTime::Parse("2024/2/29 18:05:09").value();
    // Lower-case hh counts twelve hours, so 18 becomes 06.
    EXPECT_EQ(leapDay.ToString("yy.M.d hh:mm:ss"), "24.2.29 06:05:09");
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    // January's 31 days and 29 of February make 60.
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    // February 2025 has no 29th, so the day drops to the 28th and does not run into March.
    EXPECT_EQ(leapDay.AddMonths(12).ToString(), "2025-02-28 18:05:09");
    EXPECT_EQ((leapDay - DateTime::UnixEpoch()).WholeSeconds(), 1709229909);
    // Too large a step stops at the last second of year 9999, and one backwards stops at the
    // default DateTime.
    EXPECT_EQ(leapDay.AddSeconds(1e30).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(leapDay.AddSeconds(-1e30), DateTime());
}

TEST(Json, ReadsLooselyTypedRepliesAndKeepsMemberOrder) {
    // The big number is 2^53 + 1, which a double cannot hold, so it shows whether whole numbers
    // keep all their digits. The id is a number sent as text.
    const Json reply = Json::Parse(R"({"id":"12","big":9007199254740993,"list":[1,{"a":true}]})").value();
    EXPECT_EQ(reply["id"].Number<i32>(), 12);
    EXPECT_EQ(reply["big"].Number<i64>(), 9007199254740993);
    EXPECT_FALSE(reply["big"].TryNumber<i32>());
    EXPECT_TRUE(reply["list"].At(1)["a"].Bool());
    // A missing member or index gives null, which can be asked further, so a chain needs no check
    // at each step.
    EXPECT_TRUE(reply["list"]["no"].At(3)["such"].IsNull());

    Json list = reply["list"];
    // Appending to the copy must leave the reply's own list at two items.
    list.Append(2);
    EXPECT_EQ(reply["list"].Size(), 2u);
    EXPECT_EQ(Json::Object({{"z", 1}, {"a", "x"}}).Dump(), R"({"z":1,"a":"x"})");

    EXPECT_FALSE(Json::Parse("<html>"));
    // The brackets match, so it is the depth of 5000 that gets this refused.
    EXPECT_FALSE(Json::Parse(std::string(5000, '[') + std::string(5000, ']')));
}

TEST(OrderedMap, KeepsInsertionOrderThroughCopiesAndErasure) {
    OrderedMap<int, char> map{{3, 'c'}, {1, 'a'}, {2, 'b'}};
    OrderedMap<int, char> copy = map;
    // Emptying the original shows whether the copy has entries of its own.
    map.clear();
    // Assigning to a key that exists keeps its place, so 3 stays first, while the new key 0 goes
    // last.
    copy.insert_or_assign(3, 'C');
    copy.erase(1);
    copy[0] = 'z';
    EXPECT_THAT(copy, ElementsAre(Pair(3, 'C'), Pair(2, 'b'), Pair(0, 'z')));
}

TEST(Utility, TakesQuaternionsAsFourNumbers) {
    const Quat a(1, 2, 3, 4), b(4, 4, 2, 1);
    // Works number by number, not as a quaternion product: 1 * 4 + 1 = 5, 2 * 4 + 2 = 10, 3 * 2 +
    // 3 = 9, 4 * 1 + 4 = 8.
    EXPECT_EQ(Utility::MulAdd(a, b, a), Quat(5, 10, 9, 8));
    EXPECT_EQ(Utility::DivQ(a, b), Quat(0.25f, 0.5f, 1.5f, 4));
    EXPECT_EQ(Utility::MaxQ(a, b), Quat(4, 4, 3, 4));
}

TEST(Utility, PacksAsTheProtocolExpects) {
    // Ninety degrees map to 32767, so 45 gives 16383.5 and the fraction is dropped.
    EXPECT_EQ(Utility::FloatToShort(45), 16383);
    EXPECT_EQ(Utility::FloatToShort(-90), -32767);
    EXPECT_EQ(Utility::ToShort(-2.5f), -2);
    // Here the lowest byte is the first part of the address, while StringToIP below puts the first
    // part in the highest byte. The two do not undo each other.
    EXPECT_EQ(Utility::IPToString(0x0100007F), "127.0.0.1");
    EXPECT_EQ(Utility::StringToIP("127.0.0.1"), 0x7F000001u);
    // Four parts are required, and the first is left out of the dotted form.
    EXPECT_EQ(Utility::VerToDotStr(Utility::VersionToUint("1_2_3_4").value()), "2.3.4");
    EXPECT_FALSE(Utility::VersionToUint("1_2_3"));
    // Counts bytes up to a two-byte zero, which sits at offset 4 here. Without one the whole
    // length counts, even when it is odd.
    EXPECT_EQ(Utility::GetByteCharCount(Bytes{0x41, 0, 0x42, 0, 0, 0, 0x43, 0}), 4u);
    EXPECT_EQ(Utility::GetByteCharCount(Bytes{0x41, 0, 0}), 3u);
}

}  // namespace
