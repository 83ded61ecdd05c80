// The offer of gold for binding the game account to a social account, with a button for each kind of account, and
// the note that a binding has paid.
#pragma once

#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "core/windows/window_lifetime.h"

class Label;

class BindThirdPartyAccountRewardWnd final : public View {
public:
    static std::span<const WidgetField<BindThirdPartyAccountRewardWnd>> DeclaredWidgets();
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/BindThirdPartyAccountRewardWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};

private:
    void OnCreate() override;
    void OnClose();
    void BindFacebook();
    void BindGoogle();
    void BindApple();
    void GetBindInfo();

    Ref<Label> m_NumLabel;
    SpendGuard* m_Binding = nullptr;  // The binding's own, which every window that binds shares.
};

class BindThirdPartyGetRewardWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/BindThirdPartyGetRewardWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static inline Ref<BindThirdPartyGetRewardWnd> Instance;
    static std::span<const WidgetField<BindThirdPartyGetRewardWnd>> DeclaredWidgets();

private:
    void OnCreate() override;
    void OnClose();
};
