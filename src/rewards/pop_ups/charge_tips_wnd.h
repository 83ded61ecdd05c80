// Tells the player why a skill or a cannon cannot be used now, and offers the shop's gold page.
#pragma once

#include <string>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Label;
class ScaleTween;

class ChargeTipsWnd final : public View {
public:
    static std::span<const WidgetField<ChargeTipsWnd>> DeclaredWidgets();
    static constexpr std::string_view WindowPath = "ChargeTips/prefab/ui/ChargeTipsWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall | LivesWith::Table};
    static inline Ref<ChargeTipsWnd> Instance;

    std::string tips;  // Written by the opener.

private:
    void OnCreate() override;
    void OnShow() override;
    void OnFirstFrame() override;
    void OnRecharge();

    Ref<Node> mTranform;
    Ref<ScaleTween> mTweenScale;
    Ref<Label> tipsText;
};
