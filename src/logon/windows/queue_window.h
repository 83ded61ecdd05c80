// Shows the player's place in the logon queue. It has no buttons: whatever ends the wait closes it.
#pragma once

#include "core/windows/view.h"

class Logic_Write final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/UI_Write";
    static constexpr WindowLifetime WindowLife{LivesWith::Logon};

    // Also keeps it from appearing if it is still loading.
    static void Close();

private:
    void OnCreate() override;
    void SetWriteLabel(const std::string& text);
};
