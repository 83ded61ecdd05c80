// The lottery's window at the table: how far the player is from the next draw, what each of the six levels can give,
// and the button that starts a draw.
#pragma once

#include "scene_skills/prizes/card_choose.h"

class Grid;
class Label;
class Slider;
class Sprite;

class SceneLotteryDraw final : public BaseWnd {
public:
    static std::span<const WidgetField<SceneLotteryDraw>> DeclaredWidgets();
    void ShowLottertDraw();
    void HideLotteryDraw() { Show(false); }
    void DestroySelf() { CloseWindow(); }
    // Also ends the flight of a won card, which outlives the window.
    void ShutDown();

    CardChoose m_cardChoose;

    // A prize of the chosen level, copied from the list's template.
    struct PrizeRow {
        static std::span<const WidgetField<PrizeRow>> DeclaredWidgets();

        Ref<Sprite> Icon;
        Ref<Label> Text;
    };

private:
    void OnOpenCheck();
    void ShowWhichFish();
    void ChangeLevel(u8 index);
    void SetScrollViewDate();
    void ShowNotice();
    void ClickSure();

    Ref<Node> m_Panel;
    Ref<Slider> m_TotalBar;
    Ref<Label> m_TotalCount;
    Ref<Slider> m_FishBar;  // The catches that a draw needs.
    Ref<Label> m_FishCount;
    Ref<Node> m_FishWord;  // Beside the bar while it counts catches; m_NextWord while it counts the score.
    Ref<Node> m_NextWord;
    Ref<Node> m_DrawButton;
    Ref<Node> m_WhichFishButton;  // Instead of the draw, while there is none.
    Ref<Grid> m_PrizeGrid;
    Ref<Node> m_PrizeTemplate;
    u8 level = 0;        // That the player can draw; 0 for none.
    u8 chooseLevel = 1;  // Whose rewards are listed.
};
