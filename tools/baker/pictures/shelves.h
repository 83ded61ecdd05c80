#pragma once

// Lays rectangles out in rows, like books on shelves.

#include <algorithm>

namespace baker {

class Shelves {
public:
    struct Spot {
        int x = 0;
        int y = 0;
    };

    explicit Shelves(int widthLimit) : m_WidthLimit(widthLimit) {}

    // Where a rectangle of this width would go.
    Spot Next(int width) const { return m_Cursor.x + width <= m_WidthLimit ? m_Cursor : Spot{0, m_Height}; }

    Spot Add(int width, int height) {
        const Spot spot = Next(width);
        m_Cursor = {spot.x + width, spot.y};
        m_Width = std::max(m_Width, m_Cursor.x);
        m_Height = std::max(m_Height, spot.y + height);
        return spot;
    }

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

private:
    int m_WidthLimit;
    Spot m_Cursor;
    int m_Width = 0;
    int m_Height = 0;
};

}  // namespace baker
