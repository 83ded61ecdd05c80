/*
 * Plays table chat from end to end: lines sent by a sandbox peer or typed by the player go through
 * the server and come back as bubbles over the seats, as rows in the chat window and as a history
 * file for each account. The window is reached through RoomSendMsgWndUI::Instance, which exists
 * from its first opening until the table is left, while the static TotalLog gathers lines without
 * it. The tests therefore sit down first, then let others join, and open the chat before they read
 * what it shows. Layout tests measure the pieces inside each line's m_ChatsObject.
 */
#include <map>

#include <gmock/gmock.h>

#include "base/format.h"
#include "core/runtime_info.h"
#include "engine/render/image.h"
#include "net/protocol/commands/chat.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "sandbox/sandbox.h"
#include "sandbox/testing/peer.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "social/chat/chat_log.h"
#include "social/chat/room_send_msg_wnd_ui.h"
#include "tests/rig/catches.h"
#include "tests/rig/game.h"
#include "tests/rig/logon.h"
#include "tests/rig/table.h"
#include "tests/social/chat_view.h"
#include "tests/support/expected_errors.h"
#include "tests/support/temp_dir.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// The text goes in raw, so a marker such as /-q2-/ travels as plain characters and becomes a
// picture only where the line is shown.
CL_Cmd_SendCharInfo TableLine(const sandbox::Account& sender, std::string_view text) {
    CL_Cmd_SendCharInfo line;
    line.SetCmdType(CMD_TABLE_CHAT);
    line.MessageInfo.SrcUserID = sender.Id();
    line.MessageInfo.MessageInfo = std::string(text);
    return line;
}

// The seat is the one this client gives the player, so the player must have joined the table
// before the path is asked for.
std::string Bubble(Game& game, const sandbox::Account& player) {
    return Format("BulletLauncher{0}/Chats", static_cast<int>(ClientSeatOf(game, player)));
}

// Gives the stored text with its markers, not what the labels read, and needs the window to have
// been opened, since it goes through Instance.
std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const ChatLine& line : RoomSendMsgWndUI::Instance->ShownLines())
        texts.push_back(line->m_ChatStr);
    return texts;
}

// Works only from a seat: the player's own board is tapped first, and the chat button after it.
void OpenChat(Game& game) {
    game.Tap(Format("BulletLauncher{0}/board", static_cast<int>(SceneRuntime::PlayerMgr().MyClientSeat())));
    game.Tap("Button/Chat");
    game.RunUntilOpen(RoomSendMsgWndUI::WindowPath);
    game.RunFor(0.5f);
}

// Each test gets a fresh Game that is neither logged on nor seated, so a test calls SitAtTable or
// LogOnAsGuest before anything else.
class TableChat : public testing::Test {
protected:
    Game game;
};

TEST_F(TableChat, AnotherPlayersLineShowsOverTheirSeatAndInTheWindowAndAVoiceLineOnlyInTheWindow) {
    SitAtTable(game);
    sandbox::Peer neighbour(game.Server());
    JoinTheTable(game, neighbour.Me());
    neighbour.Send(TableLine(neighbour.Me(), "Hello there/-q2-/"));
    game.RunUntilShown(Bubble(game, neighbour.Me()));
    // The first line's bubble has to be gone by now, or it would be taken for one raised by the
    // voice line below.
    game.RunFor(5.5f);

    neighbour.Send(TableLine(neighbour.Me(), "\"4/-q255:abc123-/"));
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown(Bubble(game, neighbour.Me())));

    OpenChat(game);
    // Both lines came before the window was first opened, so they are read here from what was kept
    // meanwhile.
    EXPECT_THAT(ShownTexts(), testing::ElementsAre("Hello there/-q2-/", "\"4/-q255:abc123-/"));
    const ChatLine voice = RoomSendMsgWndUI::Instance->ShownLines().back();
    // The marker q255:abc123 is split at the colon, and each half names a node of its own in the
    // line.
    EXPECT_TRUE(voice->m_ChatsObject->TryFind("q255"));
    EXPECT_TRUE(voice->m_ChatsObject->TryFind("abc123"));  // The bubble, named by the recording.
    EXPECT_EQ(voice->m_Name, std::string(neighbour.Me().role.NickName));
    // The length reads as seconds, though the text carries the mark first.
    std::vector<std::string> shown;
    for (Node* piece : voice->m_ChatsObject->Children()) {
        if (piece->Name() == "context" && piece->IsActive())
            shown.push_back(piece->Get<Label>()->Text());
    }
    EXPECT_THAT(shown, testing::ElementsAre("4\""));
    // Turning \"4 into 4\" is a matter of display only; the stored text keeps the order in which
    // it was sent.
    EXPECT_EQ(voice->m_ChatStr, "\"4/-q255:abc123-/");
}

TEST_F(TableChat, TheOwnLineComesBackFromTheServerAndTheNextWaitsFourSeconds) {
    SitAtTable(game);
    OpenChat(game);
    EXPECT_TRUE(game.ShowsText("Nothing has been said yet. Say hello!"));
    game.Type("Friends/Button/spack", "Nice shot");
    game.Tap("Friends/Button/expression");
    // A copy is named by its marker, which holds slashes, so it is found among the grid's children.
    const Ref<Node> grid = RoomSendMsgWndUI::Instance->GetNode().Find("Friends/Expression/view/grid");
    Node* fifth = nullptr;
    // Runs through all the children and keeps the match, leaving the pointer null when no face has
    // the name, which the assertion after it catches.
    for (Node* face : grid->Children())
        fifth = face->Name() == "/-q5-/" ? face : fifth;
    ASSERT_TRUE(fifth);
    ASSERT_EQ(grid->ChildCount(), 37);
    game.Tap(Ref<Node>(fifth));
    EXPECT_FALSE(game.IsShown("Friends/Expression"));
    // Picking a face closes the panel and adds its marker behind what was already typed, rather
    // than replacing it.
    EXPECT_EQ(game.Text("Friends/Button/spack"), "Nice shot/-q5-/");
    // A double click sends the line once: the second press meets the cool-down.
    game.DoubleTap("Friends/Button/quick");
    EXPECT_EQ(game.Text("Friends/Button/spack"), "");
    // Counted at the server, so a second command would be seen even if the window showed the line
    // once.
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_TABLE_CHAT), 1u);
    game.RunUntil([] { return RoomSendMsgWndUI::Instance->ShownLines().size() == 1; }, "the server's copy");
    const ChatLine own = RoomSendMsgWndUI::Instance->ShownLines().front();
    EXPECT_TRUE(own->m_IsMySelf);
    EXPECT_FALSE(own->m_DataTime.empty());
    EXPECT_FALSE(game.IsShown("Friends/NoLines"));

    game.Type("Friends/Button/spack", "again");
    // Read before the tap, because the refusal quotes the time left to one decimal, 3.2 for
    // example. More than a second must remain so that the tap surely falls within the wait.
    const f32 waiting = RoomSendMsgWndUI::Instance->CoolDownLeft();
    ASSERT_GT(waiting, 1);
    game.Tap("Friends/Button/quick");
    EXPECT_TRUE(game.ShowsText(Format("You can send again in {0} s.", FormatArg(waiting).ToText("0.0"))));
    // A refused send leaves the typed text in the field, unlike the accepted one above, which
    // empties it.
    EXPECT_EQ(game.Text("Friends/Button/spack"), "again");

    // Hidden, the window keeps its cool-down.
    game.Tap("Close");
    game.RunUntilClosed(RoomSendMsgWndUI::WindowPath);
    const f32 left = RoomSendMsgWndUI::Instance->CoolDownLeft();
    // Ten seconds outlast the whole four-second wait, so an unchanged value shows that the clock
    // stands still while the window is hidden, not that it runs slowly.
    game.RunFor(10);
    EXPECT_FLOAT_EQ(RoomSendMsgWndUI::Instance->CoolDownLeft(), left);

    // Leaving the table ends the window; its history stays for the next.
    LeaveTable(game);
    EXPECT_FALSE(RoomSendMsgWndUI::Instance);
    EXPECT_EQ(RoomSendMsgWndUI::TotalLog().size(), 1u);
}

TEST_F(TableChat, LinesBeforeTheFirstOpeningAreKeptTwentyAtATimeInTheHistory) {
    SitAtTable(game);
    sandbox::Peer neighbour(game.Server());
    JoinTheTable(game, neighbour.Me());
    for (int k = 1; k <= 25; ++k)
        neighbour.Send(TableLine(neighbour.Me(), Format("line {0}", k)));
    game.RunUntil([] { return RoomSendMsgWndUI::TotalLog().size() == 20; }, "twenty lines");
    game.RunFor(1);
    // The window has not been opened yet, so the file can only have been written as the lines came
    // in.
    const Bytes file =
        RuntimeInfo::GetLocalChatFile(RuntimeInfo::GetChatLogFileName(Me().GetUserID(), ChatLog::TableOtherSide))
            .value();
    const DecodedChatLog log = ChatLog::Decode(ChatLogKind::Table, file);
    ASSERT_EQ(log.Lines.size(), 20u);
    EXPECT_EQ(log.Lines.front()->m_ChatStr, "line 6");

    OpenChat(game);
    ASSERT_EQ(RoomSendMsgWndUI::Instance->ShownLines().size(), 20u);
    EXPECT_EQ(ShownTexts().front(), "line 6");

    // A twenty-first takes the oldest bubble away.
    const Ref<Node> oldest = RoomSendMsgWndUI::Instance->ShownLines().front()->m_ChatsObject;
    neighbour.Send(TableLine(neighbour.Me(), "line 26"));
    // The count stays at twenty before and after, so the wait has to look at the text of the
    // newest line instead.
    game.RunUntil([] { return RoomSendMsgWndUI::Instance->ShownLines().back()->m_ChatStr == "line 26"; }, "it");
    EXPECT_FALSE(oldest);
    EXPECT_EQ(ShownTexts().front(), "line 7");
    EXPECT_EQ(RoomSendMsgWndUI::TotalLog().size(), 20u);
}

TEST_F(TableChat, AnotherAccountOnTheDeviceKeepsItsOwnHistoryUnmixed) {
    LogOnAsGuest(game);
    const u32 first = Me().GetUserID();
    tagRoleCharInfo line{1234, 0, std::string("for the first"), 0};
    // Goes straight into the history with no table and no window, which is enough to have it saved
    // under the current user id.
    RoomSendMsgWndUI::AddNewMsg(line);
    // Another account logs on: its history is its own file, and the first one's lines stay in the first one's.
    Me().SetUserID(first + 1);
    line.MessageInfo = std::string("for the second");
    RoomSendMsgWndUI::AddNewMsg(line);
    // Reads the file of the given owner rather than the log in memory, so lines written to the
    // wrong account would be seen. A file that does not exist is decoded as an empty buffer.
    const auto saved = [](u32 owner) {
        const auto bytes =
            RuntimeInfo::GetLocalChatFile(RuntimeInfo::GetChatLogFileName(owner, ChatLog::TableOtherSide));
        std::vector<std::string> texts;
        for (const ChatLine& kept : ChatLog::Decode(ChatLogKind::Table, bytes.value_or(Bytes())).Lines)
            texts.push_back(kept->m_ChatStr);
        return texts;
    };
    EXPECT_THAT(saved(first), testing::ElementsAre("for the first"));
    EXPECT_THAT(saved(first + 1), testing::ElementsAre("for the second"));
    // The fixture's Game ends after the test body, so the id it logged on with is put back first.
    Me().SetUserID(first);
}

TEST_F(TableChat, AnAccountWithoutAHistoryOpensTheChatWithNoneOfAnothersLines) {
    SitAtTable(game);
    const u32 first = Me().GetUserID();
    RoomSendMsgWndUI::AddNewMsg(tagRoleCharInfo{first, 0, std::string("the first's"), 0});
    // Makes sure there is a line to lose; without it the empty log expected below would prove
    // nothing.
    ASSERT_EQ(RoomSendMsgWndUI::TotalLog().size(), 1u);
    // Another account, which has never chatted on this device, opens the chat.
    Me().SetUserID(first + 1);
    OpenChat(game);
    // Only the opening of the chat lies between the change of id and this check, so it is the
    // opening that drops the first account's lines.
    EXPECT_TRUE(RoomSendMsgWndUI::TotalLog().empty());
    EXPECT_TRUE(ShownTexts().empty());
    RoomSendMsgWndUI::AddNewMsg(tagRoleCharInfo{first + 1, 0, std::string("the second's"), 0});
    const auto bytes =
        RuntimeInfo::GetLocalChatFile(RuntimeInfo::GetChatLogFileName(first + 1, ChatLog::TableOtherSide)).value();
    // One line here means that the first account's text was not carried into the second one's file
    // by the save.
    const DecodedChatLog log = ChatLog::Decode(ChatLogKind::Table, bytes);
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_EQ(log.Lines[0]->m_ChatStr, "the second's");
    Me().SetUserID(first);
}

// The shown pieces of a line, in the order laid: text runs and pictures.
std::vector<Node*> Pieces(const ChatLine& line, std::string_view name) {
    // The pointers are borrowed from the line's bubble and must not be used after it is taken
    // away. Inactive children are passed over, since they are not part of what is drawn.
    std::vector<Node*> pieces;
    for (Node* child : line->m_ChatsObject->Children()) {
        if (child->Name() == name && child->IsActive())
            pieces.push_back(child);
    }
    return pieces;
}

TEST_F(TableChat, TheFirstLineIsSeenWholeWithItsTimeAndTheNewestStaysInView) {
    SitAtTable(game);
    sandbox::Peer neighbour(game.Server());
    JoinTheTable(game, neighbour.Me());
    OpenChat(game);
    neighbour.Send(TableLine(neighbour.Me(), "hi"));
    game.RunUntil([] { return RoomSendMsgWndUI::Instance->ShownLines().size() == 1; }, "the line");
    game.RunFor(1);
    EXPECT_TRUE(LiesInView(RoomSendMsgWndUI::Instance->ShownLines().front(), RoomSendMsgWndUI::Instance->GetNode()));
    // Five more make six lines in all, and the last must be in view without any scrolling by the
    // test, so the list has to follow its newest line by itself.
    for (int k = 1; k <= 5; ++k)
        neighbour.Send(TableLine(neighbour.Me(), Format("line {0}", k)));
    game.RunUntil([] { return RoomSendMsgWndUI::Instance->ShownLines().size() == 6; }, "the lines");
    game.RunFor(1);
    EXPECT_TRUE(LiesInView(RoomSendMsgWndUI::Instance->ShownLines().back(), RoomSendMsgWndUI::Instance->GetNode()));
}

TEST_F(TableChat, LinesOfOneRowAreAlignedToTheirSideAndLongerOnesKeepTheirFlow) {
    SitAtTable(game);
    sandbox::Peer neighbour(game.Server());
    JoinTheTable(game, neighbour.Me());
    OpenChat(game);
    // Ninety letters without a space cannot break between words, so the row has to break inside
    // the word.
    const std::string longText(90, 'w');
    // The checks below go by index: 0 is a single row, 1 wraps, 2 is two pictures with no text
    // between them, 3 names a picture that does not exist, and 4 has text on both sides of a
    // picture after a wrap.
    for (const std::string& text :
         {std::string("hi"), longText, std::string("/-q1-//-q2-/"), std::string("/-zz9-/"), longText + "/-q3-/w/-q4-/"})
        neighbour.Send(TableLine(neighbour.Me(), text));
    game.RunUntil([] { return RoomSendMsgWndUI::Instance->ShownLines().size() == 5; }, "the lines");
    const std::vector<ChatLine>& lines = RoomSendMsgWndUI::Instance->ShownLines();
    const ChatLayoutStyle& style = RoomSendMsgWndUI::Layout;
    const Ref<Widget> area = RoomSendMsgWndUI::Instance->GetNode().Find<Widget>("Friends/ChatsView/widget");
    // The area's position is its middle, so half the width leads to the left edge. The half is cut
    // to a whole number, 701 giving 350, and the exact comparisons below depend on it.
    const f32 left = area->GetNode().Position().x - std::trunc(area->Width() / 2);
    const f32 head = lines[0]->m_ChatsObject->Find<Widget>("Head")->Width();

    // One row: moved to the head's side.
    const std::vector<Node*> hi = Pieces(lines[0], "context");
    ASSERT_EQ(hi.size(), 1u);
    // A single row is placed with AlignOffset and AlignOther, while the wrapped line below uses
    // OtherLabel.x, so the two expectations are not interchangeable.
    EXPECT_FLOAT_EQ(hi[0]->Position().x, style.AlignOffset + left + head + style.AlignOther);

    // Wrapped: the first run stays where the flow put it, and the bubble is as wide as a full row.
    const std::vector<Node*> wrapped = Pieces(lines[1], "context");
    ASSERT_GE(wrapped.size(), 2u);
    EXPECT_FLOAT_EQ(wrapped[0]->Position().x, left + head + style.OtherLabel.x);
    EXPECT_GT(lines[1]->m_ChatsObject->Find<Widget>("Bg")->Height(), style.RowHeight);

    // Only pictures: the bubble follows them.
    const std::vector<Node*> faces = Pieces(lines[2], "expression");
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_TRUE(Pieces(lines[2], "context").empty());
    const f32 pictures = faces[0]->Get<Widget>()->Width() + faces[1]->Get<Widget>()->Width();
    // The width is made of the head and the pictures, less the margin: a head of 80 with two
    // pictures of 40 and a margin of 10 would give 150.
    EXPECT_FLOAT_EQ(lines[2]->m_ChatsObject->Find<Widget>("Bg")->Width(), head + pictures - style.BubbleMargin);

    // A picture nobody has draws nothing and keeps the template's size.
    const std::vector<Node*> unknown = Pieces(lines[3], "expression");
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_FALSE(unknown[0]->Get<Sprite>()->GetPicture());
    EXPECT_FLOAT_EQ(unknown[0]->Get<Widget>()->Width(), 40);

    // On a wrapped row a picture stands beside the text before and after it, never over it.
    std::vector<Node*> row = Pieces(lines[4], "context");
    const std::vector<Node*> drawn = Pieces(lines[4], "expression");
    row.insert(row.end(), drawn.begin(), drawn.end());
    for (const Node* one : row) {
        for (const Node* other : row) {
            // Pieces on different rows share a stretch of width but no height, and neighbours on
            // one row the other way round. An overlap therefore counts only when both sides reach
            // the tolerance, which forgives rounding where edges touch.
            const Rect overlap = one->Get<Widget>()->WorldRect().Intersection(other->Get<Widget>()->WorldRect());
            constexpr f32 unit = 1.0f / 360;
            EXPECT_TRUE(one == other || overlap.width < unit || overlap.height < unit)
                << one->Name() << " " << other->Name();
        }
    }
}

// A long line of words, the player's own or another's, breaks its rows between words, and each row lies in the bubble
// side by side with its pictures.
TEST_F(TableChat, ALongLineBreaksBetweenWordsAndStaysInsideItsBubble) {
    SitAtTable(game);
    sandbox::Peer neighbour(game.Server());
    JoinTheTable(game, neighbour.Me());
    OpenChat(game);
    const std::string text =
        "That golden shark has been swimming round the reef for ages and nobody has caught it "
        "yet/-q11-/ so who brings the freezes tonight";
    // The same text is sent once by typing and once by the neighbour, so that both sides' offsets
    // are measured.
    game.Type("Friends/Button/spack", text);
    game.Tap("Friends/Button/quick");
    game.RunUntil([] { return RoomSendMsgWndUI::Instance->ShownLines().size() == 1; }, "the own line");
    neighbour.Send(TableLine(neighbour.Me(), text));
    game.RunUntil([] { return RoomSendMsgWndUI::Instance->ShownLines().size() == 2; }, "the other line");

    for (const ChatLine& line : RoomSendMsgWndUI::Instance->ShownLines()) {
        SCOPED_TRACE(line->m_IsMySelf ? "own" : "other");
        const ChatLayoutStyle& style = RoomSendMsgWndUI::Layout;
        const Widget& bubble = *line->m_ChatsObject->Find<Widget>("Bg");
        // An own bubble is positioned by its right edge and another's by its left. An own one at
        // 300 with a width of 200 thus begins at 100.
        const f32 bubbleLeft = bubble.GetNode().Position().x - (line->m_IsMySelf ? bubble.Width() : 0);
        struct Piece {
            f32 start;
            f32 end;
            std::string text;  // "~" for a picture.
        };
        std::map<f32, std::vector<Piece>> rows;  // By the row's base.
        for (Node* piece : line->m_ChatsObject->Children()) {
            if (!piece->IsActive() || (piece->Name() != "context" && piece->Name() != "expression"))
                continue;
            const f32 x = piece->Position().x;
            const f32 width = piece->Get<Widget>()->Width();
            EXPECT_GE(x, bubbleLeft);
            EXPECT_LE(x + width, bubbleLeft + bubble.Width());
            // A picture has no Label, so a null here tells the two kinds apart, both for the shift
            // and for the text recorded.
            const Ref<Label> run = piece->Get<Label>();
            const Vec2 shift = run ? (line->m_IsMySelf ? style.OwnLabel : style.OtherLabel)
                                   : (line->m_IsMySelf ? style.OwnPicture : style.OtherPicture);
            // Text and pictures are set at different heights on the same row. Taking off each
            // kind's shift gives them the same base, so they meet under one key.
            rows[piece->Position().y - shift.y].push_back({x, x + width, run ? run->Text() : "~"});
        }
        EXPECT_GE(rows.size(), 2u);
        // Every word is whole: the rows put together with a space at each break give the text back.
        std::string words;
        // Heights grow upwards, so the top row has the largest key and the map is read backwards
        // to follow the text.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            // Sorted by where the pieces begin, so the result does not depend on the order of the
            // children.
            std::ranges::sort(row->second, {}, &Piece::start);
            EXPECT_FALSE(row->second.front().text.starts_with(' '));
            for (std::size_t i = 0; i < row->second.size(); ++i) {
                if (i > 0) {
                    EXPECT_FLOAT_EQ(row->second[i].start, row->second[i - 1].end) << "pieces side by side";
                }
                words += row->second[i].text;
            }
            // Stands for the space lost at a break. It also shows a picture parted from its word:
            // yet~ would come out as yet ~ and no longer match.
            words += ' ';
        }
        std::string expected = line->m_ChatStr;
        // The marker is seven characters long and is replaced by the same sign that stands for a
        // picture in the rows.
        expected.replace(expected.find("/-q11-/"), 7, "~");
        // Drops leading and trailing spaces and makes one of several, because a row may keep its
        // own space before the one added at the break. Thus \"a  b \" becomes \"a b\".
        const auto squeeze = [](std::string value) {
            std::string single;
            for (const char c : value) {
                if (c != ' ' || (!single.empty() && single.back() != ' '))
                    single += c;
            }
            while (single.ends_with(' '))
                single.pop_back();
            return single;
        };
        EXPECT_EQ(squeeze(words), squeeze(expected));
    }
}

// The last word of each line grows by a letter, so that in one of them the picture after it comes where the row is
// full. Rows stand a line of letters apart, or a picture's height where one is taller, and a picture goes down with
// the word before it rather than onto a row of its own; everything stays inside the bubble.
TEST_F(TableChat, AWrappedLineIsSingleSpacedAndAPictureKeepsToItsWordInsideTheBubble) {
    SitAtTable(game);
    sandbox::Peer neighbour(game.Server());
    JoinTheTable(game, neighbour.Me());
    OpenChat(game);
    constexpr int Lines = 18;
    std::string prefix;
    for (int k = 0; k < 14; ++k)
        prefix += "go ";
    for (int j = 1; j <= Lines; ++j) {
        // Every line starts with the same fourteen short words, and only the last word grows, from
        // one letter to eighteen, which moves the picture along the row in small steps.
        neighbour.Send(TableLine(neighbour.Me(), prefix + std::string(j, 'x') + "/-q11-/"));
        game.RunFor(0.1f);
    }
    game.RunUntil([] { return RoomSendMsgWndUI::Instance->ShownLines().size() == Lines; }, "the lines");

    const ChatLayoutStyle& style = RoomSendMsgWndUI::Layout;
    constexpr f32 unit = 1.0f / 360;
    int wrapped = 0;
    for (const ChatLine& line : RoomSendMsgWndUI::Instance->ShownLines()) {
        SCOPED_TRACE(line->m_ChatStr);
        const Rect bubble = line->m_ChatsObject->Find<Widget>("Bg")->WorldRect();
        std::map<f32, std::pair<f32, bool>> rows;  // By the row's base: its tallest piece, and whether it has letters.
        for (Node* piece : line->m_ChatsObject->Children()) {
            if (!piece->IsActive() || (piece->Name() != "context" && piece->Name() != "expression"))
                continue;
            const Widget& shown = *piece->Get<Widget>();
            const Rect drawn = shown.WorldRect();
            // The edges are compared as world rectangles, with the small unit allowed on each side
            // for rounding.
            EXPECT_GE(drawn.Min().x, bubble.Min().x - unit);
            EXPECT_LE(drawn.Max().x, bubble.Max().x + unit);
            EXPECT_GE(drawn.Min().y, bubble.Min().y - unit);
            EXPECT_LE(drawn.Max().y, bubble.Max().y + unit);
            const bool letters = piece->Name() == "context";
            // All the lines here are the neighbour's, so the offsets for another player's pieces
            // are the right ones throughout.
            const f32 base = piece->Position().y - (letters ? style.OtherLabel.y : style.OtherPicture.y);
            auto& row = rows[base];
            row.first = std::max(row.first, shown.Height());
            row.second = row.second || letters;
        }
        // Adds one for a line that has more than one row; the count is used after the loop.
        wrapped += rows.size() > 1;
        for (const auto& [base, row] : rows)
            EXPECT_TRUE(row.second) << "a row of nothing but the picture at " << base;
        // Walks down from the top row in pairs, and a line of one row gives no pair. The gap is
        // held against the lower row's tallest piece: bases 0 and -30 with a lower row 30 high
        // pass, as 30 is within 31.
        for (auto upper = rows.rbegin(), lower = std::next(upper); lower != rows.rend(); ++upper, ++lower)
            EXPECT_LE(upper->first - lower->first, lower->second.first + 1) << "rows further apart than they are tall";
    }
    // Without a single wrapped line the spacing check above would have had nothing to compare and
    // would pass unnoticed.
    EXPECT_GT(wrapped, 0);
}

// The panel of expressions covers the conversation: with it open, the screen is the same with the lines or without.
TEST_F(TableChat, ThePanelOfExpressionsHidesTheLinesUnderIt) {
    SitAtTable(game);
    sandbox::Peer neighbour(game.Server());
    JoinTheTable(game, neighbour.Me());
    OpenChat(game);
    for (int k = 0; k < 4; ++k)
        neighbour.Send(TableLine(neighbour.Me(), "Anyone seen the golden shark today? It swam past the reef/-q11-/"));
    game.RunUntil([] { return RoomSendMsgWndUI::Instance->ShownLines().size() == 4; }, "the lines");
    game.Tap("Friends/Button/expression");
    game.RunFor(0.5f);
    const Image over = game.Screenshot();
    // The panel stays open between the two pictures, so the lines are the one thing taken away on
    // purpose.
    RoomSendMsgWndUI::Instance->ClearMessages();
    game.RunFor(0.5f);
    const Image bare = game.Screenshot();

    // Inside the panel's rounded corners, in pixels from the top left; the UI is two world units high.
    const Rect panel = game.Find("Friends/Expression/Panel")->Get<Widget>()->WorldRect();
    // Pixels to one world unit: a picture 720 high gives 360.
    const f32 scale = static_cast<f32>(over.Height()) / 2;
    const auto pixelX = [&](f32 x) { return static_cast<int>(static_cast<f32>(over.Width()) / 2 + x * scale); };
    // World heights grow upwards from the middle of the screen and pixel rows downwards from the
    // top, hence the minus. At 720 high, 0.5 becomes row 180, and the panel's Max is where the
    // loop begins.
    const auto pixelY = [&](f32 y) { return static_cast<int>(static_cast<f32>(over.Height()) / 2 - y * scale); };
    const int margin = static_cast<int>(24.0f / 360 * scale);
    int differing = 0;
    for (int y = pixelY(panel.Max().y) + margin; y < pixelY(panel.Min().y) - margin; ++y) {
        for (int x = pixelX(panel.Min().x) + margin; x < pixelX(panel.Max().x) - margin; ++x)
            differing += over.Pixel(x, y) != bare.Pixel(x, y);
    }
    // Demands an exact match, so anything that moves or fades inside the panel between the two
    // pictures would fail this too.
    EXPECT_EQ(differing, 0);
}

TEST(TableChatHistory, SurvivesARestartAndADamagedOneIsSetAsideWithALine) {
    const TempDir folder;
    // Each run has a process of its own, so static state such as TotalLog starts anew and only the
    // folder carries the history across. The folder is made outside them and outlives all three
    // runs.
    InChildProcess([&] {
        Game game({.Folder = folder.Path()});
        SitAtTable(game);
        sandbox::Peer neighbour(game.Server());
        JoinTheTable(game, neighbour.Me());
        neighbour.Send(TableLine(neighbour.Me(), "remember me"));
        game.RunUntil([] { return RoomSendMsgWndUI::TotalLog().size() == 1; }, "the line");
    });
    InChildProcess([&] {
        Game game({.Folder = folder.Path()});
        SitAtTable(game);
        // A line before the window is first opened joins the history rather than replacing it.
        sandbox::Peer neighbour(game.Server());
        JoinTheTable(game, neighbour.Me());
        neighbour.Send(TableLine(neighbour.Me(), "and me"));
        // Two lines in the log mean that the saved one was loaded before the new one was added,
        // although the window has not been opened in this run.
        game.RunUntil([] { return RoomSendMsgWndUI::TotalLog().size() == 2; }, "the second line");
        OpenChat(game);
        EXPECT_THAT(ShownTexts(), testing::ElementsAre("remember me", "and me"));
        // Damage the file for the next run.
        const std::string name = RuntimeInfo::GetChatLogFileName(Me().GetUserID(), ChatLog::TableOtherSide);
        Bytes bytes = RuntimeInfo::GetLocalChatFile(name).value();
        // Only the first byte is changed and the lines behind it stay as they were, which is why
        // both can still be recovered in the last run.
        bytes[0] = 5;
        RuntimeInfo::SaveLocalChatFile(name, bytes);
    });
    // Declared ahead of the Game, so the message is expected whether it comes while sitting down
    // or on opening the chat.
    const ExpectedErrors errors{"was damaged: 2 lines could be read"};
    Game game({.Folder = folder.Path()});
    SitAtTable(game);
    OpenChat(game);
    EXPECT_THAT(ShownTexts(), testing::ElementsAre("remember me", "and me"));
}

}  // namespace
