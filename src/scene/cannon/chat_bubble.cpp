#include "scene/cannon/chat_bubble.h"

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
constexpr Vec2 Margin{21, 20};

// Writes from the top left corner of "bg". The layout turns the bubble of a top seat upright, so there is one way.
class Writer {
public:
    explicit Writer(Node& bubble) : m_Bubble(bubble), m_Lines(*bubble.Find("Lines")) {}

    void Write(char32_t character) {
        WrapIfFull();
        if (!m_Run)
            m_Run = Place("Label")->Get<Label>();
        const f32 before = m_Run->Text().empty() ? 0 : m_Run->Width();
        m_Run->SetText(m_Run->Text() + ToUtf8(std::u32string(1, character)));
        m_Pen.x += m_Run->Width() - before;
    }

    // The name is another player's, so it may be one that we have no picture for.
    void Draw(std::string_view name) {
        const Picture* picture = ChatMarkers::IsExpression(name) ? Pictures::TryFind(name) : nullptr;
        if (!picture)
            return;
        WrapIfFull();
        const Ref<Sprite> sprite = Place("Expriession")->Get<Sprite>();
        sprite->SetPicture(*picture);
        m_Pen.x += sprite->Width();
        m_Run = nullptr;
    }

    Vec2 Size() const { return {m_Pen.y > 0 ? WrappedWidth : m_Pen.x + 46, m_Pen.y + 80}; }

private:
    void WrapIfFull() {
        if (m_Pen.x <= LineWidth)
            return;
        m_Pen = {0, m_Pen.y + LineHeight};
        m_Run = nullptr;
    }

    Ref<Node> Place(std::string_view pattern) {
        const Ref<Node> piece = m_Bubble.Find(pattern)->Clone(m_Lines);
        piece->SetPosition({Margin.x + m_Pen.x, -Margin.y - m_Pen.y - LineHeight / 2, 0});
        piece->SetActive(true);
        return piece;
    }

    Node& m_Bubble;
    Node& m_Lines;
    Ref<Label> m_Run;
    Vec2 m_Pen{0};
};

}  // namespace

void ChatBubble::ShowChats(std::string_view text) {
    if (!mChatsObject || mShowTime > 0)
        return;
    Writer writer(*mChatsObject);
    for (const ChatMarkers::Piece& piece : ChatMarkers::RegexGroup(text)) {
        if (piece.IsMarker) {
            writer.Draw(piece.Text);
            continue;
        }
        for (const char32_t character : ToCodePoints(piece.Text))
            writer.Write(character);
    }
    mChatsObject->Find<Sprite>("bg")->SetSize(writer.Size());
    mChatsObject->SetActive(true);
    mShowTime = ConstValue::PlyaerSpackShowTime;
}

void ChatBubble::SecondsCloseChat() {
    mShowTime = 0;
    if (!mChatsObject)
        return;
    mChatsObject->SetActive(false);
    mChatsObject->Find("Lines")->DestroyChildren();
}

void ChatBubble::Update(f32 delta) {
    if (RunsOut(mShowTime, delta))
        SecondsCloseChat();
}
