/*
 * Follows broadcast notices from their arrival to the strips that show them. Broadcast queues a
 * text in one of three channels, for players, the system and bosses, chosen by the text and its
 * param. Some tests empty the queues directly through Drain and check times and texts without
 * running a frame; the others let the game run and read the strips' labels. An opened box reaches
 * the boss strip by its own call, ShowBossInfo.
 */
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "global_ui/notices/global_notice.h"
#include "net/protocol/commands/message.h"
#include "tests/global_ui/global_ui_test.h"
#include "tests/rig/table.h"
#include "ui/widgets/label.h"

namespace {

using Notices = GlobalUiTest;
using testing::ElementsAre;

constexpr std::string_view PlayerLine = "SystyemNotice/playerpanel/Label";
constexpr std::string_view SystemLine = "SystyemNotice_1/playerpanel/Label";
constexpr std::string_view BoxLine = "SystyemNotice_2/playerpanel/Label";

// Each showing of a channel, as its seconds and its text.
std::vector<std::string> Drain(NotiyEnum kind) {
    std::vector<std::string> shown;
    // Each call uses up one showing, so a notice that repeats is listed once per roll, and null
    // ends the loop.
    while (const Notiybase* notice = GlobalWindows::Instance().Notices.NotiyInfo(kind))
        shown.push_back(Format("{0} {1}", static_cast<int>(notice->PlayTime), notice->RichText));
    return shown;
}

TEST_F(Notices, AreSortedIntoChannelsAndOnlyPlayersRepeat) {
    // A text that opens with a name in 【】 is a player's: two rolls show it twice, and zero rolls
    // still once. Other texts show once even with three rolls, and an empty one not at all. The
    // param of 3 outweighs the brackets. A bracket inside a text is doubled, so that it can't act
    // as a colour tag.
    Broadcast("【Ann】/lb hi\r\n ", 2);
    Broadcast("【Bo】", 0);
    Broadcast("a/lb [FF0000]b", 3);
    Broadcast("");
    Broadcast("【boss】", 1, 3);
    EXPECT_THAT(Drain(NotiyEnum::NoticeInfoGamePlayer),
                ElementsAre("8 [FFF3B0]【Ann】 hi[-]", "8 [FFF3B0]【Ann】 hi[-]", "8 [FFF3B0]【Bo】[-]"));
    EXPECT_THAT(Drain(NotiyEnum::NoticeInfo), ElementsAre("6 [FFF3B0]a [[FF0000]b[-]"));
    EXPECT_THAT(Drain(NotiyEnum::NoticeBossInfo), ElementsAre("6 【boss】"));

    // With four waiting, the first gets only 3 seconds; from three waiting on, each gets the full
    // 6.
    for (const char* text : {"a", "b", "c", "d"})
        Broadcast(text, 1, 3);
    EXPECT_THAT(Drain(NotiyEnum::NoticeBossInfo), ElementsAre("3 a", "6 b", "6 c", "6 d"));
}

TEST_F(Notices, AnOpenedBoxNamesWhatIsKnown) {
    const auto& [roomId, room] = *FishConfig::Instance().m_TableInfo.m_TableConfig.begin();
    LC_OpenRandomRateFinish_Broad box;
    box.NickName = "Ann";
    box.tableType = roomId;
    box.Items = {{500, 2}, {77777, 1}, {811, 3}};
    GlobalHallUIMgr::ShowBossInfo(box);
    // No fish is known by 250, so this box must leave no line. The unknown item 77777 is left out
    // of the others, whose items are named from the last to the first.
    box.fishType = 250;
    GlobalHallUIMgr::ShowBossInfo(box);
    box.fishType = 0;
    box.SurplusGold = 900;
    GlobalHallUIMgr::ShowBossInfo(box);

    const std::string start =
        Format("Ann caught {0} in {1} and won", FishSetting::FishDataList[0].Name, room.TableName);
    // A text too wide for its strip stays longer, so the notices are followed for a while rather than timed.
    std::vector<std::string> shown;
    // 2000 frames of 0.02 seconds follow the strip for 40 seconds. A text is noted only when it
    // differs from the one before.
    for (int frame = 0; frame < 2000; ++frame) {
        game.RunFor(0.02f);
        if (game.IsShown(BoxLine) && (shown.empty() || shown.back() != game.Text(BoxLine)))
            shown.push_back(game.Text(BoxLine));
    }
    EXPECT_FALSE(game.IsShown(BoxLine));
    EXPECT_THAT(shown, ElementsAre(start + " Ruby X3, Diamonds X2!", start + " Ruby X3, Diamonds X2, 900 gold!"));
}

TEST_F(Notices, ALongTextStandsForHalfItsTimeAndThenScrollsToItsEnd) {
    Broadcast(std::string(120, 'x'));
    Broadcast("short");
    const Ref<Node> line = game.RunUntilShown(SystemLine);
    // The strip is 526 wide, from -263 to 263. The text first stands with its left end at -263,
    // and after the scroll its right end is at 263. The short text that follows is centred at 0.
    game.RunFor(4.8f);
    EXPECT_EQ(line->Position().x, -263);
    game.RunFor(4.8f);
    EXPECT_FLOAT_EQ(line->Position().x + line->Get<Label>()->Width(), -263 + 526);
    game.RunFor(1);
    EXPECT_EQ(game.Text(SystemLine), "short");
    EXPECT_EQ(line->Position().x, 0);
}

// Over the sea the strips are wide: a sentence that the hall's strips scroll stands whole in each, inside its line.
TEST_F(Notices, AtATableASentenceStandsWholeInEveryStrip) {
    const std::string sentence = "The evening match starts in ten minutes: sign up in the hall.";
    SitAtTable(game);
    Broadcast("【Ann】" + sentence);
    Broadcast(sentence);
    Broadcast(sentence, 1, 3);
    for (const std::string_view path : {PlayerLine, SystemLine, BoxLine}) {
        const Ref<Node> line = game.RunUntilShown(path);
        game.RunFor(0.5f);
        const Rect text = line->Get<Label>()->WorldRect();
        const Rect strip = line->Parent()->Get<Widget>()->WorldRect();
        EXPECT_TRUE(strip.Contains(text)) << path;
        EXPECT_NEAR(text.Center().x, strip.Center().x, 1) << path << " stands in the middle, not scrolled.";
    }
}

TEST_F(Notices, WaitWhileHiddenAndGoOnAfterBeingCleared) {
    Broadcast("【first】");
    Broadcast("【second】");
    game.RunUntilShown(PlayerLine);
    // False hides the strips and true brings them back, whatever the event's name suggests.
    EventsManager::UINotificationEvents(UIEvent::HideNotiy, false);
    // Far longer than the 8 seconds of a player's notice, so the first would be gone if its time
    // ran on while hidden.
    game.RunFor(20);
    EXPECT_FALSE(game.IsShown(PlayerLine));
    EventsManager::UINotificationEvents(UIEvent::HideNotiy, true);
    EXPECT_EQ(game.Text(PlayerLine), "【first】");

    // Drops both the notice on show and the one still waiting, so the third comes up next.
    GlobalHallUIMgr::ShutDowNotic();
    Broadcast("【third】");
    game.RunFor(1);
    EXPECT_EQ(game.Text(PlayerLine), "【third】");
}

}  // namespace
