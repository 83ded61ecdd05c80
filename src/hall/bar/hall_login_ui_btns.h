// The frame of buttons around every hall page. It shows the groups that suit the page, keeps their red dots and the
// online reward's countdown up to date, and decides where the hall's one back button leads.
#pragma once

#include <optional>

#include "core/global_hall_ui_mgr.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "engine/render/texture.h"
#include "engine/routine.h"
#include "hall/hall_logic_ui.h"
#include "player/role_states_message.h"

class Grid;
class Json;
class Label;
class PositionTween;
class Sprite;
class Tween;

class HallLoginUI_Btns final : public View {
public:
    static std::span<const WidgetField<HallLoginUI_Btns>> DeclaredWidgets();
    enum class WindBtnStatue : u8 {
        HallBtn_Mian,
        HallBtn_SelectScene,
        HallBtn_Information,
        HallBtn_Contest,
        HallBtn_Common,
        HallBtn_Shop,
        HallBtn_FriendRankList,
        Hall_SmallGames,
    };
    using enum WindBtnStatue;

    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/HallWindBtns";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall, WhenClosed::Hidden};
    static inline Ref<HallLoginUI_Btns> Instance;
    static inline bool mIsOnLine = false;  // Today's online rewards have all been claimed.

    // How others set a layout: it opens the bar if need be.
    static void SetBtnUIStatue(WindBtnStatue statue);
    void SetBtnStateShow(WindBtnStatue statue);
    void SetBtnState(WindBtnStatue statue);
    void SetMaskState();
    void PlayTweenTopPosition();

    void RefreshAllWarningState();
    // The web service's trade switch: with the hall's trade on and a kind of trade allowed, the trade button joins the
    // bottom row, and otherwise leaves it. An answer that is not all numbers changes nothing.
    void ApplyTradeSwitch(const Json& data);

    // The operator's switches of the trade, and whether its button stands in the hall; none unless all three are
    // numbers.
    struct TradeSwitches {
        i32 Transfer = 0;
        i32 Exchange = 0;
        i32 InHall = 0;
    };
    static std::optional<TradeSwitches> ReadTradeSwitches(const Json& data);
    // Puts a friend's downloaded picture on the bar's friend-rank row of that friend. No picture changes nothing.
    void SetRankHeader(u32 userid, const TexturePtr& tex);
    void UpdateWarningState(RoleMessageType type);
    void UpdateUserGold();
    void UpdateFirstRechargeState();
    void UpdateBindPhoneState();
    void UpdateBindThirdPartyAccountButton(bool isNeedRefresh);
    void SetQianPaoIcon();
    void ShowOneTimeOffer();

    // Counts down to that online reward; 0 means that none is left.
    void ShowRewardTime(u8 varID);
    static void GetOnlineSec();
    static std::string ParseTime(u32 cdTime);

    static void OpenShop(PayType type) { GlobalHallUIMgr::ShowPayWnd(type); }
    // The room that quick start picks for the player's highest bet.
    static u8 QuickStartRoom(u16 highestBet);

    // Call before opening a page over another, so that back returns to the one below.
    void SetLastState(Hall_State state);
    void SetBackState(Hall_State state) { BackHall_InformationState = state; }
    void OnClickBack();
    // A hall page's own close button: the bar's back, which also puts back the page below and the layout that suits
    // it. With no bar it only closes the window.
    static void CloseLikeBack(std::string_view windowPath);
    // The same for a declared close button: ClickAt<&HallLoginUI_Btns::CloseLikeBackOf<PetWnd>>("Close").
    template <class Window>
    static void CloseLikeBackOf(Window& /*window*/) {
        CloseLikeBack(Window::WindowPath);
    }
    // Returns to the page below, if one was recorded. True when that settles the press.
    bool ChckSelectRoomState();

    // 1 when the web service allows that kind of fish-coin trade.
    i32 transSwitch = 0;
    i32 exchangeSwitch = 0;

private:
    enum class PageBelow : u8 { None, RoomList, Match, RelaxGames };

    void OnCreate() override;
    void ArrangeMenu();
    // A button of the menu that closes the menu as it opens its window.
    template <void (*Open)()>
    void CloseMenuAnd() {
        PlayMenu(false);
        Open();
    }
    void SetUpCannonOffer();
    void LayOutMainPage();
    void LayOutRoomList();
    void HideSurroundings();
    void refrsh();
    Routine CountDown(u32 seconds);
    Routine AskTradeSwitch();
    void PlayMenu(bool open);
    void OpenOhter();

    static void TurnPage(Hall_State page);
    void OpenPage(Hall_State page, WindBtnStatue layout);
    void OpenLuckWheel();
    void ButtonBag();
    void OpenTask() { OpenPage(Hall_State::Hall_Task, HallBtn_Common); }
    void OpenFriend() { OpenPage(Hall_State::Hall_Friend, HallBtn_Shop); }
    void OpenMailbox() { OpenPage(Hall_State::Hall_Email, HallBtn_Common); }
    void OpenServerRanks() { OpenPage(Hall_State::Hall_Rank, HallBtn_Common); }
    void OpenRelaxGames() { OpenPage(Hall_State::Hall_SmallGames, Hall_SmallGames); }
    void ButtonLuacky();
    void OpenShare();
    void OpenFriendRankList();
    void OpenSafeDepositWnd();
    void OnVip();
    void OpenBigMatch();

    static void GoToMainPage();
    bool ReturnToPageBelow();
    bool ReturnToRoomList();
    bool CloseFullPage();
    bool CloseShopOrMail();
    void LeaveInformationPage();

    Ref<Grid> mGrid;      // The bottom row.
    Ref<Grid> RigthGrid;  // The right column.
    Ref<Grid> RankGrid;   // The left column.
    Ref<Node> m_MailButton;
    Ref<Node> m_TradeButton;
    Ref<Node> m_RankingButton;
    Ref<PositionTween> m_TopTween;
    Ref<Node> m_MenuButton;  // Opens and closes the menu.
    Ref<Tween> m_MenuButtonTween;
    Ref<Node> m_Menu;
    Ref<Tween> m_MenuTween;
    Ref<Grid> m_MenuGrid;
    Ref<Node> m_TopGroup, m_BottomGroup, m_LeftGroup, m_RightGroup;
    Ref<Node> m_BackButton, m_SettingsButton, m_WebsiteButton;
    Ref<Node> m_MenuDot, m_Mask, m_MenuShade;
    Ref<Label> m_Gold, m_Diamonds, m_Coupons;
    Ref<Node> m_CannonOffer, m_OneTimeOffer, m_OnlineRewards, m_Novice;
    Ref<Label> m_RewardTime;
    Ref<Node> m_ShareDot, m_LuckyDot, m_TaskDot, m_ActivityDot, m_SignInDot, m_FriendsDot;
    Ref<Node> m_OnlineRewardDot, m_ForgeDot, m_CannonOfferDot, m_MonthCardDot;
    // The friend-rank rows that the bar shows, by whose they are. The bar's layout has none yet.
    struct RankRow {
        u32 UserId = 0;
        Ref<Sprite> Head;
    };
    std::vector<RankRow> rankGridList;
    RoutineHandle m_Countdown;
    Hall_State LastHall_InformationState = Hall_State::None;  // The page that lies over MatchOrSelectRoom.
    Hall_State BackHall_InformationState = Hall_State::None;  // The ranking that a player's details came from.
    PageBelow MatchOrSelectRoom = PageBelow::None;
};
