// Shows a picture: a sprite of an atlas, a stand-alone texture or a downloaded one. A picture with borders is stretched
// between them; with borders on one axis only it is a capsule, whose caps keep their shape at any thickness.
#pragma once

#include <string_view>

#include "engine/render/picture.h"
#include "ui/widgets/widget.h"

struct Brush;

// How `FillAmount` uncovers a sprite: the direction in which the visible part grows. The turns start at the top.
enum class Fill : u8 { Right, Left, Up, Down, Clockwise, CounterClockwise };

class Sprite : public Widget {
public:
    // A sprite's name or a texture's resource path. The empty name shows nothing; an unknown one is a content error.
    void SetSprite(std::string_view name);
    std::string_view SpriteName() const { return m_Picture.name; }
    // Also takes a `TexturePtr`.
    void SetPicture(Picture picture) { m_Picture = std::move(picture); }
    const Picture& GetPicture() const { return m_Picture; }
    // Gives the widget the picture's own size. A sprite that `KeepsAspect` stays in the box that its layout gave it.
    void UseNaturalSize();

    void Draw(DrawList& list) override;

    Fill FillDirection = Fill::Right;
    f32 FillAmount = 1;
    Rect Uv = UnitRect;  // The part of the picture to show. Outside 0..1 a stand-alone texture repeats.
    bool FlipX = false;
    bool FlipY = false;
    bool KeepsAspect = false;  // Fits the picture into the widget without distorting it.
    bool Round = false;        // Cuts the picture to the ellipse inside the widget.
    bool Additive = false;
    Color Glow = Color::Clear;

private:
    Picture m_Picture;
};

// Draws a picture over a rectangle, stretched between its borders.
void DrawSliced(DrawList& list, const Brush& brush, const Picture& picture, const Rect& rect, Color color);
