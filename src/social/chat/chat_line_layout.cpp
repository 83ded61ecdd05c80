// How the chat area lays one line out: the head, name, time and bubble; the text in rows, with the expressions drawn
// between its characters; then the bubble fitted round the rows, a line of one row aligned by the head, or a voice
// line.
#include <cmath>
#include <span>

#include "base/text.h"
#include "player_data/chat/chat_markers.h"
#include "social/chat/chat_message.h"
#include "social/chat/chat_window.h"
#include "ui/pointer/hit_area.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr Color VoiceLengthColor{0.91f, 0.96f, 1, 1};

// Halves of the area are whole units, as its coordinates are.
f32 Half(f32 length) {
    return std::trunc(length / 2);
}

Vec3 At(Vec2 point) {
    return {point, 0};
}

f32 WidthOf(const Node& node) {
    const Ref<Widget> shown = node.Get<Widget>();
    return shown ? shown->Width() : 0;
}

// The sprite of an expression, or of the voice picture. The name comes from another player, so one that we do not
// know draws nothing and keeps the template's size.
void ShowMarker(Sprite& sprite, const std::string& name) {
    const bool known = ChatMarkers::IsExpression(name) || name == ChatMessage::mSpackIcon;
    const Picture* picture = known ? Pictures::TryFind(name) : nullptr;
    if (!picture) {
        sprite.SetPicture(Picture());
        return;
    }
    sprite.SetPicture(*picture);
    sprite.UseNaturalSize();
}

f32 HeightOf(const Node& node) {
    const Ref<Widget> shown = node.Get<Widget>();
    return shown ? shown->Height() : 0;
}

// A line's characters with a placeholder for each picture, the pictures, and their widths.
struct PicturedText {
    std::vector<TextCharacter> characters;
    std::vector<Ref<Node>> pictures;
    std::vector<f32> widths;
};

// Draws the pictures of the markers into the line. A '~' of the sender's own that no marker is left for draws nothing.
PicturedText DrawPictures(const ChatMessage::Cut& cut, const Ref<Node>& line, const Node& pictureTemplate) {
    PicturedText text;
    for (const char32_t character : cut.chats) {
        if (character != ChatMessage::expression) {
            text.characters.push_back({character});
            continue;
        }
        if (text.pictures.size() >= cut.Markers.size())
            continue;
        const Ref<Node> copy = pictureTemplate.Clone(line);
        copy->SetScale(1);
        copy->SetActive(true);
        const Ref<Sprite> picture = copy->Get<Sprite>();
        picture->SetPivot(Pivot::BottomLeft);
        picture->Depth = ChatWindow::PictureDepth;
        ShowMarker(*picture, ChatMessage::MarkerName(cut.Markers[text.pictures.size()]));
        text.pictures.push_back(copy);
        text.widths.push_back(picture->Width());
        text.characters.push_back({TextLayout::Placeholder});
    }
    return text;
}

// One run of letters of a row, in a copy of the text template.
Ref<Node> DrawRun(std::span<const TextCharacter> characters, const TextLayout::Piece& piece, const Node& textTemplate,
                  const Ref<Node>& line) {
    const Ref<Node> copy = textTemplate.Clone(line);
    copy->SetScale(1);
    copy->SetActive(true);
    const Ref<Label> run = copy->Get<Label>();
    run->Depth = ChatWindow::TextDepth;
    run->SetPivot(Pivot::BottomLeft);
    std::u32string text;
    for (std::size_t i = piece.Begin; i < piece.End; ++i)
        text += characters[i].Code;
    run->SetText(ToUtf8(text));
    return copy;
}

}  // namespace

// Where one line stands, in the chat area's units: own lines run leftwards from the head at the right edge, other
// players' rightwards from the head at the left edge, and a row is full once its run reaches the room left beside the
// head.
struct ChatWindow::LineFrame {
    bool own;
    f32 top;  // Of the area.
    f32 headWidth;
    f32 room;      // The widest run of a row: the area's width less the head's.
    f32 leftEdge;  // Of the area.
};

// What the text's flow left: the rows with the runs and pictures on each, and the first picture for a voice line.
struct ChatWindow::TextFlow {
    f32 height = 0;      // Of the rows so far.
    bool oneRow = true;  // Whether the text stayed on its first row.
    std::vector<Ref<Node>> firstRow;
    std::vector<std::vector<Ref<Node>>> rows = std::vector<std::vector<Ref<Node>>>(1);
    std::string firstName;
    Ref<Sprite> firstPicture;
};

void ChatWindow::LayOut(ChatInfo& info) {
    const Ref<Node> line = mChatsClone->Clone(mChatsGrid);
    line->SetScale(1);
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
    if (m_Style.VoiceOnEveryLine || flow.oneRow)
        voice = CheckVoice(flow.firstName, *bubble, flow.firstPicture, own, flow.firstRow);
    if (flow.oneRow && !voice) {
        f32 accumulated = 0;
        if (own) {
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
    TotalHeight -= static_cast<int>(m_Style.LineGap);
    line->SetPosition({0, static_cast<f32>(TotalHeight) - FirstLineDrop, 0});
    TotalHeight -= static_cast<int>(flow.height);
}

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
    const f32 right = areaX + Half(areaWidth) - headWidth;

    headFarm.SetPivot(Pivot::BottomLeft);
    time.SetText(info.m_DataTime);
    time.GetNode().SetPosition(At(style.TimePosition));
    avatar.GetNode().SetPosition(At(style.AvatarPosition));
    name.SetPivot(own ? Pivot::TopRight : Pivot::TopLeft);
    bubble.SetPivot(own ? Pivot::TopRight : Pivot::TopLeft);
    if (own) {
        headFarm.GetNode().SetPosition(At(Vec2(right, areaTop) + style.OwnHeadShift));
        name.GetNode().SetPosition(At(style.OwnName));
        bubble.GetNode().SetPosition(At(Vec2(right, areaTop + Half(headHeight)) + style.OwnBubbleShift));
    } else {
        headFarm.GetNode().SetPosition(At(style.OtherHead.value_or(Vec2(left, areaTop))));
        name.GetNode().SetPosition(At(style.OtherName));
        bubble.GetNode().SetPosition(
            At(style.OtherBubble.value_or(Vec2(left + headWidth, areaTop + Half(headHeight)))));
    }
    return {own, areaTop, headWidth, areaWidth - headWidth, left};
}

ChatWindow::TextFlow ChatWindow::FlowText(const ChatMessage::Cut& cut, const LineFrame& frame, const Ref<Node>& line,
                                          Sprite& bubble, const Node& textTemplate, const Node& pictureTemplate) const {
    TextFlow flow;
    if (cut.chats.empty())
        return flow;
    const PicturedText text = DrawPictures(cut, line, pictureTemplate);
    if (!text.pictures.empty()) {
        flow.firstPicture = text.pictures.front()->Get<Sprite>();
        flow.firstName = ChatMessage::MarkerName(cut.Markers.front());
    }

    // The whole line is measured at once, in the letters of the text template, and broken into rows as wide as the
    // room beside the head.
    TextFrame room{.Room = {frame.room - frame.headWidth, 0}, .Wraps = true, .WhenFull = Overflow::Spill};
    if (const Ref<Label> look = textTemplate.Get<Label>()) {
        room.Weight = look->Style().Weight;
        room.FontSize = look->Style().FontSize;
    }
    TextLayout layout;
    layout.Arrange(text.characters, room, text.widths);

    // The first row takes the row height of the style; each further one the pitch of its letters, or the height of its
    // tallest picture.
    std::size_t placed = 0;
    for (std::size_t row = 0; row < layout.Lines().size(); ++row) {
        const std::vector<TextLayout::Piece> pieces = layout.Pieces(layout.Lines()[row]);
        if (row > 0) {
            f32 pitch = layout.LinePitch();
            std::size_t picture = placed;
            for (const TextLayout::Piece& piece : pieces) {
                if (piece.IsPlaceholder)
                    pitch = std::max(pitch, HeightOf(*text.pictures[picture++]));
            }
            flow.height += pitch;
            flow.rows.emplace_back();
        }
        for (const TextLayout::Piece& piece : pieces) {
            const Ref<Node> object =
                piece.IsPlaceholder ? text.pictures[placed++] : DrawRun(text.characters, piece, textTemplate, line);
            PlacePiece(*object, piece, frame, frame.top - flow.height);
            if (row == 0)
                flow.firstRow.push_back(object);
            flow.rows.back().push_back(object);
        }
    }
    flow.oneRow = layout.Lines().size() == 1;
    flow.height += m_Style.RowHeight;
    if (flow.oneRow)
        bubble.SetWidth(frame.headWidth + layout.Lines().front().Width - m_Style.BubbleMargin);
    return flow;
}

// Where the flow leaves a piece that starts `piece.X` into its row: the signed run of the row is then
// -(head's width + X) on an own line and head's width + X on another.
void ChatWindow::PlacePiece(Node& object, const TextLayout::Piece& piece, const LineFrame& frame, f32 y) const {
    const f32 run = frame.own ? -(frame.headWidth + piece.X) : frame.headWidth + piece.X;
    const Vec2 at{frame.leftEdge + (frame.own ? -run : run), y};
    const Vec2 shift = piece.IsPlaceholder ? (frame.own ? m_Style.OwnPicture : m_Style.OtherPicture)
                                           : (frame.own ? m_Style.OwnLabel : m_Style.OtherLabel);
    object.SetPosition(At(at + shift));
}

// A line of several rows: each row's runs and pictures side by side from one left edge, and the bubble round the widest
// row with the same room on both sides. Another player's rows start where the flow began them; one's own are set in
// the bubble, which keeps its edge by the head.
void ChatWindow::FitRows(const std::vector<std::vector<Ref<Node>>>& rows, Sprite& bubble, bool own) const {
    f32 widest = 0;
    for (const auto& row : rows) {
        f32 width = 0;
        for (const Ref<Node>& object : row)
            width += WidthOf(*object);
        widest = std::max(widest, width);
    }
    const f32 edge = bubble.GetNode().Position().x;
    f32 start = edge + RowPadding;
    if (!own && !rows.front().empty() && rows.front().front()->Position().x - edge >= RowPadding / 2)
        start = rows.front().front()->Position().x;
    const f32 padding = own ? RowPadding : start - edge;
    if (own)
        start = edge - padding - widest;
    bubble.SetWidth(widest + 2 * padding);
    for (const auto& row : rows) {
        f32 x = start;
        for (const Ref<Node>& object : row) {
            object->SetPosition({x, object->Position().y, object->Position().z});
            x += WidthOf(*object);
        }
    }
}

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

bool ChatWindow::CheckVoice(const std::string& icon, Sprite& bgObj, Ref<Sprite> sprite, bool isMySelf,
                            const std::vector<Ref<Node>>& obj) {
    const std::vector<std::string> pieces = Split(icon, ChatMessage::mVoiceNameInv, EmptyPieces::Drop);
    if (pieces.size() < 2 || pieces.front() != ChatMessage::mSpackIcon || !sprite)
        return false;
    Node& picture = sprite->GetNode();
    sprite->SetSprite(ChatMessage::mSpackIcon);
    sprite->UseNaturalSize();
    picture.SetName(std::string(ChatMessage::mSpackIcon));
    AlphaTween& pulse = picture.GetOrAdd<AlphaTween>();
    pulse.From = 0.4f;
    pulse.To = 1;
    pulse.Duration = 0.6f;
    pulse.Repeats = Repeat::PingPong;
    pulse.SetEnabled(false);

    const Vec3 at = bgObj.GetNode().Position();
    if (isMySelf) {
        picture.SetPosition({at.x - 50 - sprite->Width(), picture.Position().y, 0});
    } else {
        sprite->FlipX = true;
        picture.SetPosition({at.x + sprite->Width() + 50, picture.Position().y, 0});
    }
    // The bubble holds the picture, with room to spare on its far side.
    bgObj.SetWidth(std::max(bgObj.Width(), 70 + 2 * sprite->Width()));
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
        accumulated += WidthOf(**object);
        const f32 x = isMySelf ? at.x - bgObj.Width() - accumulated : at.x + bgObj.Width() + accumulated;
        (*object)->SetPosition({x, (*object)->Position().y, 0});
    }
    return true;
}
