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

    explicit Shelves(int widthLimit) : m_widthLimit(widthLimit) {}

    // Where a rectangle of this width would go.
    Spot Next(int width) const { return m_cursor.x + width <= m_widthLimit ? m_cursor : Spot{0, m_height}; }

    Spot Add(int width, int height) {
        const Spot spot = Next(width);
        m_cursor = {spot.x + width, spot.y};
        m_width = std::max(m_width, m_cursor.x);
        m_height = std::max(m_height, spot.y + height);
        return spot;
    }

    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    int m_widthLimit;
    Spot m_cursor;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace baker
