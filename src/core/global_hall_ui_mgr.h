// The front of the user interface that stands over every screen. It owns the tips, the wait box and the common
// dialog. The head bar, the notices and the pop-ups need the player's data and live in global_ui/: their operations
// are hooks here, so that anything may call them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/singleton.h"
#include "core/overlay/global_system_tips_ui.h"
#include "core/overlay/ui_common_hint_wnd.h"
#include "engine/render/picture.h"

struct NetCmdBase;
struct NetCmdPack;
struct tagItemOnce;

// A page of the shop.
enum class PayType { CashPoint, Diamond, Gold, Reward };

enum class HeadStatue { Head_Normal, Head_Contest };

struct NoticeInfo {
    std::string StrNotic;
    u32 TextColor = 0;
    u8 RollCount = 0;
    u8 RollInterval = 0;
};

struct RewardElement {
    u16 RewardID = 0;
    u32 Count = 0;
};

class GlobalHallUIMgr final : public Singleton<GlobalHallUIMgr> {
public:
    static constexpr u32 BuiltInHeads = 9;
    // The VIP levels that have a frame of their own: "vip_0" to "vip_10".
    static constexpr i64 HighestVipFrame = 10;

    // The frame of a VIP level; a level above the highest frame takes that one, and one that is not a number the
    // first, so that a level from outside never names a picture that does not exist.
    static std::string VipFrame(i64 level);
    static std::string VipFrame(std::string_view level);
    // The VIP levels that have a badge of their own, "vip0" to "vip10", which are also named "VIP{0}" and
    // "Vip_Icon_0{0}".
    static constexpr i64 HighestVipBadge = 10;
    // The badge of a VIP level under one of those names; a level above the highest badge takes that one.
    static std::string VipBadge(i64 level, std::string_view name = "vip{0}");

    // Loads over a few frames, as one counted step of the start-up.
    bool Init();
    void Update(f32 delta);
    // Takes the player's windows down at a log-off.
    void ShutDown();

    void ShowSystemTipsUI(std::string_view text, f32 lifetime) { m_SysTipsUI.ShowSystemTips(text, lifetime); }
    void CloseSystemTips() { m_SysTipsUI.CloseSystemTips(); }
    // The box appears after 0.2 s unless `isNowShow`. At the time-out it gives way to a tip: `failLabel` or the usual.
    void ShowWaitLoad(std::string_view label, f32 timeout, std::string_view failLabel = {}, bool isNowShow = false) {
        m_SysTipsUI.ShowWaitLoad(label, timeout, failLabel, isNowShow);
    }
    void CloseWaitLoad() { m_SysTipsUI.CloseWaitLoad(); }
    void ShowSystemBrokenLine(bool state) { m_SysTipsUI.ShowSystemBrokenLine(state); }
    void ShowToUpgrade(u8 level, f32 lifetime, u32 rewardId) { m_SysTipsUI.ShowToUpgrade(level, lifetime, rewardId); }

    GlobalSystemTipsUI& SysTipsUI() { return m_SysTipsUI; }
    UICommonHintWnd& GetHintWnd() { return m_DiagleTwo; }
    const std::shared_ptr<Prefab>& GiftBtnEff() const { return m_objGiftBtneff; }

    // A built-in head, or the player's own picture; the first head stands in while that has not arrived.
    Picture GetFaceTexture(u32 faceId, u32 userId) const;
    static inline Hook<TexturePtr(u32 userId, u32 faceId)> FindCustomFace;

    // The life of the windows in global_ui/.
    static inline Hook<void()> LoadWindows;
    static inline Hook<void(f32 delta)> UpdateWindows;
    static inline Hook<void()> CloseWindows;

    // The head bar.
    static inline Hook<void(HeadStatue mode)> ShowHead;
    static inline Hook<void(bool state)> ShowHeadTopBtns;
    static inline Hook<void()> HidenHead;
    static inline Hook<void()> CloseHead;
    static inline Hook<void(Picture head)> SetMyHeader;
    static inline Hook<void()> UpdateExperienceDate;
    static inline Hook<void()> UpdateTopBtnsInfo;
    static inline Hook<void()> UpdateMyMatchInfoDate;
    static inline Hook<void()> UpdateMyMatchScoreInfo;
    static inline Hook<Vec3()> MatchScorePos;

    // Scrolling notices.
    static inline Hook<void(const NoticeInfo& notice, u32 kind)> ShowSystemNotice;
    static inline Hook<bool(const NetCmdBase& cmd)> ShowBossInfo;
    static inline Hook<void()> ShutDowNotic;
    static void ShowNotiy(const NetCmdPack&) {}  // Notices come through the two above, never as a raw command.

    // The reward pop-up.
    static void ShowRewardWnd(const std::vector<u16>& rewardIds) { ShowRewardIds(rewardIds); }
    static void ShowRewardWnd(const std::vector<RewardElement>& rewards) { ShowCountedRewards(rewards); }
    static void ShowRewardWnd(const std::vector<tagItemOnce>& items) { ShowRewardItems(items); }
    static inline Hook<void(const std::vector<u16>&)> ShowRewardIds;
    static inline Hook<void(const std::vector<RewardElement>&)> ShowCountedRewards;
    static inline Hook<void(const std::vector<tagItemOnce>&)> ShowRewardItems;
    // The rewards of a VIP level reached, under its name; the levels of one purchase show once.
    static inline Hook<void(u8 level, const std::vector<u16>& rewardIds)> ShowLevelRewards;

    // The shop and other windows. The form that also turns the hall's page is in global_ui/pay_buy_confirm_ui.h.
    static inline Hook<void(PayType page)> ShowPayWnd;
    static inline Hook<void(u8 id, u32 amount, u32 count, PayType type)> ShowmPayBuyConfirm;
    static inline Hook<void()> UpdateMonthCardData;
    static inline Hook<void()> ShowContactService;
    static inline Hook<void()> ShutDownFriendSysWnd;

private:
    Routine LoadInStages();

    std::array<Picture, BuiltInHeads> m_HeadTextureUI;
    std::shared_ptr<Prefab> m_objGiftBtneff;
    GlobalSystemTipsUI m_SysTipsUI;
    UICommonHintWnd m_DiagleTwo;
    Lifetime m_Lifetime;
};
