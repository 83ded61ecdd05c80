// The half of a cannon that only shows: the player's name, head and balances, the markers, and the card of another
// player. Launcher adds the barrel and the rules.
#pragma once

#include <optional>

#include "core/spend_guard.h"
#include "core/windows/widget_table.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"
#include "scene/cannon/chat_bubble.h"
#include "sea/seats.h"

class Label;
class PositionTween;
class ScaleTween;
class Sprite;

class SeatPanel : public Referable {
public:
    static std::span<const WidgetField<SeatPanel>> DeclaredWidgets();
    ClientSeatId Seat() const { return m_Seat; }
    bool IsMyself() const { return m_bMyself; }
    Ref<Node> Root() const { return m_ObjectHandle; }

    void UpdateUserGold();
    void PlayScaleGold();
    void PlayScaleDiamond();

    void SetPlayerImg(const Picture& img, u32 userId);
    const Picture& GetHeaderTexture() const { return m_FaceTexture; }

    void PlayCallEffect();
    void PlaySuperBossEffect();
    void SetLockedEffect(bool active);
    void SetSkillActive(u8 skillType, bool state);
    void ShowChats(std::string_view text) { m_Bubble.ShowChats(text); }

    // The card of another player.
    void OnClickLaunch();
    void SetInformationState(bool state);
    // Where the open card stands on the screen; none while it is closed.
    std::optional<Rect> OpenCard() const;

protected:
    explicit SeatPanel(ClientSeatId seat);

    void BuildPanel();
    void UpdatePanel(f32 delta);
    void ShowCurrencyIcons(bool isMatch);
    // The marker that shows where the player sits gives way to whatever else the seat shows at that place.
    void YieldMarker();
    bool IsBankrupt() const { return m_Bankruptcy && m_Bankruptcy->IsActive(); }
    i64 Balance() const;

    const ClientSeatId m_Seat;
    const bool m_bMyself;
    const bool mToIsBulletScene;  // Such a table has no cannon to aim, and counts red packets.
    Ref<Node> m_ObjectHandle;
    Ref<Sprite> m_Board;  // The cannon's base, which opens the menu of the player's own, and another's card.
    Ref<Node> m_Base;     // Under the barrel, with the bet.
    Ref<Node> m_Lock;     // Over a cannon that cannot fire at its bet.
    Ref<Node> m_AddButton;
    Ref<Node> m_SubtractButton;

private:
    void ShowOccupant();
    void CheckIsBankruptcy();
    void ShowInformation();
    void AddFriend();
    static void OnCloseInformation(bool pressed);
    static Routine ShakeSuperBoss(Ref<Node> effect, Ref<PositionTween> shake, f32 entrance);

    Ref<Node> m_Bankruptcy;  // Not on torpedo tables.
    Ref<Label> m_BankruptcyLabel;
    Ref<Node> m_Chats;
    Ref<Node> m_Marker;  // Shows the player where they sit.
    Ref<Node> m_Gauge;
    Ref<Node> m_LockedRing;
    Ref<Node> m_Collider;  // Closes an open card wherever the screen is pressed.
    Ref<ScaleTween> m_Called;
    Ref<PositionTween> m_SuperBoss;
    Ref<PositionTween> m_SuperBossShake;
    Ref<Sprite> m_Head;
    Ref<Label> m_Name;
    Ref<Sprite> m_Gender;
    // The balance and the second amount beside it (diamonds, or the bullets left in the big match), each with its icon.
    Ref<Label> m_Balance;
    Ref<Sprite> m_BalanceIcon;
    Ref<ScaleTween> m_BalancePulse;
    Ref<Label> m_Second;
    Ref<Sprite> m_SecondIcon;
    Ref<ScaleTween> m_SecondPulse;
    Ref<Label> m_RedPackets;  // Only on torpedo tables, instead of the balances.
    Ref<ScaleTween> m_RedPacketsPulse;
    Ref<Node> m_Information;  // Another player's card.
    Ref<Sprite> m_CardHead;
    Ref<Label> m_CardName;
    Ref<Label> m_CardLevel;
    Ref<Label> m_CardRate;
    Ref<Sprite> m_CardVip;
    Ref<Node> m_AddFriend;
    SpendGuard m_Asking{"A friend request from a seat"};  // Until the server has filed it or said why not.
    Picture m_FaceTexture;
    ChatBubble m_Bubble;
    Vec3 m_ChatsAt{0};  // Where the bubble stands while the player's card is closed.
    f32 mTime = 6;      // Seconds left for the marker that shows the player where they sit.
};
