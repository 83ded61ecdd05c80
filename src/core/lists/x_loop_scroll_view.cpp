/*
 * Reuses a fixed set of rows while m_itemList stays in list order. Init finds the ScrollView and
 * the step between cells, then UpdateListItem names, places and reports the rows from index 0.
 * After that OnLateUpdate moves at most one row a frame through MoveRow. The delegate has to be
 * set before Init for those first reports to reach it.
 */
#include "core/lists/x_loop_scroll_view.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/scene/bindings.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"

REGISTER_SCRIPT(XLoopScrollView);

int XLoopScrollView::IndexOf(const Node& row) {
    // A name that is not a number counts as index 0.
    return Parse<int>(row.Name()).value_or(0);
}

void XLoopScrollView::Init(int maxCount) {
    m_scrollView = GetNode().Parent()->Find<ScrollView>("");
    const Ref<Grid> grid = GetNode().Find<Grid>("");
    // A vertical list grows downward, so cells 100 high give a step of (0, -100, 0).
    m_Step = grid->Vertical ? Vec3(0, -grid->Cell.y, 0) : Vec3(grid->Cell.x, 0, 0);
    UpdateListItem(maxCount);
}

void XLoopScrollView::UpdateListItem(int count) {
    const Ref<Grid> grid = GetNode().Find<Grid>("");
    m_MaxCount = count;
    m_itemList.clear();
    for (Node* row : GetNode().Children()) {
        const int index = static_cast<int>(m_itemList.size());
        row->SetName(std::to_string(index));
        row->SetActive(index < count);
        if (!row->Get<Widget>())
            row->Add<Widget>().SetSize(grid->Cell);
        m_itemList.push_back(row->Get<Widget>());
    }
    grid->Arrange();
    if (m_scrollView) {
        m_scrollView->SpringsBack = true;
        m_scrollView->ResetPosition();
        // The rows that are not there yet, for the indicator.
        const int missing = count - static_cast<int>(m_itemList.size());
        // Cleared first so that no earlier length survives. With 8 rows, a count of 30 and cells
        // 100 high, 22 x 100 is added to the height of the content; a horizontal list keeps 0.
        m_scrollView->ListLength = 0;
        if (missing > 0 && m_Step.y != 0)
            m_scrollView->ListLength = m_scrollView->ContentBounds().height + f32(missing) * std::abs(m_Step.y);
    }
    for (Node* row : GetNode().Children())
        OnItemChangeMsg(*row);
}

void XLoopScrollView::UpdateVisibleItem() {
    for (size_t i = 0; i < m_itemList.size(); ++i)
        if (m_itemList[i]->IsVisible())
            OnItemChangeMsg(m_itemList[i]->GetNode());
}

void XLoopScrollView::OnLateUpdate(f32 /*delta*/) {
    // A single row would be both front and back, and the two tests below could never differ.
    if (m_itemList.size() < 2 || !m_scrollView)
        return;
    const bool atStart = m_itemList.front()->IsVisible();
    const bool atEnd = m_itemList.back()->IsVisible();
    // With no row in view a fling has outrun the rows; springing back brings them into view again.
    if (atStart != atEnd)
        m_scrollView->SpringsBack = !MoveRow(atStart);
    else if (std::ranges::none_of(m_itemList, [](const Ref<Widget>& row) { return row->IsVisible(); }))
        m_scrollView->SpringsBack = true;
}

// False at a true end of the list.
bool XLoopScrollView::MoveRow(bool toFront) {
    // The row at the visible end is the anchor, and the one at the far end moves past it. With
    // rows 0 to 9 and the back in view, row 0 goes one step beyond row 9 and becomes "10".
    const Node& anchor = (toFront ? m_itemList.front() : m_itemList.back())->GetNode();
    Node& mover = (toFront ? m_itemList.back() : m_itemList.front())->GetNode();
    const int index = IndexOf(anchor) + (toFront ? -1 : 1);
    if (index < 0 || index >= m_MaxCount)
        return false;

    mover.SetPosition(anchor.Position() + (toFront ? -m_Step : m_Step));
    mover.SetName(std::to_string(index));
    // Restores list order before the report, so the delegate sees the moved row at its new end.
    std::ranges::rotate(m_itemList, toFront ? m_itemList.end() - 1 : m_itemList.begin() + 1);
    OnItemChangeMsg(mover);
    return true;
}
