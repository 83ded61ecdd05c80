// The prize box that another player has won: it flies to their cannon, rolls its multiplier there, and pays out.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "net/protocol/commands/game.h"
#include "scene/cannon/c_line_move.h"
#include "sea/seats.h"

enum class BossFallDownType : u8 { DragonGhost, VIPCrystal };

class SeatBox {
public:
    // `digits` is the panel's rolling-number view.
    void Init(ClientSeatId seat, Ref<Node> digits);
    void Update(f32 delta, Vec2 anchor);
    void Clear();

    // True while no box is attached.
    bool RandomBoxOpen() const { return !mRadomBox; }
    // A box is shown, or its digits are rolling towards a prize.
    bool IsShowing() const { return mRadomBox || m_DigitsLeft > 0 || mRandomResultTime > 0; }
    void ShowRandomRate(Ref<Node> box, BossFallDownType type);
    void ShowOpenResult(i32 rate, i32 goldNum, std::vector<tagGetItem> items);
    // Flies a prize from the middle of the screen to the seat: gold and crystals as coins, the rest as cards.
    void ShowResult(i32 goldNum, const std::vector<tagGetItem>& items) const;

private:
    void ShowCrystals(u32 amount) const;
    void StartFlight(Vec2 anchor);
    void RevealDigit();
    void FinishRoll();

    ClientSeatId m_Seat{};
    Ref<Node> mRandomRate;
    Ref<Node> mRadomBox;
    BossFallDownType mBoxType{};
    std::optional<CLineMove> mCLBoxMove;
    f32 mDelayOpenTime = 0;      // Until it flies.
    f32 mDelayOpenRateTime = 0;  // Until it goes.
    f32 m_NextDigitIn = 0;
    f32 mRandomResultTime = 0;
    i32 m_DigitsLeft = 0;
    u32 m_Unrevealed = 0;
    i32 mGoldNum = 0;
    std::vector<tagGetItem> mItems;
};
