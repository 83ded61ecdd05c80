/*
 * Checks the decisions taken before play starts: which features are switched on, whether the
 * server's version is newer, and whether the resource packs can be unpacked. The switches are read
 * from a small document into PlatfromChannel's shared table, which is then asked with fixed times.
 * The pack test saves its version file through RuntimeInfo, which is set up first, and then reads
 * the raw bytes back.
 */
#include <gtest/gtest.h>

#include "base/byte_stream.h"
#include "base/crc.h"
#include "config/channel/platfrom_channel.h"
#include "config/config_element.h"
#include "config/update/resource_packs.h"
#include "config/update/upgrad_appliction.h"
#include "core/runtime_info.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stepped_engine.h"

TEST(FeatureSwitches, FollowTheirHoursAndWeekdays) {
    using enum PlatfromSwitch_ON_OFF;
    // SHZ appears twice, and the cases below hold only if its first line decides. The "x" among
    // its weekdays is passed over. CJ, whose hours run to 24, is expected off whatever the time of
    // the test, and FX, which has no State, on.
    const ConfigDocument document(R"(<DefaultServer>
        <StateInfo Type="SHZ" State="TRUE" StartHour="10" EndHour="22" WhileWeek="6-x-0"/>
        <StateInfo Type="SHZ" State="false"/>
        <StateInfo Type="CJ" State="true" StartHour="8" EndHour="24"/>
        <StateInfo Type="DH" State="no"/>
        <StateInfo Type="FX"/>
        <StateInfo Type="Unknown" State="false"/></DefaultServer>)",
                                  "");
    PlatfromChannel::LoadStateInfo(document.Root());
    EXPECT_FALSE(PlatfromChannel::Is_ON_OFF(CJ));
    EXPECT_FALSE(PlatfromChannel::Is_ON_OFF(DH));
    EXPECT_TRUE(PlatfromChannel::Is_ON_OFF(FX));

    // The epoch was a Thursday, so days 2, 3 and 4 are Saturday, Sunday and Monday, or 6, 0 and 1
    // as weekdays. The start hour belongs to the open time and the end hour does not.
    const DateTime thursday = DateTime::UnixEpoch();
    const std::tuple<int, f64, bool> cases[] = {
        {2, 9.9, false}, {2, 10, true}, {3, 21.9, true}, {3, 22, false}, {4, 12, false}};
    for (const auto& [day, hour, isOn] : cases)
        EXPECT_EQ(PlatfromChannel::States.at(SHZ).IsOnAt(thursday.AddHours(day * 24 + hour)), isOn)
            << day << " " << hour;
}

TEST(AppVersion, NamesAreComparedNumberByNumber) {
    // As text "1.10.0" would sort before "1.9.9". With equal beginnings the longer name is newer,
    // equal names are not, and a part that is no number makes the answer false.
    const std::tuple<const char*, const char*, bool> cases[] = {{"1.10.0", "1.9.9", true},
                                                                {"1.2", "1.2.0", true},
                                                                {"2.0", "3.1", false},
                                                                {"1.2", "1.2", false},
                                                                {"1.x", "1.1", false}};
    for (const auto& [server, client, isNewer] : cases)
        EXPECT_EQ(UpgradAppliction::ChcekVersionName(server, client), isNewer) << server << " " << client;
}

TEST(ResourcePacks, TheVersionFileCarriesItsOwnChecksumAndAMissingPackStopsTheUnpacking) {
    SteppedEngine engine;
    RuntimeInfo::GlobalInit();
    ResourcePacks packs;
    packs.SetResVersion(ResType::FishRes, 0x04030201, 99);
    ASSERT_TRUE(packs.SaveVersion());
    const Bytes file = RuntimeInfo::GetLocalFile("localnewver.dat").value();
    ASSERT_EQ(file.size(), 36u);
    // The first four bytes are the checksum of the 32 that follow.
    EXPECT_EQ(ByteReader(file).Read<u32>(), Crc::Crc32(ByteView(file).subspan(4)));
    // The version is stored lowest byte first, so 0x04030201 reads as 1, 2, 3, 4.
    EXPECT_EQ(Bytes(file.begin() + 8, file.begin() + 12), (Bytes{1, 2, 3, 4}));

    const ExpectedErrors errors{"解压失败"};
    // No pack was put in place, so the work has already ended when the call returns, with the
    // reason left in m_Error.
    EXPECT_FALSE(packs.FirstUnzipFile().IsRunning());
    EXPECT_NE(packs.m_Error, "");
}
