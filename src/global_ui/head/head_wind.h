// The strip at the top of the screen: the player's picture, name and VIP progress; the currencies, which the shop
// shows; and in a match the player's standing. Refreshing a bar that is not built does nothing.
#pragma once

#include "base/date_time.h"
#include "core/global_hall_ui_mgr.h"
#include "core/windows/global_base_wind.h"
#include "core/windows/widget_table.h"

class Label;
class Slider;
class Sprite;
class Tween;

class HeadWind : public GlobalBaseWind {
public:
    static std::span<const WidgetField<HeadWind>> DeclaredWidgets();
    // The player's own picture as it was last given; empty before that.
    static inline Picture m_MyTexture;

    // Loads the layout. The bar itself is built when it is first shown.
    void Init() { Initobj("HeadWind"); }
    void ShowHeadWind(HeadStatue mode);
    void SetTopBtns(bool show);
    void Hide();
    // Hides the three panels, and keeps the bar.
    void ShutDown();

    // The player, as the web service knows them.
    void SetHeadInf();
    void SetMyHeader(Picture head);
    Picture GetHeader() const;
    void UpdateNickName();
    void UpdateModifiedUserInfo();
    void UpdateVipLevelInfo();
    void UpdateExperienceData();
    // Hides the mark that invites the player to complete their profile.
    void HideSprite();
    // The guide's way into the profile, which may lead to binding the account first.
    void OpenInfo();
    // The progress through the player's level.
    static f32 GetCurExperience();

    void UpdateTopBtnsInfo();
    void PlayHeadTween();
    void PlayTweenTopBtns();

    // At a table.
    void UpdateWarningSate();
    void UpdateGameDelayedData();

    // In a match.
    void UpdateMyMatchInfoDate();
    void UpdateMyMatchScoreInfo();
    void UpdateMatchTime();
    void PlayTweenScale();
    // Where flying scores land, in the world.
    Vec3 ScorePos() const;
    // "hh:mm:ss" until the start of that minute; zeros once it has passed.
    static std::string GetEndTime(DateTime end);

private:
    enum Part { NormalPanel, MatchPanel, TablePanel };

    // False when the layout is missing.
    bool Build();
    void OpenProfile();
    void OpenDiamondShop();
    void OpenGoldShop();
    void OpenCouponShop();
    void BackButton();
    bool Shows(Part panel) const;
    static void Replay(const Ref<Tween>& tween);
    void ShowHead(Picture picture);

    // The player's panel.
    Ref<Sprite> m_HeadFrame;  // Framed by the VIP level.
    Ref<Sprite> m_HeadPicture;
    Ref<Label> m_IdLabel;
    Ref<Label> m_NameLabel;
    Ref<Node> m_ProfileMark;  // Invites the player to complete their profile.
    Ref<Node> m_TaskDot;
    Ref<Tween> m_PlayerTween;
    Ref<Slider> m_ExpBar;
    Ref<Label> m_LevelLabel;  // The VIP level in the hall, the latency at a table.
    Ref<Sprite> m_Signal;
    // The currencies.
    Ref<Node> m_TopButtons;
    Ref<Tween> m_TopButtonsTween;
    Ref<Label> m_Diamonds, m_Gold, m_Coupons;
    // The match panel.
    Ref<Label> m_MatchRank, m_MatchName, m_MatchPlayers, m_MatchScore, m_MatchTime;
    Ref<Tween> m_ScoreTween;
    Ref<Node> m_MatchAtTable;
    Ref<Node> m_MatchInHall;
    Ref<Node> m_ScorePosition;
};
