// The half of a cannon that only shows: the player's name, head and balances, the markers, and the card of another
// player. Launcher adds the barrel and the rules.
#pragma once

#include <optional>

#include "core/windows/widget_table.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"
#include "scene/cannon/chat_bubble.h"
#include "sea/seats.h"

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
    void ShowPart(std::string_view path, bool shown);
    // The marker that shows where the player sits gives way to whatever else the seat shows at that place.
    void YieldMarker();
    bool IsBankrupt() const { return m_Bankruptcy && m_Bankruptcy->IsActive(); }
    i64 Balance() const;

    const ClientSeatId m_Seat;
    const bool m_bMyself;
    const bool mToIsBulletScene;  // Such a table has no cannon to aim, and counts red packets.
    Ref<Node> m_ObjectHandle;

private:
    void ShowOccupant();
    void CheckIsBankruptcy();
    void ShowInformation();
    void AddFriend();
    static void OnCloseInformation(bool pressed);
    static Routine ShakeSuperBoss(Ref<Node> effect, f32 entrance);

    Ref<Node> m_Bankruptcy;  // Not on torpedo tables.
    Ref<Node> m_Chats;
    Ref<Node> m_Information;  // Another player's card.
    Ref<Sprite> m_Head;
    Ref<Sprite> m_CardHead;
    Picture m_FaceTexture;
    ChatBubble m_Bubble;
    Vec3 m_ChatsAt{0};  // Where the bubble stands while the player's card is closed.
    f32 mTime = 6;      // Seconds left for the marker that shows the player where they sit.
};
