// The big match's ranking panel, opened from the entry window.
#pragma once

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class BigMatchRank final : public View {
public:
    static constexpr std::string_view WindowPath = "BigMatch/BigMatchRank";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static inline Ref<BigMatchRank> Instance;
    static std::span<const WidgetField<BigMatchRank>> DeclaredWidgets();

private:
    // Its layout replays the entrance at every showing.
    void OnCreate() override;
};
