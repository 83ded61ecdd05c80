/*
 * Tests what the sandbox keeps on disk between runs and what it publishes over HTTP. The data file
 * tests build one sandbox after another on the same options, so that each later one must start
 * from what an earlier one wrote. The last test follows the addresses in the server list to the
 * other documents, as a client would.
 */
#include "base/files.h"

#include <set>

#include "base/new_rc4.h"
#include "base/text.h"
#include "net/protocol/commands/logon.h"
#include "tests/sandbox/sandbox_test.h"
#include "tests/support/temp_dir.h"

namespace sandbox {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::Optional;

enum class Mood : u8 { Calm, Keen };

// A state made up for these tests, with a number, a fraction, an enum, a set, a nested map and a
// list of structs, so that one round trip covers each of these kinds. The default debt of 7 marks
// a diary that nobody has written to.
struct Diary {
    static constexpr const char* Key = "testDiary";
    i64 debt = 7;
    f32 luck = 0;
    Mood mood = Mood::Calm;
    std::set<u16> claimed;
    std::map<u32, std::vector<std::string>> notes;
    std::vector<tagItemInfo> wishes;
    SAVED_FIELDS(debt, luck, mood, claimed, notes, wishes)
};

// The folder is declared before the options because members are initialised in that order and the
// file's path is built from it. The path goes through a subfolder that the fixture does not
// create.
struct DataFile : testing::Test {
    TempDir folder;
    Options options{.dataFile = folder / "new/sandbox.json"};
    SteppedClock clock;
};

TEST_F(DataFile, ASecondStartFindsThePlayerTheBotsAndEveryState) {
    std::string password, record;
    std::size_t accounts = 0;
    u32 id = 0;
    {
        // Nothing in this block ticks the box or moves the clock, so what the later runs find must
        // have been written by the time the block ends.
        Sandbox box(options, clock);
        Peer guest(box);
        password = guest.Web("V1_W_002", Json::Object({{"type", "99"}}))["data"]["main"]["password"].Text();
        id = guest.Me().Id();
        guest.Me().role.NickName = "海の人";
        // All 64 bits are set, a number that a double cannot hold exactly, so a save that went
        // through one would change the record.
        guest.Me().role.OnlineRewardStates = ~u64{0};
        guest.Me().State<Diary>() = {-5, 0.25f, Mood::Keen, {3, 9}, {{12, {"a", "b"}}}, {{1, 2, 3, 4}}};
        box.Accounts().World().Get<Diary>().debt = 1;
        guest.Disconnect();
        // Taken after the guest has left, so that whatever leaving changes in the account is part
        // of the comparison.
        record = ToJson(guest.Me()).Dump();
        accounts = box.Accounts().All().size();
    }
    Sandbox(options, clock).Tick();  // A run that never asks for the state must not lose it.

    Sandbox box(options, clock);
    EXPECT_EQ(box.Accounts().All().size(), accounts);
    Account& account = *box.Accounts().Find(id);
    EXPECT_EQ(ToJson(account).Dump(), record);
    // The enum is saved as its number, the map's key 12 as a string, and the fields in the order
    // in which SAVED_FIELDS names them.
    EXPECT_EQ(ToJson(account.State<Diary>()).Dump(),
              R"({"debt":-5,"luck":0.25,"mood":1,"claimed":[3,9],"notes":{"12":["a","b"]},)"
              R"("wishes":[{"ItemOnlyID":1,"ItemID":2,"ItemSum":3,"EndTime":4}]})");
    EXPECT_EQ(box.Accounts().World().Get<Diary>().debt, 1);
    // This bot's diary was never touched, so it has the default, not the world's 1 or the player's
    // -5.
    EXPECT_EQ(box.Accounts().Bots().at(0)->State<Diary>().debt, 7);
    EXPECT_EQ(Peer(box, account).Inbox().Last<LC_Cmd_AccountOnlyIDSuccess>().RoleInfo.NickName, "海の人");

    using std::filesystem::perms;
    EXPECT_EQ(status(options.dataFile).permissions(), perms::owner_read | perms::owner_write);
    EXPECT_THAT(ReadTextFile(options.dataFile), Optional(Not(HasSubstr(password))));
}

TEST_F(DataFile, ChangesAreSavedWithinSecondsAndADamagedFileIsLeftAlone) {
    {
        Sandbox box(options, clock);
        Peer(box).Me().role.dwGlobeNum = 123454321;
        clock.Advance(5000);
        box.Tick();
        // Read while the box is still alive, so it is the tick after five seconds that saved the
        // number, not the end of the run.
        EXPECT_THAT(ReadTextFile(options.dataFile), Optional(HasSubstr("123454321")));
    }
    // The cut damages the file only if it is longer than 500 bytes; a shorter one would come back
    // whole and the start below would not throw.
    const std::string truncated = ReadTextFile(options.dataFile).value().substr(0, 500);
    WriteFileAtomic(options.dataFile, truncated);
    EXPECT_THROW(Sandbox(options, clock), std::runtime_error);
    // The failed start must not have put a fresh file in place of the damaged one, which may be
    // all that is left of the player's data.
    EXPECT_EQ(ReadTextFile(options.dataFile), truncated);
}

TEST(PublishedDocuments, TheServerListLeadsToDocumentsThatDecipherAndVersionsThatFollowThem) {
    SteppedClock clock;
    Sandbox box({.portBase = 4000}, clock);
    pugi::xml_document list, fetched;
    ASSERT_TRUE(list.load_string(box.OnHttp({"GET", "/documents/server_list.xml?t=1"}).body.c_str()));
    // The list names the port after the base: 4001 for 4000.
    EXPECT_EQ(list.first_element_by_path("ServerList/Server/DefaultServer").attribute("port").as_int(), 4001);
    const auto fetch = [&](const char* name) {
        const std::string url = list.document_element().child("Config").child(name).attribute("url").value();
        EXPECT_THAT(url, testing::StartsWith("http://127.0.0.1:4000/"));
        return box.OnHttp({"GET", url}).body;
    };
    // Each call loads into the same document, and the node it returns belongs to that document, so
    // the next call makes it invalid. The checks that use the fetched document directly therefore
    // rely on the fish configuration having been deciphered last.
    const auto decipher = [&](const char* name) {
        EXPECT_TRUE(fetched.load_string(NewRc4::DecryptRC4wq(fetch(name), box.Setup().fishKey)->c_str()));
        return fetched.document_element();
    };
    EXPECT_THAT(fetch("VersionURL"), HasSubstr("<OfficialDownload"));
    EXPECT_TRUE(decipher("ConfigURL").child("Cannon"));
    EXPECT_TRUE(decipher("FishConfigURL").child("FishItems"));
    EXPECT_TRUE(fetched.document_element().child("FishTables")) << "from another file of the folder";
    EXPECT_EQ(UrlDecode(fetched.document_element().child("Extensionsystem").attribute("url").value()),
              "http://127.0.0.1:4000/agent/")
        << "the promotion window asks this sandbox, whatever its port";

    const auto before = Split(fetch("GameVersionURL"), ',');
    // Replacing the settings must change the second part of the version line and leave the first
    // as it was.
    box.Docs().Replace(Documents::SettingsName, "<Config/>");
    const auto after = Split(fetch("GameVersionURL"), ',');
    EXPECT_EQ(after.at(0), before.at(0));
    EXPECT_NE(after.at(1), before.at(1));
    EXPECT_EQ(box.OnHttp({"GET", "/documents/../CMakeLists.txt"}).status, 404);
}

}  // namespace
}  // namespace sandbox
