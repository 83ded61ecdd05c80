// The end of a lottery draw: six cards are dealt, the player picks one, the server says what it holds, the others are
// turned too, and the prize flies to the cannon.
#pragma once

#include <array>
#include <vector>

#include "core/windows/base_wnd.h"
#include "core/windows/widget_table.h"

class AlphaTween;
class Label;
class PositionTween;
class ScaleTween;
class Sprite;
struct Prize;

class CardChoose final : public BaseWnd {
public:
    static std::span<const WidgetField<CardChoose>> DeclaredWidgets();
    // Deals the cards on the lottery window's plane.
    void Init(u8 lotteryId, Ref<Node> lotteryWnd);
    // The server's answer. Ignored unless a card is waiting for one.
    void ShowChooseCard(u16 rewardId);
    // Ends whatever is still going on, for a table that closes.
    void ShutDownChooseCard();

    static constexpr int CardCount = 6;

    // The face of a turned card, and of the copy that flies: the prize's picture and count.
    struct Face {
        static std::span<const WidgetField<Face>> DeclaredWidgets();
        void Fill(const Prize& prize) const;

        Ref<Node> Root;
        Ref<Sprite> Icon;
        Ref<Label> Count;
    };

    // One of the six places where a card is dealt, "Card/1" to "Card/6".
    struct Dealt {
        static std::span<const WidgetField<Dealt>> DeclaredWidgets();
        void Turn(const Prize& prize) const;

        Ref<PositionTween> Slide;
        Ref<ScaleTween> Grow;
        Ref<Node> Card;
        Ref<Sprite> Back;
        Ref<ScaleTween> TurnOver;
        Ref<Node> Yours;
        Ref<Node> FaceRoot;
        Face Front;
    };

private:
    void ChooseCard(Node& card);
    void ShowOtherCard();
    const Dealt* DealtOf(const Ref<Node>& card) const;
    Routine Delay(Ref<Node> lotteryWnd);

    Ref<Node> m_LotteryWnd;
    Ref<Node> m_DrawPlane;
    Ref<Node> m_Title;  // Asks the player to pick.
    Ref<AlphaTween> m_TitleFade;
    Ref<Node> m_Others;
    Ref<Node> m_FlyingCard;  // The template of the copy that flies.
    std::array<Dealt, CardCount> m_Dealt;
    std::vector<Ref<Node>> cardsObj;  // Still face down.
    std::vector<u16> RewardIDList;    // Not yet shown.
    Ref<Node> chooseCard;
    Ref<Node> lotteryCard;  // The copy that flies.
    u8 level = 0;
    bool m_FirstOpen = true;
    Lifetime m_Showing;
};
