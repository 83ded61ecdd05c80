// The safe's password window, opened from the safe; it only closes.
#pragma once

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class ChangeCodeWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "SafeDeposit/prefab/ui/ChangeDepositCode";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static std::span<const WidgetField<ChangeCodeWnd>> DeclaredWidgets();

    void init();

private:
    void OnCreate() override;
    void OnShow() override;
};
