// The part that the table's chat and the friends' chat share: the chat area that lays each line out as a speech bubble
// (head, name, time, and the text in rows with the expressions drawn between its characters), its scrolling, and the
// panel of expressions. Own lines grow from the right edge leftwards, other players' from the left edge rightwards.
// Each window gives its own numbers in a ChatLayoutStyle.
#pragma once

#include <optional>
#include <vector>

#include "core/windows/view.h"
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

// In the chat area's units: X0 and W are the reference widget's x and width, Y0 its top.
struct ChatLayoutStyle {
    Vec2 TimePosition;
    Vec2 AvatarPosition;              // Inside the head frame.
    Vec2 OwnHeadShift;                // From (X0 + W/2 - HW, Y0).
    Vec2 OwnName;                     // Inside the head frame.
    Vec2 OwnBubbleShift;              // From (X0 + W/2 - HW, Y0 + HH/2).
    std::optional<Vec2> OtherHead;    // Else (X0 - W/2, Y0).
    Vec2 OtherName;                   // Inside the head frame.
    std::optional<Vec2> OtherBubble;  // Else (X0 - W/2 + HW, Y0 + HH/2).
    Vec2 OwnLabel;                    // Added to (X0 - W/2 - r - lw, y).
    Vec2 OtherLabel;                  // Added to (X0 - W/2 + r, y).
    // A picture starts where a text label would, so that on a wrapped row neither covers the other.
    Vec2 OwnPicture;    // Added to (X0 - W/2 - r, y).
    Vec2 OtherPicture;  // Added to (X0 - W/2 + r, y).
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

    // Finds the chat area, the input and the expression panel, and binds the panel's buttons.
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

private:
    struct LineFrame;
    struct TextFlow;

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
    Ref<Slider> mChatBar;
    Ref<Node> m_NoLines;
};
