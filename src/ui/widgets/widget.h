// A rectangle of the UI with a size, a pivot and a colour: the base of sprites, labels and panels. On its own it draws
// nothing, and serves to measure, to fade or to grey a branch. A node carries at most one.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/drawable.h"
#include "engine/scene/node.h"

// The point of a rectangle that sits on its node.
enum class Pivot : u8 { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

// (0, 0) for the bottom left, (1, 1) for the top right.
Vec2 PivotFraction(Pivot pivot);
// "top-left", "center" and so on.
bool ParseValue(std::string_view text, Pivot& pivot);

class Widget : public Drawable {
public:
    static constexpr bool CopiedWhole = true;
    // As a sprite's colour, this one does not tint it blue but draws it in greys.
    static constexpr Color GreyedOut{0, 0, 1, 1};

    virtual Vec2 Size() const { return m_Size; }
    f32 Width() const { return Size().x; }
    f32 Height() const { return Size().y; }
    void SetSize(Vec2 size);
    void SetWidth(f32 width) { SetSize({width, m_Size.y}); }
    void SetHeight(f32 height) { SetSize({m_Size.x, height}); }

    Pivot GetPivot() const { return m_Pivot; }
    // The node stays where it is, so the rectangle moves.
    void SetPivot(Pivot pivot) { m_Pivot = pivot; }

    // The colour tints this widget alone; its alpha fades everything below it as well.
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    f32 Alpha() const { return m_Color.a; }
    void SetAlpha(f32 alpha) { m_Color.a = alpha; }

    // In the node's own units.
    virtual Rect LocalRect() const;
    Rect WorldRect() const;
    // Shown, and not wholly cut off by a panel above it.
    bool IsVisible() const;

    void ShapeBranch(DrawState& state) const override;

    // Draws this node and all below it in greys.
    bool Grey = false;

protected:
    virtual void OnReshaped() {}
    Vec2 GivenSize() const { return m_Size; }

private:
    Vec2 m_Size{0};
    Pivot m_Pivot = Pivot::Center;
    Color m_Color;
};

// The upright rectangle round a transformed one.
Rect TransformRect(const Mat4& transform, const Rect& rect);

// The rectangle round the outermost active widgets below a node, in that node's units; empty when there are none.
std::optional<Rect> BoundsOfChildren(const Node& node);
