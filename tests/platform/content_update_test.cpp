// The road from the start of the program to the documents being in force, with the sandbox in every kind of trouble.
#include "base/files.h"
#include "base/new_rc4.h"
#include "base/text.h"
#include "config/update/upgrad_appliction.h"
#include "config/update/version_manager.h"
#include "core/scene_main.h"
#include "engine/os/browser.h"
#include "engine/os/device.h"
#include "engine/os/preferences.h"
#include "tests/platform/start_up.h"
#include "tests/support/temp_dir.h"

using sandbox::HttpReply;
using testing::ElementsAre;

namespace {

constexpr const char* ServerList = "/documents/server_list.xml";
constexpr const char* AppVersion = "/documents/version.xml";
constexpr const char* Versions = "/config/versions";
constexpr const char* GameConfig = "/config/game_config.xml";
constexpr const char* Settings = "/config/settings.xml";

using Overrides = std::map<std::string, HttpReply>;

// The lambda holds its own copy of the map, because the options in Troubles are used long after
// this call has returned.
GameOptions With(Overrides overrides, std::filesystem::path folder = {}) {
    return {.Folder = folder, .Prepare = [overrides](Game& game) { game.Server().Tap().httpOverrides = overrides; }};
}

// Lists only the requests for the two documents, in the order they were made and with repeats. An
// empty list therefore means that the stored copies were used, even though other addresses were
// asked.
std::vector<std::string> Downloads(Game& game) {
    std::vector<std::string> paths;
    for (const auto& request : game.Server().Tap().httpRequests) {
        if (request.path == GameConfig || request.path == Settings)
            paths.push_back(request.path);
    }
    return paths;
}

// Fills the folder with stored copies of both documents. The child process takes its statics and
// singletons with it, so the next Game begins like a new program and shares only the files in the
// folder.
void FirstStart(const std::filesystem::path& folder) {
    InChildProcess([&] {
        Game game({.Folder = folder});
        RunUntilStarted(game);
        EXPECT_THAT(Downloads(game), ElementsAre(GameConfig, Settings));
    });
}

// Checks the tip and then mends all three kinds of trouble, whichever one the test made. This has
// to happen before the tap, since the button starts the next attempt.
void RetryAfterTip(Game& game, std::string_view textKey) {
    game.RunUntilShown("tips/ContextLabel");
    game.RunFor(1);
    EXPECT_EQ(game.Text("tips/ContextLabel"), TextOf(textKey));
    game.Server().Tap().httpOverrides.clear();
    game.Server().Tap().unreachable = false;
    game.Net().Reach = Reachability::LocalNetwork;
    game.Tap("tips/CenterBtn");
}

// Name becomes part of the test's name, so it must be unique and may hold only letters, digits and
// underscores. TipKey is the text key of the tip that this trouble must end in.
struct Trouble {
    std::string Name;
    std::string TipKey;
    GameOptions Options;
};

class StartUpTrouble : public testing::TestWithParam<Trouble> {};

// A server list that never comes or breaks off gives the same tip as a server out of reach. A
// missing application version and an empty one have a tip each. Documents that cannot be used give
// VD_Loading6, whether they are junk, empty or not found.
const Trouble Troubles[] = {
    {"NoNetwork", "ohtertext105", {.Prepare = [](Game& game) { game.Net().Reach = Reachability::None; }}},
    {"SandboxDown", "ohtertext60", {.Prepare = [](Game& game) { game.Server().Tap().unreachable = true; }}},
    {"SilentServerList", "ohtertext60", With({{ServerList, HttpReply::NoAnswer()}})},
    {"CutServerList", "ohtertext60", With({{ServerList, HttpReply::Xml("<ServerList><Config>")}})},
    {"NoAppVersion", "ohtertext56", With({{AppVersion, HttpReply::NotFound()}})},
    {"EmptyAppVersion", "ohtertext58", With({{AppVersion, HttpReply::Xml("")}})},
    {"NoDocuments", "VD_Loading6", With({{GameConfig, HttpReply::Text("junk")}, {Settings, HttpReply::Text("")}})},
    {"NoVersionsNorDocuments", "VD_Loading6",
     With({{Versions, HttpReply::NotFound()}, {GameConfig, HttpReply::NotFound()}, {Settings, HttpReply::NotFound()}})},
};

}  // namespace

TEST_P(StartUpTrouble, EndsInATipWhoseButtonCompletesTheStart) {
    const auto errors = ExpectedErrors::Any();
    Game game(GetParam().Options);
    RetryAfterTip(game, GetParam().TipKey);
    RunUntilStarted(game);
    EXPECT_FALSE(game.IsShown("tips/ContextLabel"));
    // The list was read again on the retry and must not have been added to the first one.
    EXPECT_EQ(ServerSetting::ServerList().size(), 1u);
    // Two documents, each asked for at most twice: once before the tip and once after the tap.
    EXPECT_LE(Downloads(game).size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(, StartUpTrouble, testing::ValuesIn(Troubles),
                         [](const auto& each) { return each.param.Name; });

TEST(ContentUpdate, TheSecondStartUsesTheStoredCopiesAndANewVersionIsDownloaded) {
    const TempDir folder;
    FirstStart(folder.Path());
    InChildProcess([&] {
        Game game({.Folder = folder.Path()});
        RunUntilStarted(game);
        EXPECT_THAT(Downloads(game), ElementsAre());
    });
    Game game({.Folder = folder.Path(), .Prepare = [](Game& game) {
                   // The reply holds two versions with a comma between them, the first for the
                   // game config and the second for the settings. The first is repeated as stored
                   // and only the second is new, so only the settings are downloaded.
                   game.Server().Tap().httpOverrides[Versions] =
                       HttpReply::Text(Preferences::GetText("GameVersion") + ",new");
               }});
    RunUntilStarted(game);
    EXPECT_THAT(Downloads(game), ElementsAre(Settings));
    EXPECT_EQ(Preferences::GetText("GameVersion2"), "new");
}

// Both versions are new, so both documents are fetched and both turn out bad. The start must still
// succeed with the stored copies. The old version number has to stay as well, or the next start
// would take the stored copy for the new one.
TEST(ContentUpdate, ABadDownloadReplacesNeitherTheStoredCopyNorItsVersion) {
    const TempDir folder;
    FirstStart(folder.Path());
    const auto stored = ReadFile(folder / "data/Config.dat");
    const ExpectedErrors errors{"FishConfig XML Load Error", "ServerVersion"};
    Game game({.Folder = folder.Path(), .Prepare = [](Game& game) {
                   // Encrypted with the right key, so it decrypts and parses, and is turned down
                   // only for what it lacks. The junk for the other document fails earlier.
                   const std::string incomplete = NewRc4::EncryptRC4wq("<Config/>", SceneMain::FishKey()).value();
                   game.Server().Tap().httpOverrides = {{Versions, HttpReply::Text("new,new")},
                                                        {GameConfig, HttpReply::Text("junk")},
                                                        {Settings, HttpReply::Text(incomplete)}};
               }});
    RunUntilStarted(game);
    EXPECT_EQ(ReadFile(folder / "data/Config.dat"), stored);
    EXPECT_NE(Preferences::GetText("GameVersion2"), "new");
}

TEST(ContentUpdate, ADamagedStoredCopyStopsOneStartAndIsReplacedAtTheNext) {
    const TempDir folder;
    FirstStart(folder.Path());
    // The versions still agree, so this start trusts the stored copy and ends in the fatal
    // message. The next one fetches the game config again although its version has not changed,
    // and leaves the intact settings alone.
    WriteFileAtomic(folder / "data/FishConfig.dat", "damaged");
    InChildProcess([&] {
        const auto errors = ExpectedErrors::Any();
        Game game({.Folder = folder.Path()});
        game.RunUntil([&] { return game.ShowsText(TextOf("res_load_err")); }, "the fatal message");
    });
    Game game({.Folder = folder.Path()});
    RunUntilStarted(game);
    EXPECT_THAT(Downloads(game), ElementsAre(GameConfig));
}

TEST(ContentUpdate, ALateRetryDoesNotBringTheLoadingViewBack) {
    const TempDir folder;
    FirstStart(folder.Path());
    // Without the versions the game shows the tip but starts from its stored copies. The button is
    // then tapped in a running game, where the retry must not raise the loading view again.
    Game game(With({{Versions, HttpReply::NotFound()}}, folder.Path()));
    RunUntilStarted(game);
    RetryAfterTip(game, "VD_Loading6");
    game.RunFor(3);
    EXPECT_FALSE(GlobalLoading::IsUp());
    EXPECT_TRUE(InitLogic::IsCompletion());
}

TEST(ContentUpdate, FallsBackToTheNextAddressOfTheServerList) {
    const ExpectedErrors errors{"Error:"};
    // The setting takes several addresses separated by spaces. The first fails with a reported
    // error, the second serves the list, and the player sees no tip.
    Game game({.Settings = {{"server_list.official", std::string("http://a/gone.xml http://b") + ServerList}}});
    RunUntilStarted(game);
    EXPECT_FALSE(game.IsShown("tips/ContextLabel"));
}

TEST(ContentUpdate, PlainFilesStandInForTheServerListAndTheDocuments) {
    Game game({.Settings = {{"content.read_plain_files", "true"}}, .Prepare = [](Game& game) {
                   // Pairs the name looked for in the data folder with the name under which the
                   // sandbox keeps the same document. With all three in place, the application
                   // version is the only thing still requested.
                   for (const auto& [file, name] : {std::pair("TestServerList.xml", "server_list.xml"),
                                                    {"FishConfig.xml", "game_config.xml"},
                                                    {"Config.xml", "settings.xml"}})
                       WriteFileAtomic(Device::DataFolder() / file, *game.Server().Docs().Text(name));
               }});
    RunUntilStarted(game);
    ASSERT_EQ(game.Server().Tap().httpRequests.size(), 1u);
    EXPECT_EQ(game.Server().Tap().httpRequests[0].path, AppVersion);
}

TEST(ContentUpdate, AServerListIsTakenWholeOrNotAtAll) {
    Game game;
    RunUntilStarted(game);
    game.Net().Hosts["reef.test"] = {"2001:db8::1"};
    VersionManager::AppVersionName = [] { return "1.2"; };
    const std::string list = R"(<R><Config><VersionURL url="http%3A//a/v"/></Config><Server>
        <DefaultServer name="A" AppointVersionServer="1.1|1.2" oldip="10.0.0.1" newip="10.0.0.2" port="1"/>
        <DefaultServer name="B" AppointVersionServer="1.20" oldip="10.0.0.1" newip="reef.test" port="2"/></Server></R>)";
    const auto addresses = [] {
        return std::vector{ServerSetting::ServerList().at(0).IP, ServerSetting::ServerList().back().IP};
    };
    EXPECT_TRUE(VersionManager::LoadInnerVersion(list));

    const ExpectedErrors errors{"http or https", "port", "cannot be resolved", "域名无效="};
    // Each round spoils one thing in the good list: the scheme, a port above 65535, or a host that
    // does not resolve. The rest stays valid, so taking over even a part of a refused list would
    // show in the checks that follow.
    for (const auto& [good, bad] :
         {std::pair("http%3A//a/v", "file:///etc/passwd"), {"\"2\"", "\"70000\""}, {"reef.test", "lost.test"}})
        EXPECT_FALSE(VersionManager::LoadInnerVersion(ReplaceAll(list, good, bad))) << bad;
    EXPECT_EQ(ServerSetting::httpConfig.versionhttp, "http://a/v");
    EXPECT_THAT(addresses(), ElementsAre("10.0.0.1", "2001:db8::1"));

    // Switching resolves the host names again. While the lookup fails the known addresses stay,
    // and once it works the new address appears exactly once.
    game.Net().Hosts.clear();
    VersionManager::SwitchUpdateInterNetwork();
    EXPECT_THAT(addresses(), ElementsAre("10.0.0.1", "2001:db8::1"));
    game.Net().Hosts["reef.test"] = {"10.9.9.9"};
    VersionManager::SwitchUpdateInterNetwork();
    EXPECT_THAT(addresses(), testing::Contains("10.9.9.9").Times(1));
}

TEST(ContentUpdate, TheUpgradePanelOpensItsAddressOrCloses) {
    Game game;
    RunUntilStarted(game);
    UpgradAppliction::ShowUpgradWindow("https://example.org/app", "Version 2", "More fish.", true);
    game.Tap("upgrad/sure");
    EXPECT_EQ(Browser::LastOpened(), "https://example.org/app");
    // The panel is still open after the first button, so opening the address does not close it.
    game.Tap("upgrad/cancle");
    game.RunUntilClosed(UpgradAppliction::WindowPath);
}
