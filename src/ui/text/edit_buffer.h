// The text of an input box with its caret and selection, and the rules for what may be typed into it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class Validation {
    None,
    Digits,
    Decimal,       // Digits and one point.
    Alphanumeric,  // ASCII letters and digits.
    UserName,      // As Alphanumeric, with capitals turned into small letters.
};

class EditBuffer {
public:
    Validation Accepts = Validation::None;
    size_t Limit = 0;  // In UTF-16 units, as the protocol counts; 0 is no limit.
    bool Multiline = false;

    const std::u32string& Characters() const { return m_Characters; }
    std::string Text() const;
    void SetText(std::string_view text);

    // Replaces the selection with as much of the text as the rules let in.
    void Insert(std::string_view text);
    // Erases the selection, or else one character before (-1) or after (+1) the caret.
    void Erase(int direction);

    size_t Caret() const { return m_Caret; }
    void MoveCaret(size_t index, bool extendSelection = false);
    void StepCaret(int direction, bool extendSelection = false);

    size_t SelectionStart() const { return m_Caret < m_Anchor ? m_Caret : m_Anchor; }
    size_t SelectionEnd() const { return m_Caret < m_Anchor ? m_Anchor : m_Caret; }
    bool HasSelection() const { return m_Caret != m_Anchor; }
    std::string SelectedText() const;
    void SelectAll();

private:
    char32_t Admit(char32_t character) const;
    void EraseSelection();

    std::u32string m_Characters;
    size_t m_Caret = 0;
    size_t m_Anchor = 0;
};
