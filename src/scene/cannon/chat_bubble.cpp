#include "scene/cannon/chat_bubble.h"

#include <algorithm>
#include <cmath>

#include "base/const_value.h"
#include "base/countdown.h"
#include "base/text.h"
#include "player_data/chat/chat_markers.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr f32 LineWidth = 304;
constexpr f32 LineHeight = 40;
constexpr f32 WrappedWidth = 366;
// From the top left corner of "bg" to where a line starts; a picture sits a little lower than the text beside it.
constexpr Vec2 Margin{21, 6};
constexpr f32 TextDrop = 40;
constexpr f32 PictureDrop = 45;
// The tail's top lies this far over the bubble's rim.
constexpr f32 TailOverlap = 3;
constexpr std::u32string_view Ellipsis = U"\u2026";

// Writes from the top left corner of "bg", which is the origin of "Lines". The layout turns the bubble of a top seat
// upright, so there is one way. Lines break between words; a word longer than a line breaks after the character that
// passes its end.
class Writer {
public:
    Writer(Node& bubble, Node& lines) : m_Bubble(bubble), m_Lines(lines) {}

    // Past the last line the rest of the text is left out, and the last line says so.
    void Finish() {
        if (!m_Cut)
            return;
        if (!m_Run) {
            m_Run = Place("Label", TextDrop)->Get<Label>();
            m_RunStart = m_Pen.x;
            m_RunText.clear();
        }
        while (!m_RunText.empty() && m_RunText.back() == U' ')
            m_RunText.pop_back();
        m_RunText += Ellipsis;
        m_Run->SetText(ToUtf8(m_RunText));
        m_Pen.x = m_RunStart + m_Run->Width();
    }

    void Write(char32_t character) {
        if (m_Cut)
            return;
        const bool space = character == U' ';
        if (space && m_Pen.x == 0 && m_Pen.y > 0)
            return;  // Nothing starts a wrapped line with a gap.
        WrapIfFull();
        if (m_Cut)
            return;
        if (!m_Run) {
            m_Run = Place("Label", TextDrop)->Get<Label>();
            m_RunStart = m_Pen.x;
            m_RunText.clear();
            m_WordStart = 0;
        }
        m_RunText += character;
        m_Run->SetText(ToUtf8(m_RunText));
        m_Pen.x = m_RunStart + m_Run->Width();
        if (space)
            m_WordStart = m_RunText.size();
        else if (m_Pen.x > LineWidth && (m_WordStart > 0 || m_RunStart > 0))
            CarryWord();
    }

    // The name is another player's, so it may be one that we have no picture for.
    void Draw(std::string_view name) {
        const Picture* picture = ChatMarkers::IsExpression(name) ? Pictures::TryFind(name) : nullptr;
        if (!picture || m_Cut)
            return;
        WrapIfFull();
        if (m_Cut)
            return;
        const Ref<Sprite> sprite = Place("Expriession", PictureDrop)->Get<Sprite>();
        sprite->SetPicture(*picture);
        m_Pen.x += sprite->Width();
        m_Run = nullptr;
    }

    // A line may end a character past its width, so no line leaves the bubble.
    Vec2 Size() const {
        const f32 widest = std::max(m_Widest, m_Pen.x) + 46;
        return {m_Pen.y > 0 ? std::max(WrappedWidth, widest) : widest, m_Pen.y + 80};
    }

private:
    void WrapIfFull() {
        if (m_Pen.x > LineWidth)
            NewLine();
    }

    void NewLine() {
        if (m_Pen.y + LineHeight >= ChatBubble::MaxLines * LineHeight) {
            m_Cut = true;
            return;
        }
        m_Widest = std::max(m_Widest, m_Pen.x);
        m_Pen = {0, m_Pen.y + LineHeight};
        m_Run = nullptr;
    }

    // Takes the word that has run past the end of the line down to the next one.
    void CarryWord() {
        const std::u32string word = m_RunText.substr(m_WordStart);
        m_RunText.resize(m_WordStart);
        const Ref<Label> run = m_Run;
        NewLine();
        if (m_Cut) {  // The word would start a line too many.
            run->SetText(ToUtf8(m_RunText));
            m_Pen.x = m_RunStart + run->Width();
            return;
        }
        if (m_RunText.empty()) {  // Nothing of the run stays behind, so its label goes down too.
            m_Run = run;
            m_Run->GetNode().SetPosition(PenPosition(TextDrop));
            m_RunStart = 0;
        } else {
            run->SetText(ToUtf8(m_RunText));
        }
        m_RunText.clear();
        m_WordStart = 0;
        for (const char32_t character : word)
            Write(character);
    }

    Vec3 PenPosition(f32 drop) const { return Vec3(Margin.x + m_Pen.x, -Margin.y - m_Pen.y - drop, 0); }

    Ref<Node> Place(std::string_view pattern, f32 drop) {
        const Ref<Node> piece = m_Bubble.Find(pattern)->Clone(m_Lines);
        piece->SetPosition(PenPosition(drop));
        piece->SetActive(true);
        return piece;
    }

    Node& m_Bubble;
    Node& m_Lines;
    bool m_Cut = false;  // The text ran past the last line.
    f32 m_Widest = 0;    // Of the lines before this one.
    Ref<Label> m_Run;
    std::u32string m_RunText;
    size_t m_WordStart = 0;  // In m_RunText: where the word that is being written began.
    f32 m_RunStart = 0;
    Vec2 m_Pen{0};
};

}  // namespace

std::span<const WidgetField<ChatBubble>> ChatBubble::DeclaredWidgets() {
    static constexpr WidgetField<ChatBubble> widgets[]{
        WidgetAt<&ChatBubble::m_Background>("bg"),
        WidgetAt<&ChatBubble::m_Tail>("Tail"),
        WidgetAt<&ChatBubble::m_Lines>("Lines"),
    };
    return widgets;
}

void ChatBubble::Init(Ref<Node> bubble, Grows grows) {
    mChatsObject = bubble;
    if (bubble)
        BindWidgets(*this, *bubble);
    m_Grows = grows;
}

void ChatBubble::ShowChats(std::string_view text) {
    if (!mChatsObject || mShowTime > 0)
        return;
    Writer writer(*mChatsObject, *m_Lines);
    for (const ChatMarkers::Piece& piece : ChatMarkers::RegexGroup(text)) {
        if (piece.IsMarker) {
            writer.Draw(piece.Text);
            continue;
        }
        for (const char32_t character : ToCodePoints(piece.Text))
            writer.Write(character);
    }
    writer.Finish();
    const Vec2 size = writer.Size();
    m_Background->SetSize(size);

    // The tail's tip is the origin. The bubble stands on the tail's other end, over the tip, and grows away from it.
    const bool up = m_Grows == Grows::Up;
    m_Tail->GetNode().SetAngle(up ? 0 : 180);
    const f32 near = m_Tail->Height() - TailOverlap;
    const Vec3 corner{-std::trunc(size.x / 2), up ? near + size.y : -near, 0};
    m_Background->GetNode().SetPosition(corner);
    m_Lines->SetPosition(corner);
    mChatsObject->SetActive(true);
    mShowTime = ConstValue::PlyaerSpackShowTime;
}

void ChatBubble::SecondsCloseChat() {
    mShowTime = 0;
    if (!mChatsObject)
        return;
    mChatsObject->SetActive(false);
    m_Lines->DestroyChildren();
}

void ChatBubble::Update(f32 delta) {
    if (RunsOut(mShowTime, delta))
        SecondsCloseChat();
}
