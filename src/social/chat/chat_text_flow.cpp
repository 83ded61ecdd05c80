// How the chat area flows the text of a line: measured once in the letters of the line's text template, broken into
// rows as wide as the room beside the head, each row's runs of letters and pictures placed one after the other, and a
// line of several rows fitted into its bubble.
#include <span>

#include "base/text.h"
#include "player_data/chat/chat_markers.h"
#include "social/chat/chat_area_units.h"
#include "social/chat/chat_message.h"
#include "social/chat/chat_window.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

using ChatAreaUnits::At;
using ChatAreaUnits::HeightOf;
using ChatAreaUnits::WidthOf;

namespace {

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
