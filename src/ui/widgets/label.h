// Shows a text. Where its size is 0 the label is as large as its text, measured at once; where it has a size the text
// is made to fit, and so never leaves its frame. Colour markup is off unless it is asked for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/hook.h"
#include "engine/render/draw_list.h"
#include "ui/text/text_layout.h"
#include "ui/widgets/widget.h"

// How the letters look. Styles of the theme fill this in.
struct LabelStyle {
    FontWeight Weight = FontWeight::Bold;
    f32 FontSize = 24;
    f32 LineSpacing = 1;
    Color Top;  // The gradient, which the widget's colour multiplies.
    Color Bottom;
    f32 Outline = 0;
    Color OutlineColor = Color::Black;
    Vec2 ShadowOffset{0};
    Color ShadowColor = Color::Clear;
    std::optional<Pivot> Align;  // None: as the pivot.
    bool Wraps = false;
    Overflow WhenFull = Overflow::Shrink;
    f32 MaxWidth = 0;     // Of a label whose width follows its text; 0 is no limit.
    bool Markup = false;  // Whether `SetText` reads colour markup. Never for a label that shows outside text.
};

class Label : public Widget {
public:
    // The text of a string-table key.
    static inline Hook<std::string(std::string_view key)> LookUpText;

    // As it was set, with any markup.
    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text) { Assign(text, m_Style.Markup); }
    // Reads colour markup in this one text. Outside text goes into it through `EscapeMarkup`.
    void SetRichText(std::string_view text) { Assign(text, true); }
    void SetKey(std::string key);

    const LabelStyle& Style() const { return m_Style; }
    // For a change: label.EditStyle().OutlineColor = ...
    LabelStyle& EditStyle();
    void SetFontSize(f32 size) { EditStyle().FontSize = size; }

    Vec2 Size() const override;
    // Of the text alone, as it is drawn.
    Vec2 TextSize() const { return Layout().Size(); }
    // What the player reads: without markup, and with the ellipsis if it was cut.
    std::string ShownText() const;
    // The same a line at a time, as it is wrapped, without the blanks at which it was.
    std::vector<std::string> ShownLines() const;
    bool IsCut() const { return Layout().IsCut(); }
    // Where each line's letters stand on the screen, one rectangle a line.
    std::vector<Rect> LineWorldRects() const;

    void Draw(DrawList& list) override;

protected:
    void OnCreate() override;
    void OnReshaped() override { m_Stale = true; }

    const TextLayout& Layout() const;
    // The top left corner of a line, in the node's units.
    virtual Vec2 LineCorner(size_t line) const;

private:
    void Assign(std::string_view text, bool markup);

    std::string m_Text;
    std::string m_Key;  // Until the label is created, when it is looked up.
    bool m_Rich = false;
    LabelStyle m_Style;
    mutable TextLayout m_Layout;
    mutable bool m_Stale = true;
};
