// Pops up over everything to say how much gold the player has just been given, until the player taps OK.
#pragma once

#include <string>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Label;
class ScaleTween;

class GetRewardWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/GetRewardWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static inline Ref<GetRewardWnd> Instance;
    static std::span<const WidgetField<GetRewardWnd>> DeclaredWidgets();

    // How an amount of gold reads on the pop-up: "X0" for none, "X25K" for 25,000. An amount that is not a whole
    // number of 32 bits shows as it came, after the "X".
    static std::string CountText(std::string_view amount);

    std::string gold;  // A decimal amount, written by the opener.

private:
    void OnCreate() override;
    void OnShow() override;
    void OnFirstFrame() override;

    Ref<Node> mTranform;
    Ref<ScaleTween> mTweenScale;
    Ref<Label> m_Amount;
};
