// What sharing the game's link pays, whether the player has had it, and the button that shares the link.
#pragma once

#include "core/windows/view.h"
#include "core/windows/window_lifetime.h"

class HallShare final : public View {
public:
    static constexpr std::string_view WindowPath = "GlobalRes/ShareWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static inline Ref<HallShare> Instance;

    // Says whether the share reward has been had.
    void UpdateState();
    void OpenItemInfo(Node& icon);

private:
    void OnCreate() override;
    void ShareLink();
};
