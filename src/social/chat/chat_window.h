// The part that the table's chat and the friends' chat share: the chat area that lays each line out as a speech bubble
// (head, name, time, and the text in rows with the expressions drawn between its characters), its scrolling, and the
// panel of expressions. Own lines grow from the right edge leftwards, other players' from the left edge rightwards.
// Each window gives its own numbers in a ChatLayoutStyle.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "engine/render/picture.h"
#include "social/chat/chat_info.h"
#include "social/chat/chat_message.h"
#include "ui/text/text_layout.h"

class Label;
class ScrollView;
class Slider;
class Sprite;
class TextInput;
class Widget;

// In the chat area's units, round the corners of a line: the own head stands at the area's right edge less the head's
// width and the area's top, the other head at the area's left edge and top; a bubble half a head lower, beside it. A
// piece of text or a picture stands at the area's left edge and the signed run of its row (negative on an own line).
struct ChatLayoutStyle {
    Vec2 TimePosition;
    Vec2 AvatarPosition;              // Inside the head frame.
    Vec2 OwnHeadShift;                // From the own head's corner.
    Vec2 OwnName;                     // Inside the head frame.
    Vec2 OwnBubbleShift;              // From the own bubble's corner.
    std::optional<Vec2> OtherHead;    // Else the other head's corner.
    Vec2 OtherName;                   // Inside the head frame.
    std::optional<Vec2> OtherBubble;  // Else the other bubble's corner.
    Vec2 OwnLabel;                    // Added to where a piece stands.
    Vec2 OtherLabel;                  // Added to where a piece stands.
    // A picture starts where a text label would, so that on a wrapped row neither covers the other.
    Vec2 OwnPicture;    // Added to where a piece stands.
    Vec2 OtherPicture;  // Added to where a piece stands.
    f32 RowHeight;
    f32 BubbleMargin;       // The bubble is the row's run less this.
    f32 BubbleReduction;    // Off the bubble's height.
    bool VoiceOnEveryLine;  // Else only a line of one row can be a voice line.
    f32 AlignOffset;        // f of the alignment of a line of one row.
    f32 AlignOwn;
    f32 AlignOther;
    f32 RowShift;
    f32 LineGap;
    bool FirstScrollSetsBar;
};

// The parts of one line, a copy of the chat area's line template.
struct ChatLineParts {
    static std::span<const WidgetField<ChatLineParts>> DeclaredWidgets();

    Ref<Sprite> m_HeadFrame;
    Ref<Sprite> m_Avatar;
    Ref<Label> m_Name;
    Ref<Sprite> m_Bubble;
    Ref<Label> m_Time;
    Ref<Node> m_TextTemplate;
    Ref<Node> m_PictureTemplate;
};

class ChatWindow : public View {
public:
    static constexpr int TextDepth = 101;
    static constexpr int PictureDepth = 59;
    // Where the first line stands below the top of the list.
    static constexpr f32 FirstLineDrop = 300;
    // Room between the text of a line of several rows and its bubble's edge.
    static constexpr f32 RowPadding = 16;

    // Lays out the waiting lines, moves them to the shown ones, and scrolls.
    void SwitchPlayerMessages();
    // With a line, drops it from the shown ones and takes its bubble away, leaving its room empty; with none, every
    // line goes.
    void ClearMessages(const ChatLine& varInfo = nullptr);
    void UpdateBar();

    const std::vector<ChatLine>& ShownLines() const { return m_ChatLogList; }
    const std::vector<ChatLine>& WaitingLines() const { return m_NOChatLogList; }
    int ContentHeight() const { return -TotalHeight; }

protected:
    explicit ChatWindow(const ChatLayoutStyle& style) : m_Style(style) {}

    // The rows of the chat area, the input and the expression panel, which both windows' layouts hold, and then the
    // rows of the window's own.
    template <class Window, std::size_t Count>
    static constexpr std::array<WidgetField<Window>, Count + 13> WithChatArea(
        const std::array<WidgetField<Window>, Count>& own) {
        const std::array<WidgetField<Window>, 13> area{
            InheritedWidgetAt<Window, &ChatWindow::widget>("Friends/ChatsView/widget"),
            InheritedWidgetAt<Window, &ChatWindow::mChatsClone>("Friends/ChatsView/Clone"),
            InheritedWidgetAt<Window, &ChatWindow::mChatsGrid>("Friends/ChatsView/Grid"),
            InheritedWidgetAt<Window, &ChatWindow::mChatPanel>("Friends/ChatsView"),
            InheritedWidgetAt<Window, &ChatWindow::mChatScrollView>("Friends/ChatsView"),
            InheritedWidgetAt<Window, &ChatWindow::mChatBar>("Friends/chatbar"),
            InheritedWidgetAt<Window, &ChatWindow::m_InputContent>("Friends/Button/spack"),
            InheritedWidgetAt<Window, &ChatWindow::mButtonExpression>("Friends/Expression"),
            InheritedWidgetAt<Window, &ChatWindow::m_NoLines>("Friends/NoLines"),
            InheritedWidgetAt<Window, &ChatWindow::m_ExpressionGrid>("Friends/Expression/view/grid"),
            InheritedWidgetAt<Window, &ChatWindow::m_ExpressionTemplate>("Friends/Expression/view/clone"),
            ClickAt<&ChatWindow::OpenExpressionsOf<Window>>("Friends/Button/expression"),
            ClickAt<&ChatWindow::HideExpressionsOf<Window>>("Friends/Expression/mask"),
        };
        std::array<WidgetField<Window>, Count + 13> all{};
        std::size_t at = 0;
        for (const WidgetField<Window>& field : area)
            all[at++] = field;
        for (const WidgetField<Window>& field : own)
            all[at++] = field;
        return all;
    }

    // The area's two buttons, as rows of either window's table.
    template <class Window>
    static void OpenExpressionsOf(Window& window) {
        window.OnExpression();
    }
    template <class Window>
    static void HideExpressionsOf(Window& window) {
        window.HideExpressions();
    }

    // Holds the area still until it is first scrolled; the window has bound its widgets before.
    void FindChatParts();
    void ResetChatArea();

    // The name and the avatar of a line, which the two windows choose differently.
    virtual void ShowSender(const ChatInfo& line, Label& name, Sprite& avatar) = 0;
    // Whether an empty chat area says that nothing has been said yet.
    virtual bool HasSomeoneToHear() const { return true; }
    void ShowWhetherEmpty();

    // The picture of a head: a built-in one, or an uploaded one asked of the avatar service.
    static Picture BuiltInHead(u32 faceId);

    // Sets the avatar of the first shown line of that sender.
    void SetFirstHeadOf(u32 userId, const Picture& picture);

    // The expression panel.
    void InitExression();
    void OnExpression();
    void HideExpressions();
    void OnClickExprssion(Node& expression);

    std::vector<ChatLine> m_NOChatLogList;  // Waiting to be laid out.
    std::vector<ChatLine> m_ChatLogList;    // Shown, oldest first.
    int TotalHeight = 0;
    bool IsSpringPanelNo = true;
    bool isUpdateBar = false;
    bool mExpressionInit = true;
    bool m_FollowsNewest = false;  // When the lines being laid out came, the reader was at the newest end.

    Ref<TextInput> m_InputContent;
    Ref<Node> mButtonExpression;
    Ref<ScrollView> mChatScrollView;
    Ref<Node> mChatPanel;
    Ref<Slider> mChatBar;

private:
    // Where one line stands, in the chat area's units: own lines run leftwards from the head at the right edge, other
    // players' rightwards from the head at the left edge, and a row is full once its run reaches the room left beside
    // the head.
    struct LineFrame {
        bool own;
        f32 top;  // Of the area.
        f32 headWidth;
        f32 room;      // The widest run of a row: the area's width less the head's.
        f32 leftEdge;  // Of the area.
    };

    // What the text's flow left: the rows with the runs and pictures on each, and the first picture for a voice line.
    struct TextFlow {
        f32 height = 0;      // Of the rows so far.
        bool oneRow = true;  // Whether the text stayed on its first row.
        std::vector<Ref<Node>> firstRow;
        std::vector<std::vector<Ref<Node>>> rows = std::vector<std::vector<Ref<Node>>>(1);
        std::string firstName;
        Ref<Sprite> firstPicture;
    };

    // Lays a line out in three steps: the head, name, time and bubble; the text in rows; then the bubble fitted round
    // the rows, or a line of one row aligned by the head, or a voice line.
    void LayOut(ChatInfo& line);
    LineFrame PlaceHead(const ChatInfo& info, Sprite& headFarm, Sprite& avatar, Label& name, Sprite& bubble,
                        Label& time) const;
    TextFlow FlowText(const ChatMessage::Cut& cut, const LineFrame& frame, const Ref<Node>& line, Sprite& bubble,
                      const Node& textTemplate, const Node& pictureTemplate) const;
    void PlacePiece(Node& object, const TextLayout::Piece& piece, const LineFrame& frame, f32 y) const;
    bool CheckVoice(const std::string& icon, Sprite& bgObj, Ref<Sprite> sprite, bool isMySelf,
                    const std::vector<Ref<Node>>& obj);
    void SetFirstLine(Node& obj, f32& tmpwid, bool IsMySelf, const Widget& headFarm, f32 frame) const;
    void FitRows(const std::vector<std::vector<Ref<Node>>>& rows, Sprite& bubble, bool own) const;

    const ChatLayoutStyle& m_Style;
    Ref<Widget> widget;
    Ref<Node> mChatsClone;
    Ref<Node> mChatsGrid;
    Ref<Node> m_NoLines;
    Ref<Node> m_ExpressionGrid;
    Ref<Node> m_ExpressionTemplate;
};
