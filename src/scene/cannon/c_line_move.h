// A flight along a straight line, after a wait.
#pragma once

#include "base/vector_math.h"

class CLineMove {
public:
    CLineMove(Vec3 start, Vec3 end, f32 delay, f32 duration)
        : m_vStart(start), m_vEnd(end), m_fDelaytime(delay), m_fValidTime(duration) {}

    // Gives the new position. What is left of the step that ends the wait is not flown.
    Vec3 Update(f32 delta) {
        if (m_fDelaytime > 0) {
            m_fDelaytime -= delta;
            return m_vStart;
        }
        m_fFlyTime += delta;
        return IsEnd() ? m_vEnd : Lerp(m_vStart, m_vEnd, m_fFlyTime / m_fValidTime);
    }

    bool IsEnd() const { return m_fDelaytime <= 0 && m_fFlyTime >= m_fValidTime; }

private:
    Vec3 m_vStart;
    Vec3 m_vEnd;
    f32 m_fDelaytime;
    f32 m_fValidTime;
    f32 m_fFlyTime = 0;
};
