// How the chat area lays one line out: the head, name, time and bubble; the text in rows (chat_text_flow.cpp); then
// the bubble fitted round the rows, a line of one row aligned by the head, or a voice line.
#include <cmath>
#include <span>

#include "base/text.h"
#include "player_data/chat/chat_markers.h"
#include "social/chat/chat_area_units.h"
#include "social/chat/chat_message.h"
#include "social/chat/chat_window.h"
#include "ui/pointer/hit_area.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

using ChatAreaUnits::At;
using ChatAreaUnits::Half;
using ChatAreaUnits::WidthOf;

namespace {

constexpr Color VoiceLengthColor{0.91f, 0.96f, 1, 1};

}  // namespace

// Clones a line into the grid and lays it out in a fixed order: PlaceHead gives the frame in which
// FlowText sets the rows, and the rows give the bubble its height. Only then can the line be
// treated as a voice line, a single row or several rows. The line's place in the list comes last,
// since it needs the final height.
void ChatWindow::LayOut(ChatInfo& info) {
    const Ref<Node> line = mChatsClone->Clone(mChatsGrid);
    line->SetScale(1);
    // Stored before the parts are checked, so the node can be reached through the line even when
    // the layout stops early.
    info.m_ChatsObject = line;
    ChatLineParts parts;
    BindWidgets(parts, *line);
    const auto& [headFarm, avatar, name, bubble, time, textTemplate, pictureTemplate] = parts;
    if (!headFarm || !avatar || !name || !bubble || !time || !textTemplate || !pictureTemplate)
        return;

    ShowSender(info, *name, *avatar);
    const ChatMessage::Cut cut = ChatMessage::RegexGroup(info.m_ChatStr);
    const LineFrame frame = PlaceHead(info, *headFarm, *avatar, *name, *bubble, *time);
    TextFlow flow = FlowText(cut, frame, line, *bubble, *textTemplate, *pictureTemplate);
    bubble->SetHeight(flow.height - m_Style.BubbleReduction);

    const bool own = frame.own;
    bool voice = false;
    // One style tests every line for a voice marker, the other just those of a single row.
    // CheckVoice places the objects of a voice line itself, so the row alignment below must be
    // skipped for it.
    if (m_Style.VoiceOnEveryLine || flow.oneRow)
        voice = CheckVoice(flow.firstName, *bubble, flow.firstPicture, own, flow.firstRow);
    if (flow.oneRow && !voice) {
        f32 accumulated = 0;
        if (own) {
            // An own line is built from the right edge leftwards, so its last object is placed
            // first. Going forwards would reverse the order in which the row reads.
            for (auto object = flow.firstRow.rbegin(); object != flow.firstRow.rend(); ++object)
                SetFirstLine(**object, accumulated, own, *headFarm, m_Style.AlignOffset);
        } else {
            for (const Ref<Node>& object : flow.firstRow)
                SetFirstLine(*object, accumulated, own, *headFarm, m_Style.AlignOffset);
        }
    } else if (!flow.oneRow && !voice) {
        FitRows(flow.rows, *bubble, own);
    }

    line->SetActive(true);
    // TotalHeight runs downwards and becomes more negative with each line. Starting at 0 with a
    // gap of 66 and a height of 50, the first line stands at -66 less FirstLineDrop and leaves
    // -116; the next one stands at -182 less the same drop.
    TotalHeight -= static_cast<int>(m_Style.LineGap);
    line->SetPosition({0, static_cast<f32>(TotalHeight) - FirstLineDrop, 0});
    // Taken off after the line is placed, so that a line's height moves the lines after it and not
    // the line itself.
    TotalHeight -= static_cast<int>(flow.height);
}

// Places the head, name, time and bubble, and returns the frame for the text: the side, the top of
// the area, the head's width, the width left beside the head, and the left edge.
ChatWindow::LineFrame ChatWindow::PlaceHead(const ChatInfo& info, Sprite& headFarm, Sprite& avatar, Label& name,
                                            Sprite& bubble, Label& time) const {
    const ChatLayoutStyle& style = m_Style;
    const bool own = info.m_IsMySelf;
    const Vec3 area = widget->GetNode().Position();
    const f32 areaX = area.x;
    const f32 areaWidth = widget->Width();
    const f32 areaTop = area.y + Half(widget->Height());
    const f32 headWidth = headFarm.Width();
    const f32 headHeight = headFarm.Height();
    const f32 left = areaX - Half(areaWidth);
    // The head's pivot is at its bottom left, so its own width is taken off to keep it inside the
    // area. With the area centred on 0, 500 wide, and a head of 80, left is -250 and right is 170.
    const f32 right = areaX + Half(areaWidth) - headWidth;

    headFarm.SetPivot(Pivot::BottomLeft);
    time.SetText(info.m_DataTime);
    time.GetNode().SetPosition(At(style.TimePosition));
    avatar.GetNode().SetPosition(At(style.AvatarPosition));
    name.SetPivot(own ? Pivot::TopRight : Pivot::TopLeft);
    // The pivot is on the side of the head, so a bubble whose width changes later keeps that edge
    // and grows away from the head.
    bubble.SetPivot(own ? Pivot::TopRight : Pivot::TopLeft);
    if (own) {
        headFarm.GetNode().SetPosition(At(Vec2(right, areaTop) + style.OwnHeadShift));
        name.GetNode().SetPosition(At(style.OwnName));
        bubble.GetNode().SetPosition(At(Vec2(right, areaTop + Half(headHeight)) + style.OwnBubbleShift));
    } else {
        // A style may fix the place of another player's head and bubble; without one they are
        // worked out from the area's left edge. Own heads and bubbles are always worked out, then
        // shifted.
        headFarm.GetNode().SetPosition(At(style.OtherHead.value_or(Vec2(left, areaTop))));
        name.GetNode().SetPosition(At(style.OtherName));
        bubble.GetNode().SetPosition(
            At(style.OtherBubble.value_or(Vec2(left + headWidth, areaTop + Half(headHeight)))));
    }
    return {own, areaTop, headWidth, areaWidth - headWidth, left};
}

// Places one object of a single row, with tmpwid carrying the width used so far from call to call.
// An own object adds its width before it is placed, another player's after. In an area 500 wide
// centred on 0, with a head of 80, a frame of 30 and AlignOwn 20, own objects 40 and 60 wide stand
// at 80 and 20. With AlignOther -20, another player's stand at -160 and -120.
void ChatWindow::SetFirstLine(Node& obj, f32& tmpwid, bool IsMySelf, const Widget& headFarm, f32 frame) const {
    const f32 areaX = widget->GetNode().Position().x;
    const f32 areaWidth = widget->Width();
    const f32 headWidth = headFarm.Width();
    f32 x = 0;
    if (IsMySelf) {
        tmpwid += WidthOf(obj);
        x = areaX + Half(areaWidth) - headWidth - frame - tmpwid - m_Style.AlignOwn;
    } else {
        x = frame + areaX - Half(areaWidth) + headWidth + tmpwid + m_Style.AlignOther;
        tmpwid += WidthOf(obj);
    }
    obj.SetPosition({x, obj.Position().y + m_Style.RowShift, obj.Position().z});
}

// A voice marker splits into at least two pieces, the first being the speaker icon's name.
// Anything else returns false before a node is changed, so the caller can still lay the line out
// as text.
bool ChatWindow::CheckVoice(const std::string& icon, Sprite& bgObj, Ref<Sprite> sprite, bool isMySelf,
                            const std::vector<Ref<Node>>& obj) {
    const std::vector<std::string> pieces = Split(icon, ChatMessage::mVoiceNameInv, EmptyPieces::Drop);
    if (pieces.size() < 2 || pieces.front() != ChatMessage::mSpackIcon || !sprite)
        return false;
    Node& picture = sprite->GetNode();
    sprite->SetSprite(ChatMessage::mSpackIcon);
    // The size is set before the width is read, as both the picture's place and the bubble's width
    // are reckoned from it.
    sprite->UseNaturalSize();
    picture.SetName(std::string(ChatMessage::mSpackIcon));
    AlphaTween& pulse = picture.GetOrAdd<AlphaTween>();
    pulse.From = 0.4f;
    pulse.To = 1;
    pulse.Duration = 0.6f;
    pulse.Repeats = Repeat::PingPong;
    // The pulse is set up but left disabled, so the picture stays steady until the tween is
    // enabled.
    pulse.SetEnabled(false);

    const Vec3 at = bgObj.GetNode().Position();
    if (isMySelf) {
        picture.SetPosition({at.x - 50 - sprite->Width(), picture.Position().y, 0});
    } else {
        // The same picture serves both sides and is mirrored for another player's line.
        sprite->FlipX = true;
        picture.SetPosition({at.x + sprite->Width() + 50, picture.Position().y, 0});
    }
    // The bubble holds the picture, with room to spare on its far side.
    bgObj.SetWidth(std::max(bgObj.Width(), 70 + 2 * sprite->Width()));
    // The bubble's name carries the second piece of the marker, which is how the bubble can be
    // matched to its recording. The hit area makes the bubble touchable.
    bgObj.GetNode().SetName(pieces[1]);
    bgObj.GetNode().GetOrAdd<HitArea>();

    f32 accumulated = 0;
    for (auto object = obj.rbegin(); object != obj.rend(); ++object) {
        const Ref<Label> length = (*object)->Get<Label>();
        if (!length)
            continue;
        // The text carries the mark of seconds before the number; it reads after it, as 6".
        if (const std::string written = length->Text(); written.starts_with('"'))
            length->SetText(written.substr(1) + '"');
        length->SetColor(VoiceLengthColor);  // Beside the bubble, on the dark chat area.
        // Measured after the text has been changed, so the width belongs to what is shown.
        accumulated += WidthOf(**object);
        // The bubble's position is its edge by the head, so its width leads to the far edge, where
        // the length goes. For an own bubble at 160 that is 120 wide, a label 20 wide stands at
        // 20. The bubble must have its final width by now.
        const f32 x = isMySelf ? at.x - bgObj.Width() - accumulated : at.x + bgObj.Width() + accumulated;
        (*object)->SetPosition({x, (*object)->Position().y, 0});
    }
    return true;
}
