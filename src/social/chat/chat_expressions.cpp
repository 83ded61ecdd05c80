// The chat's panel of expressions: a button each, which puts the expression's marker into the input, over a mask that
// hides the panel again.
#include "base/format.h"
#include "base/text.h"
#include "social/chat/chat_window.h"
#include "ui/controls/text_input.h"
#include "ui/pointer/hit_area.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/sprite.h"

// Builds the buttons at the panel's first opening; the flag makes later calls return at once, so
// the expressions are not cloned twice.
void ChatWindow::InitExression() {
    if (!mExpressionInit)
        return;
    mExpressionInit = false;
    const Ref<Node>& grid = m_ExpressionGrid;
    const Ref<Node>& clone = m_ExpressionTemplate;
    if (!grid || !clone)
        return;
    for (int i = 1; i <= ChatMessage::ExpressionCount; ++i) {
        const Ref<Node> copy = clone->Clone(grid);
        // The node's name is the marker itself, "q1" and so on between the two delimiters.
        // OnClickExprssion reads it back as the text to insert, so renaming a button changes what
        // it types.
        copy->SetName(std::string(ChatMessage::left) + Format("q{0}", i) + std::string(ChatMessage::right));
        copy->SetScale(1);
        copy->SetActive(true);
        if (const Ref<Sprite> face = copy->Get<Sprite>())
            face->SetSprite(Format("q{0}", i));
        copy->GetOrAdd<HitArea>();
        OnClick(copy, [this](Node& touched) { OnClickExprssion(touched); });
    }
    if (const Ref<Grid> arranging = grid->Get<Grid>())
        arranging->Arrange();
}

void ChatWindow::OnExpression() {
    InitExression();
    if (mButtonExpression)
        mButtonExpression->SetActive(!mButtonExpression->IsActive());
}

void ChatWindow::HideExpressions() {
    if (mButtonExpression)
        mButtonExpression->SetActive(false);
}

// The panel closes on a touch even when the marker does not fit into the input.
void ChatWindow::OnClickExprssion(Node& expression) {
    if (mButtonExpression)
        mButtonExpression->SetActive(false);
    if (!m_InputContent)
        return;
    const std::string& marker = expression.Name();
    const std::string text = m_InputContent->Text();
    const std::size_t limit = m_InputContent->Limit();
    // A marker goes in whole or not at all, as a cut one would be no marker. A limit of 0 means no
    // limit. With a limit of 50 and a marker of 4 units, a text of up to 46 units takes it; the
    // inner min keeps the unsigned subtraction from wrapping.
    if (limit != 0 && Utf16Length(text) > limit - std::min(limit, Utf16Length(marker)))
        return;
    m_InputContent->SetText(text + marker);
}
