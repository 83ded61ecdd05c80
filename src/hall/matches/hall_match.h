// The page that offers the three kinds of match. Only the free race is open.
#pragma once

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class HallMatch final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/Match";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage, WhenClosed::Hidden};
    static inline Ref<HallMatch> Instance;
    static std::span<const WidgetField<HallMatch>> DeclaredWidgets();

private:
    void OnCreate() override;
    void OnShow() override;
    void FreeMatch();
    void TellNotOpenYet();

    Ref<Node> m_FreeRaceLock;
    Ref<Node> m_FullMatchLock;
    Ref<Node> m_GrandPrixLock;
};
