/*
 * Connects a text buffer to the keyboard, the pointer and the label that displays it. At most one
 * box, ms_Focused, has the keyboard; TakeKeys hands it the frame's composition and keys. Edits
 * change the buffer, then Refresh rebuilds the display from it and FinishEdit reports a real
 * change of text. Composed text is only displayed, and enters the buffer when it arrives as a text
 * event.
 */
#include "ui/controls/text_input.h"

#include "base/text.h"
#include "engine/os/input.h"
#include "engine/scene/clone_map.h"
#include "ui/controls/caret_label.h"
#include "ui/pointer/pointer.h"
#include "ui/ui_root.h"

void TextInput::SetText(std::string_view text) {
    const std::u32string before = m_Buffer.Characters();
    m_Buffer.SetText(text);
    m_AtLineEnd = false;
    FinishEdit(before);
}

void TextInput::SetMasked(bool masked) {
    m_Masked = masked;
    Refresh();
}

void TextInput::Focus() {
    if (HasFocus() || !IsShown() || !UiRoot::Instance)
        return;
    // The old box must let go first: Blur does nothing for a box that is no longer ms_Focused, and
    // its composition and marks would stay.
    if (ms_Focused)
        ms_Focused->Blur();
    ms_Focused = this;

    const UiRoot& root = *UiRoot::Instance;
    Input::BeginTextInput(root.LocalToScreen(GetNode(), Area().Min()), root.LocalToScreen(GetNode(), Area().Max()));
    Refresh();
}

void TextInput::Blur() {
    if (!HasFocus())
        return;
    ms_Focused.Reset();
    m_Composition.clear();
    // Moving the caret to its own place without extending drops the selection.
    m_Buffer.MoveCaret(m_Buffer.Caret());
    Input::EndTextInput();
    Refresh();
}

void TextInput::OnPress(Vec2 point) {
    m_Buffer.MoveCaret(IndexAt(point));
    m_AtLineEnd = false;
    Focus();
    // Focus returns early when the box already has the keyboard, so the moved caret needs its own
    // refresh.
    Refresh();
}

void TextInput::OnDrag(Vec2 point) {
    m_Buffer.MoveCaret(IndexAt(point), true);
    m_AtLineEnd = false;
    Refresh();
}

void TextInput::OnCloned(const CloneMap& map) {
    map.Redirect(Display);
    map.Redirect(Hint);
    map.Redirect(FocusMark);
}

// Each key goes to the box that has the keyboard when it comes, so Tab hands the keys after it to the next box, and
// Enter or Escape leaves those after it to nobody. The pointer has been routed first, and the frame's keys all came
// after its button change, if any (Input::BeginFrame). A key that a box takes is the box's alone: an Escape that puts
// the keyboard away does not also reach the game as the back key.
void TextInput::TakeKeys() {
    const std::span<const KeyEvent> events = Input::KeyEvents();
    for (size_t index = 0; index < events.size(); ++index) {
        // Looked up again for each key, since the key before may have moved or dropped the focus.
        // A key that finds no box stays untaken.
        const Ref<TextInput> box = ms_Focused;
        if (!box)
            continue;
        Input::TakeKey(index);
        // Comes before the key, because Take checks whether a composition is under way.
        box->TakeComposition();
        box->Take(events[index]);
    }
    // Catches a composition that changed without any key, and a box that gained the keyboard on
    // the last one.
    if (const Ref<TextInput> box = ms_Focused)
        box->TakeComposition();
}

void TextInput::TakeComposition() {
    if (m_Composition != Input::Composition()) {
        m_Composition = Input::Composition();
        Refresh();
    }
}

void TextInput::Take(const KeyEvent& event) {
    if (event.Type == KeyEvent::Kind::Key && event.Pressed == Key::Tab)
        return FocusNext();
    const std::u32string before = m_Buffer.Characters();
    // The line-end flag lasts for one key: it is cleared here, the old value goes to HandleKey,
    // and only End sets it again.
    const bool atLineEnd = std::exchange(m_AtLineEnd, false);
    // Finished text is inserted even during a composition, but other keys are then ignored, as
    // they belong to the input method.
    if (event.Type == KeyEvent::Kind::Text)
        m_Buffer.Insert(event.Text);
    else if (m_Composition.empty())
        HandleKey(event, atLineEnd);
    FinishEdit(before);
}

void TextInput::HandleKey(const KeyEvent& event, bool atLineEnd) {
    switch (event.Pressed) {
        case Key::Backspace:
        case Key::Delete:
            return m_Buffer.Erase(event.Pressed == Key::Delete ? 1 : -1);
        case Key::Left:
        case Key::Right:
            return m_Buffer.StepCaret(event.Pressed == Key::Right ? 1 : -1, event.Shift);
        case Key::Up:
        case Key::Down:
            if (Display)
                m_Buffer.MoveCaret(
                    Display->IndexOnNextLine(m_Buffer.Caret(), event.Pressed == Key::Down ? 1 : -1, atLineEnd),
                    event.Shift);
            return;
        // To the ends of the caret's line as the box shows it, wrapped, as an editor does.
        case Key::Home:
        case Key::End: {
            const int side = event.Pressed == Key::End ? 1 : -1;
            // Without a display there are no wrapped lines, so the keys go to the ends of the
            // whole text.
            const size_t whole = side > 0 ? m_Buffer.Characters().size() : 0;
            m_Buffer.MoveCaret(Display ? Display->LineEdge(m_Buffer.Caret(), side, atLineEnd) : whole, event.Shift);
            // On a line wrapped after place 3, End gives 3, which is also the next line's start.
            // The flag keeps the caret on the line it was on.
            m_AtLineEnd = side > 0;
            return;
        }
        case Key::SelectAll:
            return m_Buffer.SelectAll();
        case Key::Copy:
        case Key::Cut:
            // Masked text is not copied or cut, so the clipboard does not reveal what the bullets
            // hide.
            if (m_Masked || !m_Buffer.HasSelection())
                return;
            Input::SetClipboard(m_Buffer.SelectedText());
            if (event.Pressed == Key::Cut)
                m_Buffer.Erase(-1);
            return;
        case Key::Paste:
            return m_Buffer.Insert(Input::Clipboard());
        case Key::Enter:
            return m_Buffer.Multiline ? m_Buffer.Insert("\n") : Submit();
        case Key::Escape:
            return Blur();
        case Key::Tab:
            return;
    }
}

void TextInput::Submit() {
    // The keyboard is released before the listeners run, so one of them can focus another box
    // without losing it again here.
    Blur();
    if (!GetNode().IsDestroyed())
        Submitted.Notify();
}

// The next box in the tree that the player could also press.
void TextInput::FocusNext() {
    std::vector<Ref<TextInput>> inputs = UiRoot::Instance->GetNode().GetAllInChildren<TextInput>();
    // Puts this box first, so the search follows tree order and wraps: from C among A, B, C, D it
    // tries D, A, B. If none can be pressed, the focus stays.
    std::ranges::rotate(inputs, std::find(inputs.begin(), inputs.end(), this));
    for (const Ref<TextInput>& next : inputs) {
        if (next == this || !Pointer::FindPressPoint(next->GetNode()))
            continue;
        // Selected before Focus, whose refresh then shows the selection.
        next->m_Buffer.SelectAll();
        return next->Focus();
    }
}

size_t TextInput::IndexAt(Vec2 point) const {
    if (!Display)
        return m_Buffer.Characters().size();
    // The point is in this node's units and the label expects its own, so it goes through world
    // space.
    return Display->IndexAt(Display->GetNode().ToLocal(GetNode().ToWorld(Vec3(point, 0))));
}

void TextInput::Refresh() {
    if (!IsCreated())
        return;
    std::u32string shown = m_Buffer.Characters();
    CaretLabel::Marks marks{m_Buffer.Caret(), m_Buffer.SelectionStart(), m_Buffer.SelectionEnd(), false, m_AtLineEnd};
    if (!m_Composition.empty()) {
        const std::u32string composed = ToCodePoints(m_Composition);
        // Only the displayed copy gets the composition: "abc" with the caret at 2 and "xy"
        // composed shows "abxyc", with the caret at 4 and 2 to 4 underlined.
        shown.insert(marks.Caret, composed);
        marks = {marks.Caret + composed.size(), marks.Caret, marks.Caret + composed.size(), true};
    }
    if (m_Masked)
        shown.assign(shown.size(), U'•');

    if (Display) {
        Display->SetText(ToUtf8(shown));
        // The marks come after the text, as the label measures them on its new layout.
        Display->SetMarks(HasFocus() ? std::optional(marks) : std::nullopt);
    }
    if (Hint)
        Hint->SetActive(shown.empty());
    if (FocusMark)
        FocusMark->SetActive(HasFocus());
}

void TextInput::FinishEdit(const std::u32string& before) {
    Refresh();
    // Moving the caret or the selection alone raises no Changed, nor does text set before
    // creation.
    if (m_Buffer.Characters() == before || !IsCreated())
        return;
    if (!GetNode().IsDestroyed())
        Changed.Notify();
}
