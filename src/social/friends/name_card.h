// A player's name card: money, game id, name, level, charm, address, VIP level, gender, head and the cannon's bet, and
// a strip of charm gifts: on another player's card the gifts to send, on the player's own those received. Another
// player's card also offers a friend request. name_card_player.cpp fills it, name_card_gifts.cpp shows the gifts.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "engine/render/picture.h"
#include "net/protocol/commands/query.h"

class Label;
class Sprite;

enum class CardsParentUIType : u8 { Scene_Head = 0, Friend_Head = 1, Other_Head = 2 };

// A gift's flourish on its row, for a moment after it was sent.
struct EffItem {
    Ref<Node> goEff;
    f32 fLife = 0;
};

// The parts of one gift's row in the strip: its picture with a count, or its price with the money's icon.
struct NameCardGiftParts {
    static std::span<const WidgetField<NameCardGiftParts>> DeclaredWidgets();

    Ref<Sprite> m_Picture;
    Ref<Label> m_Count;
    Ref<Label> m_Price;
    Ref<Sprite> m_PriceIcon;
};

class NameCard final : public View {
public:
    static constexpr std::string_view WindowPath = "ExtraRes/UI/Predab/NameCard";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall | LivesWith::Table};
    static inline Ref<NameCard> Instance;
    static std::span<const WidgetField<NameCard>> DeclaredWidgets();
    static constexpr std::string_view mNowGunPath = "SceneRes/Prefab/UI/Launcher/GunBarrel";
    static constexpr u8 MaxGifts = 8;
    static constexpr u32 RateBeyondTheList = 10000;
    static constexpr f32 EffectLife = 0.4f;

    // Opens the card and fills it once it is there.
    static void OpenFor(const tagQueryDetailRoleInfo& info);
    static void OpenFor(CardsParentUIType parent, u32 playerId, bool myself);

    void ShowNameCardsUI(const tagQueryDetailRoleInfo& info);
    void ShowNameCardsUI(CardsParentUIType parent, u32 PlayerID, const Picture& tex, bool bMyself, bool bFriends);

    void UpdateMySelfInfo();
    void UpdateOhterInfo();
    void UpdateCards();
    void UpateCardsFriendBtnStatus();
    void UpdateCardsInfoDel(u32 userID);
    void UpdateCardsInfoDate(u32 UserID);
    void UpdateOtherCardsInfoData();
    void SetHeader(u32 UserID, const Picture& tex);
    void OnSendGift(u8 index);
    void OnAddFriends();
    void OnCloseUI();

    static i32 GetCharmValue(std::span<const u32> charmInfo);
    // The first price that is not 0, gold (icon 100), medals (icon 200) or else diamonds (icon 500), and its icon.
    static u32 GetGifPriceIcon(u32 gold, u32 medal, u32 diamond, u32& price);

    u32 PlayerID() const { return m_PlayerID; }
    bool IsOwn() const { return m_bMysSelf; }
    const std::map<u8, Ref<Node>>& GiftRows() const { return mObjectInfo; }
    std::size_t Flourishes() const { return m_ListBtneff.size(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate(f32 delta) override;
    static Picture BuiltInHead(u32 faceId);
    // The signature, or the card's word for none.
    static std::string SignatureOr(std::string_view signature);

    void Prepare();
    void ShowHead(u32 faceId);
    void ShowRate(u32 rate);
    void ShowGifts();
    void ShowPurses(i64 gold, i64 diamonds, i64 medals);
    void ShowVip(u8 level);
    void LoadCannon(u8 launcher);

    bool m_bMysSelf = false;
    u32 m_PlayerID = 0;
    CardsParentUIType m_ParentType = CardsParentUIType::Other_Head;
    std::map<u8, Ref<Node>> mObjectInfo;
    Ref<Node> clone;
    Ref<Node> grid;
    std::string mNowGunFullPath;
    Ref<Node> gunObj;
    Ref<Sprite> mHeadTexture;
    Ref<Label> mSing;
    Ref<Label> m_GoldLabel;
    Ref<Label> m_DiamondLabel;
    Ref<Label> m_MedalLabel;
    Ref<Label> m_GameIdLabel;
    Ref<Label> m_NickNameLabel;
    Ref<Label> m_LevelLabel;
    Ref<Label> m_CharmLabel;
    Ref<Label> m_AddressLabel;
    Ref<Label> m_RateLabel;
    Ref<Sprite> m_VipBadge;
    Ref<Sprite> m_GenderSprite;
    Ref<Sprite> m_Title;
    Ref<Node> m_AddFriendsButton;
    Ref<Node> m_Launcher;
    std::vector<EffItem> m_ListBtneff;
    std::vector<EffItem> m_CachEf;
    SpendGuard m_Giving{"A charm gift"};  // Until the server says whether the gift was given.
};
