// The customer-service window: a text and a close button.
#pragma once

#include "core/windows/base_wnd.h"
#include "engine/resources/prefab.h"

class GlobalContactService : public BaseWnd {
public:
    void InitObj();
    // Opens the window anew, with its usual text.
    void Show();
    // "/n" stands for a line break, as in the operator's documents.
    void SetLabelText(std::string_view text);
    void ShutDown() { CloseWindow(); }

private:
    std::shared_ptr<Prefab> mContactServiceRes;
};
