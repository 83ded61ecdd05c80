// The big match's ranking panel, opened from the entry window.
#pragma once

#include "core/windows/view.h"

class BigMatchRank final : public View {
public:
    static constexpr std::string_view WindowPath = "BigMatch/BigMatchRank";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static inline Ref<BigMatchRank> Instance;

private:
    // Its layout replays the entrance at every showing.
    void OnCreate() override;
};
