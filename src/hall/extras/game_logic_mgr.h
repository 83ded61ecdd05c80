// The page of the relaxing games. It shows those that the channel allows, and lets the player into the slot game.
#pragma once

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Grid;

class GameLogicMgr final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/RelaxEnterWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage, WhenClosed::Hidden};
    static inline Ref<GameLogicMgr> Instance;
    static std::span<const WidgetField<GameLogicMgr>> DeclaredWidgets();

    // The key of the tip for a player who has won or lost the limit; empty for one who may play.
    static std::string_view LimitReached(i64 balance, i64 limit);

private:
    void OnCreate() override;
    void OnShow() override;
    void EventShowSHZWnd();
    Ref<Grid> m_Games;
    Ref<Node> m_SlotGame;
    Ref<Node> m_ClosedCard;  // Stands in the slot game's place where the channel leaves it out.
};
