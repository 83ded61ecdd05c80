// Where the item tip stands: beside the finger, on screen, clear of the head bar, and over as few words as it can.
#include <algorithm>
#include <span>
#include <vector>

#include "shop/items/ui_item_information_wnd.h"
#include "ui/text/rich_text.h"
#include "ui/ui_root.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// The head bar and its purses stand above this line; a tip that rose into them would hide what the player holds.
constexpr f32 HighestEdge = 250;
constexpr f32 ScreenMargin = 8;

// Between the box and a line of words that it leaves whole.
constexpr f32 WordGap = 4;
// Of the times the box is moved on past the words that it would slice.
constexpr int MostMoves = 6;

// How far a box centred at this height would reach into the head bar or below the screen.
f32 Beyond(f32 centre, f32 half) {
    const f32 screen = UiRoot::Height / 2 - ScreenMargin;
    return std::max(centre + half - std::min(HighestEdge, screen), 0.0f) + std::max(-screen - (centre - half), 0.0f);
}

// Lines of words that a box over them cuts through, and lines it hides whole; fewer cuts first, then fewer hidden.
struct Cover {
    size_t Sliced = 0;
    size_t Hidden = 0;
    auto operator<=>(const Cover&) const = default;
};

Cover CoverOf(const Rect& box, std::span<const Rect> lines) {
    Cover cover;
    for (const Rect& line : lines)
        if (box.Contains(line))
            ++cover.Hidden;
        else if (box.Overlaps(line))
            ++cover.Sliced;
    return cover;
}

}  // namespace

Vec2 UIItemInformationWnd::BoxOffset(Vec2 finger, Vec2 laidOut, Vec2 box) {
    const Vec2 half = box / 2.0f;
    const Vec2 screen{UiRoot::Width / 2 - ScreenMargin, UiRoot::Height / 2 - ScreenMargin};
    const auto beyond = [&](f32 y) { return Beyond(y, half.y); };
    Vec2 offset = laidOut;
    if (beyond(finger.y - laidOut.y) < beyond(finger.y + laidOut.y))
        offset.y = -laidOut.y;
    const f32 reach = std::max(screen.x - half.x, 0.0f);
    offset.x = std::clamp(finger.x + laidOut.x, -reach, reach) - finger.x;
    return offset;
}

std::vector<Rect> UIItemInformationWnd::LinesOnScreen() const {
    std::vector<Rect> lines;
    for (const Node* root : Node::Roots())
        for (const Ref<Label>& label : root->GetAllInChildren<Label>())
            if (label != m_label && label->IsVisible() && !label->ShownText().empty())
                for (const Rect& line : label->LineWorldRects())
                    lines.push_back(line);
    return lines;
}

void UIItemInformationWnd::MoveBox(Vec2 offset) {
    const Vec3 at{offset, m_LaidOut.z};
    m_Bg->GetNode().SetPosition(at);
    if (m_label)
        m_label->GetNode().SetPosition(at + m_LabelShift);
}

// As the layout has it where that cuts no words; else moved on, away from the finger, past the lines it would cut, or
// turned to the finger's other side, whichever cuts the fewest lines and then hides the fewest.
void UIItemInformationWnd::PlaceBox() {
    if (!m_Bg)
        return;
    // The background keeps its rim round the words, and is no taller than they need.
    if (m_label && m_LaidOutHeight > 0)
        m_Bg->SetHeight(std::min(m_LaidOutHeight, m_label->TextSize().y + m_LaidOutHeight - m_label->Size().y));
    const Vec2 finger(GetNode().Position());
    const Vec2 size = m_Bg->Size();
    const Vec2 first = BoxOffset(finger, Vec2(m_LaidOut), size);
    const std::vector<Rect> lines = LinesOnScreen();
    std::vector<Vec2> starts{first};
    if (Beyond(finger.y - first.y, size.y / 2) <= 0)
        starts.push_back({first.x, -first.y});
    // Also drawn aside, off the end of each line that it would cut, as far as the screen's sides allow.
    const f32 reach = std::max(UiRoot::Width / 2 - ScreenMargin - size.x / 2, 0.0f);
    for (const Vec2& start : std::vector(starts)) {
        MoveBox(start);
        const Rect box = m_Bg->WorldRect();
        if (box.width <= 0)
            continue;
        const f32 scale = box.width / size.x;
        for (const Rect& line : lines)
            if (box.Overlaps(line) && !box.Contains(line))
                for (const f32 shift :
                     {line.Max().x + WordGap * scale - box.Min().x, line.Min().x - WordGap * scale - box.Max().x}) {
                    const f32 x = start.x + shift / scale;
                    if (std::abs(finger.x + x) <= reach)
                        starts.push_back({x, start.y});
                }
    }

    Vec2 best = first;
    std::optional<Cover> least;
    for (Vec2 offset : starts) {
        const bool rising = offset.y >= 0;
        for (int move = 0; move <= MostMoves && Beyond(finger.y + offset.y, size.y / 2) <= 0; ++move) {
            MoveBox(offset);
            const Rect box = m_Bg->WorldRect();
            const Cover cover = CoverOf(box, lines);
            if (!least || cover < *least) {
                least = cover;
                best = offset;
            }
            if (cover.Sliced == 0 || box.height <= 0)
                break;
            // The near edge goes past the farthest of the cut lines.
            const f32 scale = box.height / size.y;
            const f32 gap = WordGap * scale;
            f32 step = 0;
            for (const Rect& line : lines)
                if (box.Overlaps(line) && !box.Contains(line))
                    step = rising ? std::max(step, line.Max().y + gap - box.Min().y)
                                  : std::min(step, line.Min().y - gap - box.Max().y);
            offset.y += step / scale;
        }
    }
    MoveBox(best);
}
