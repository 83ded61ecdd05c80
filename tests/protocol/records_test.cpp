/*
 * Checks small helpers of the protocol records on their own: the range of phone numbers at compile
 * time, the 256 flags of an int256, and the walk over a record's named fields.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/protocol/commands/table.h"
#include "net/protocol/int256.h"
#include "net/protocol/named_fields.h"

// Exactly the numbers of eleven digits pass.
static_assert(!FishDataInfo::IsCanUsePhone(9'999'999'999) && FishDataInfo::IsCanUsePhone(10'000'000'000));
static_assert(FishDataInfo::IsCanUsePhone(99'999'999'999) && !FishDataInfo::IsCanUsePhone(100'000'000'000));

TEST(Int256, FlagsCountFromTheLowestBitOfTheFirstByte) {
    int256 set;
    for (const u8 flag : {8, 9, 255})
        int256Function::SetBitStates(set, flag, true);
    int256Function::SetBitStates(set, 8, false);
    // Clearing twice would set the flag again if the call merely toggled it.
    int256Function::SetBitStates(set, 8, false);

    int256 expected;
    // Flag 9 is bit 1 of byte 1, and 255 is bit 7 of byte 31.
    expected.Value[1] = 0x02;
    expected.Value[31] = 0x80;
    EXPECT_EQ(set.Value, expected.Value);
    // An int, because a u8 would wrap and never reach 256.
    for (int flag = 0; flag < 256; ++flag)
        EXPECT_EQ(int256Function::GetBitStates(set, static_cast<u8>(flag)), flag == 9 || flag == 255) << flag;

    int256Function::Clear(set);
    EXPECT_EQ(set, int256{});
}

TEST(NamedFields, PairsEachFieldWithItsName) {
    const tagRoomUserInfo user{.UserID = 5, .FaceID = 6};
    std::vector<std::pair<std::string_view, u32>> seen;
    ForEachField(user, [&](std::string_view name, u32 value) { seen.emplace_back(name, value); });
    EXPECT_THAT(seen, testing::ElementsAre(testing::Pair("UserID", 5), testing::Pair("FaceID", 6)));
}
