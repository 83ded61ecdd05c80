// One of the contest window's three lists: its rows are copies of a row in the layout, laid out by its grid.
#include "hall/matches/hall_login_ui_contest.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/tweens/tween.h"

std::span<const WidgetField<HallLoginUI_Contest::ContestT>> HallLoginUI_Contest::ContestT::DeclaredWidgets() {
    static constexpr WidgetField<ContestT> widgets[]{WidgetAt<&ContestT::m_grid>("Grid")};
    return widgets;
}

void HallLoginUI_Contest::ContestT::Clear() const {
    m_grid->GetNode().DestroyChildren();
    m_Scroll->Get<ScrollView>()->ResetPosition();
}

Ref<Node> HallLoginUI_Contest::ContestT::AddRow(std::optional<f32> wait) const {
    const Ref<Node> row = m_BaseChild->Clone(&m_grid->GetNode());
    row->SetActive(true);
    m_grid->ArrangeLater();
    if (wait) {
        const Ref<ScaleTween> popIn = row->Get<ScaleTween>();
        popIn->Delay = *wait * popIn->Duration;
        popIn->Restart();
    }
    return row;
}
