// The customer-service window: a text and a close button.
#pragma once

#include "core/windows/base_wnd.h"
#include "core/windows/widget_table.h"
#include "engine/resources/prefab.h"

class Label;

class GlobalContactService : public BaseWnd {
public:
    static std::span<const WidgetField<GlobalContactService>> DeclaredWidgets();
    void InitObj();
    // Opens the window anew, with its usual text.
    void Show();
    // "/n" stands for a line break, as in the operator's documents.
    void SetLabelText(std::string_view text);
    void ShutDown() { CloseWindow(); }

private:
    std::shared_ptr<Prefab> mContactServiceRes;
    Ref<Label> m_Text;
};
