#include "scene_hud/matches/big_match_rank.h"

#include "core/windows/windows_manager.h"

REGISTER_WINDOW(BigMatchRank);

std::span<const WidgetField<BigMatchRank>> BigMatchRank::DeclaredWidgets() {
    static constexpr WidgetField<BigMatchRank> widgets[]{
        ClickAt<&CloseWindowOf<BigMatchRank>>("close"),
    };
    return widgets;
}

void BigMatchRank::OnCreate() {
    Instance = this;
    BindWidgets(*this);
}
