// A box to type into. A press gives it the keyboard; Enter, a press elsewhere or hiding it takes that away.
#pragma once

#include <string>
#include <string_view>

#include "ui/pointer/hit_area.h"
#include "ui/text/edit_buffer.h"

class CaretLabel;
struct KeyEvent;

class TextInput : public HitArea {
public:
    static Ref<TextInput> Focused() { return ms_Focused; }
    // Hands this frame's keys and text to the focused box, one by one. The UI root calls it after routing the pointer.
    static void TakeKeys();

    std::string Text() const { return m_Buffer.Text(); }
    // The limit and the validation hold for this text too.
    void SetText(std::string_view text);

    // In UTF-16 units; 0 is no limit.
    size_t Limit() const { return m_Buffer.Limit; }
    void SetLimit(size_t limit) { m_Buffer.Limit = limit; }
    void SetValidation(Validation validation) { m_Buffer.Accepts = validation; }
    void SetMultiline(bool multiline) { m_Buffer.Multiline = multiline; }
    // A masked text shows as dots and cannot be copied.
    void SetMasked(bool masked);
    bool IsMasked() const { return m_Masked; }

    bool HasFocus() const { return ms_Focused == this; }
    void Focus();
    void Blur();

    // Told every change, whoever makes it.
    Listeners<> Changed;
    // Told of Enter.
    Listeners<> Submitted;

    Ref<CaretLabel> Display;
    Ref<Node> Hint;       // Shown while there is no text.
    Ref<Node> FocusMark;  // Shown while the box has the keyboard.

protected:
    bool KeepsDrags() const override { return true; }
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnCreate() override { Refresh(); }
    void OnHidden() override { Blur(); }
    void OnCloned(const CloneMap& map) override;

private:
    void TakeComposition();
    void Take(const KeyEvent& event);
    void HandleKey(const KeyEvent& event, bool atLineEnd);
    void Submit();
    void FocusNext();
    size_t IndexAt(Vec2 point) const;
    void Refresh();
    // Refreshes, and tells the listeners if the text is no longer `before`.
    void FinishEdit(const std::u32string& before);

    static inline Ref<TextInput> ms_Focused;

    EditBuffer m_Buffer;
    std::string m_Composition;
    bool m_Masked = false;
    // Since End: the caret stands at the end of its line, where a wrapped line with no blank ends and the next begins.
    bool m_AtLineEnd = false;
};
