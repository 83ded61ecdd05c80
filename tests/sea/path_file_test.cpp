/*
 * Checks reading and writing of path files, and the planning of launches, against one small file.
 * HandMadeFile supplies its bytes and SmallFile the parsed result: group 0 is a school of two
 * fish, group 1 a formation of three. The damage and trailer tests alter a copy of the bytes
 * instead. Tests that provoke log messages declare them in ExpectedErrors before the call that
 * logs them.
 */
#include "sea/path_file.h"

#include <gtest/gtest.h>

#include "base/byte_stream.h"
#include "sea/fish_launch.h"
#include "tests/support/expected_errors.h"

namespace {

// The format spelled out number by number, independently of the writer.
class HandMadeFile {
public:
    // The first Put fills 12 bytes, so the first path starts at byte 12; the damage test relies on
    // that. Each path is followed by its mirror image with y negated, but a path group lists all
    // its paths first and then all their images.
    HandMadeFile() {
        Put(0xC0FFEEu, u16{1}, u16{1}, u16{2}, u16{1});
        Path(1), Path(-1);
        Put(i16{2});
        Path(2), Path(3), Path(-2), Path(-3);
        Put(20.f, 10.f, 4.f, 0.f, 0.f, 0.f, 1.f, 1.f, 1.5f, 2.f, 2.5f);
        Put(true, u16{0}, 1.5f, u8{7}, 2.f, 3.f, true, u16{0}, u16{0});
        Put(false, 10.f, 0.f, 0.f, u16{1}, u16{0}, u16{2});
        Put(u8{4}, u16{1}, 1.f, 2.f, 1.f, false, 10.f, 0.f, 0.f);
        Put(u8{5}, u16{2}, 0.5f, 3.f, 1.25f, false, 0.f, 0.f, 0.f, -40.f, 6.f, 2.f);
        Path(4), Path(5);
        Put(i16{1});
        Path(6);
        Put(0x2BA7EBA3u);
    }

    Bytes Written() const { return m_Out.Written(); }

private:
    // Each value is written at the size of its own type, so the suffixes and casts at the calls
    // are the file layout. A plain 2 takes four bytes where u16{2} takes two. The fold keeps the
    // order of the arguments.
    void Put(auto... values) { (m_Out.Write(values), ...); }

    // Two samples at height y, 100 apart, moved by (1, 2, 900).
    void Path(f32 y) {
        Put(1.f, 0.f, 0.f, 1.f, 0.f, 1.f, 0.f, 2.f, 0.f, 0.f, 1.f, 900.f, 0.f, 0.f, 0.f, 1.f);
        Put(0.f, 1.f, 0.f, 0.f, 100.f, 200.f, true, 2, 1, u8{1}, u16{1500});
        Put(0.f, y, 0.f, 0.f, 0.f, 0.f, 1.f, 1.f, i16{0});
        Put(100.f, y, 0.f, 0.f, 0.f, 0.f, 1.f, 0.5f, i16{0});
    }

    ByteWriter m_Out;
};

PathFile SmallFile() {
    return ReadPathFile(HandMadeFile().Written()).value();
}

TEST(PathFile, ReadsEverySection) {
    const PathFile file = SmallFile();
    EXPECT_EQ(file.m_PathCRC, 0xC0FFEEu);
    const PathLinearInterpolator& path = *file.GetPath(0, true);
    // Time 0.25 of length 200 is 50 along the path, halfway between the two samples. Moved by (1,
    // 2, 900), the mirrored path at y = -1 gives (51, 1, 900).
    EXPECT_EQ(path.ToWorld(path.GetPos(0.25f)), Vec3(51, 1, 900));
    EXPECT_EQ(path.m_WorldRotation.y, 1);
    EXPECT_EQ(path.SampleMaxDistance(), 200);
    EXPECT_EQ(path.GetNode(0)->Times, 1500);
    EXPECT_EQ(path.GetSplineDataUnzip(1), 0.5f);
    EXPECT_EQ(file.GetPathGroup(0, true)->at(1).GetPos(0).y, -3);
    EXPECT_EQ(file.GetFishData(0)->Size, Vec3(20, 10, 4));
    EXPECT_EQ(file.GetFishData(0)->LengthOf(FishClipType::CLIP_CHAOFENG), 2);
    EXPECT_EQ(file.GetFishGroup(0)->PathGroupData.value().ActionSpeed, 3);
    EXPECT_EQ(file.GetFishGroup(1)->GroupDataArray.at(1).ActionSpeed, 1.25f);
    // The bytes move these paths by (1, 2, 900) like the others, but reading drops that for the
    // three special ones, so they start at their own local position.
    EXPECT_EQ(file.m_BoLang.ToWorld(file.m_BoLang.GetPos(0)), Vec3(0, 4, 0));
    EXPECT_EQ(file.m_DouDongPath.ToWorld(file.m_DouDongPath.GetPos(0)), Vec3(0, 5, 0));
    EXPECT_EQ(file.m_LongJuanFeng.at(0).ToWorld(Vec3()), Vec3());
}

TEST(PathFile, WritesWhatItRead) {
    PathFile file = SmallFile();
    // Reading cleared the position of the special paths, so it is put back here to make the bytes
    // comparable.
    for (PathLinearInterpolator* special : {&file.m_BoLang, &file.m_DouDongPath, &file.m_LongJuanFeng[0]})
        special->SetWorldPosition({1, 2, 900});
    const Bytes expected = HandMadeFile().Written();
    const Bytes written = WritePathFile(file);
    // The first four bytes hold m_PathCRC and are left out of the comparison; the rest must match
    // exactly.
    EXPECT_EQ(Bytes(written.begin() + 4, written.end()), Bytes(expected.begin() + 4, expected.end()));
}

TEST(PathFile, DamageGivesNoFile) {
    const ExpectedErrors errors{"ends too early", "count is out of range", "not finite"};
    const Bytes whole = HandMadeFile().Written();
    for (size_t size = 0; size < whole.size(); size += 7)
        EXPECT_FALSE(ReadPathFile(ByteView(whole).first(size))) << size;

    // Within a path, 20 floats and the sample spacing take 84 bytes, then come the length (4) and
    // a flag (1), so the sample count is at 89. The leading 12 is the file header.
    constexpr size_t SampleCountAt = 12 + 89;
    constexpr size_t LengthAt = 12 + 84;
    for (const auto& [at, value] :
         {std::pair{SampleCountAt, 0x7FFFFFFF}, {SampleCountAt, -1}, {LengthAt, 0x7FC00000}}) {
        Bytes bytes = whole;
        std::memcpy(&bytes[at], &value, sizeof value);
        EXPECT_FALSE(ReadPathFile(bytes)) << at;
    }
}

TEST(PathFile, AWrongTrailerIsOnlyLogged) {
    const ExpectedErrors errors{"路径文件结束不正确."};
    Bytes bytes = HandMadeFile().Written();
    // No byte of the trailer is zero, so this surely changes it.
    bytes.back() = 0;
    EXPECT_TRUE(ReadPathFile(bytes));
}

TEST(FishLaunch, AFormationTrailsItsFrontAndIsMirroredForTheTopRow) {
    const PathFile file = SmallFile();
    const std::vector<FishLaunch> fish = PlanLaunch(file, 1, 0, true);
    ASSERT_EQ(fish.size(), 3u);
    EXPECT_EQ(fish[0].StartTime, 0);
    // The front of the formation is at x = 10 and this fish at -40, so it trails by 50 on a path
    // 200 long: -50 / 200 = -0.25.
    EXPECT_NEAR(fish[2].StartTime, -0.25f, 1e-4f);
    EXPECT_EQ(fish[2].Offset, Vec3(0, -6, 2));
    EXPECT_EQ(fish[2].Path, file.GetPath(0, true));
    // The high byte is the entry in the group and the low byte the fish within that entry, both
    // counted from 0.
    EXPECT_EQ(fish[2].Place.PathIdx, 0x0101);
    EXPECT_EQ(PlanFish(file, fish[2].Place, true).value().Offset, fish[2].Offset);
    EXPECT_EQ(PlanLaunch(file, 1, 0, false, LaunchScope::FirstEntry).size(), 1u);
}

TEST(FishLaunch, ASchoolHasOneFishOnEachPath) {
    const PathFile file = SmallFile();
    // Path 999 does not exist, which does no harm because a school never looks it up.
    const std::vector<FishLaunch> fish = PlanLaunch(file, 0, 999, false);
    ASSERT_EQ(fish.size(), 2u);
    EXPECT_EQ(fish[1].FishIndex, 7);
    EXPECT_EQ(PlanFish(file, fish[1].Place, false).value().Path, &file.m_PathGroupList[0][1]);
}

TEST(FishLaunch, NumbersOutOfRangeGiveNoFish) {
    const ExpectedErrors errors{"no fish group 2", "no path 1", "路径群:0, 索引:2", "界限1:2", "界限2:1"};
    const PathFile file = SmallFile();
    EXPECT_TRUE(PlanLaunch(file, 2, 0, false).empty());
    EXPECT_TRUE(PlanLaunch(file, 1, 1, false).empty());
    // In turn: an unknown group, a third fish in a school of two, an unknown path, a third entry
    // of two, and a third fish in an entry of two.
    for (const FishPlace& place : {FishPlace{2, 0, 0}, {0, 0, 2}, {1, 1, 0}, {1, 0, 0x0200}, {1, 0, 0x0102}})
        EXPECT_FALSE(PlanFish(file, place, false));
}

}  // namespace
