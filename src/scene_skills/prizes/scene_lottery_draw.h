// The lottery's window at the table: how far the player is from the next draw, what each of the six levels can give,
// and the button that starts a draw.
#pragma once

#include "scene_skills/prizes/card_choose.h"

class Grid;

class SceneLotteryDraw final : public BaseWnd {
public:
    static std::span<const WidgetField<SceneLotteryDraw>> DeclaredWidgets();
    void ShowLottertDraw();
    void HideLotteryDraw() { Show(false); }
    void DestroySelf() { CloseWindow(); }
    // Also ends the flight of a won card, which outlives the window.
    void ShutDown();

    CardChoose m_cardChoose;

private:
    void OnOpenCheck();
    void ChangeLevel(u8 index);
    void SetScrollViewDate();
    void ShowNotice();
    void ClickSure();

    Ref<Node> m_Panel;
    Ref<Node> m_TotalBar;
    Ref<Node> m_FishBar;  // The catches that a draw needs.
    Ref<Grid> m_PrizeGrid;
    Ref<Node> m_PrizeTemplate;
    u8 level = 0;        // That the player can draw; 0 for none.
    u8 chooseLevel = 1;  // Whose rewards are listed.
};
