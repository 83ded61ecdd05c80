// Registering a new account: its name, and its password twice.
#pragma once

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class TextInput;

class LogonRegisterWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "LogonRes/Prefab/UI/LogonWidget3";
    static constexpr WindowLifetime WindowLife{LivesWith::Logon};
    static inline Ref<LogonRegisterWnd> Instance;
    static std::span<const WidgetField<LogonRegisterWnd>> DeclaredWidgets();

private:
    void OnCreate() override;
    void EventReg();
    void EventClose();

    Ref<TextInput> m_uiinputaccount;
    Ref<TextInput> m_uiinputps1;
    Ref<TextInput> m_uiinputps2;
};
