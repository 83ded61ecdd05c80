// The page that offers the three kinds of match. Only the free race is open.
#pragma once

#include "core/windows/view.h"

class HallMatch final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/Match";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage, WhenClosed::Hidden};
    static inline Ref<HallMatch> Instance;

private:
    void OnCreate() override;
    void OnShow() override;
    static void FreeMatch();
};
