// The offers that stand on activities: the first-charge gift, the cannon offer and the one-time offer. Each sells its
// offer until the activity's step is reached, and from then on claims the step's reward.
#pragma once

#include <optional>

#include "config/tables/tasks.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "net/protocol/commands/action.h"
#include "rewards/activities/step_claim.h"

struct tagItemOnce;

// The step of an activity that may be claimed now: reached, and not claimed yet. None when there is none.
std::optional<i32> ClaimableStep(const tagActionConfig& config, const tagRoleActionInfo& info);
// What the one-time offer's first step pays in gold and in diamonds, written "X" and the count; 0 without a reward.
struct OfferPay {
    std::string Gold = "0";
    std::string Diamonds = "0";
};
OfferPay OneTimeOfferPay(const tagActionConfig* config);

class UIFirstPunchWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "ExtraRes/UI/Predab/Vip/FirstPunchWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static constexpr u8 ActivityID = 101;
    static constexpr u32 RechargeID = 31;
    static constexpr u16 GiftRewardID = 16;
    static std::span<const WidgetField<UIFirstPunchWnd>> DeclaredWidgets();
    // Closing this window leads to the shop's gold page; the one-time offer sets it when it hands over.
    static inline bool IsPCOpen = false;

    void OnOpen();

    // A cell of the gift, bound under its copy of the item.
    struct GiftCell {
        Ref<class Label> Count;
        static std::span<const WidgetField<GiftCell>> DeclaredWidgets();
    };

private:
    void OnCreate() override;
    void OnShow() override;
    void OnFirstFrame() override;
    void SetButton();
    void Claim();
    void OnClose();
    void ShowGift();
    void AddGiftCell(const tagItemOnce& gift);

    Ref<Node> BtnClose, BtnRecharge, mitem, Rewards;
    Ref<class Label> FirstPunchLabel;
    Ref<class Sprite> mLaun;  // The cannon of the gift, as the layout draws it.
};

class UIQianPao final : public View {
public:
    static constexpr std::string_view WindowPath = "ExtraRes/UI/Predab/Vip/QianPaoWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static constexpr u8 ShopID = 102;  // The activity.
    static constexpr u32 RechargeID = 33;
    static constexpr u32 m_ItemID = 61;
    static inline Ref<UIQianPao> Instance;
    static std::span<const WidgetField<UIQianPao>> DeclaredWidgets();

    void Init();
    void OnOpen();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnFirstFrame() override;
    void Claim();

    Ref<Node> BtnClose, BtnCommd, mEff;
    Ref<Node> m_CommdIcon, m_CommdPrice;  // On the button, while it sells.
    Ref<class Label> m_CommdLabel;
    bool m_Started = false;
};

class FirstScour final : public View {
public:
    static constexpr std::string_view WindowPath = "FirstScour/FirstScour";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static constexpr u32 ShopID = 51;  // The recharge entry of the offer.
    static constexpr u8 ActivityID = 104;
    static constexpr i32 NoStep = 2147483647;

    // Whether the offer runs: the activity is there, in its time, and not done with.
    static bool IsOffered();

    void UpdateData();
    void Close();
    // Whether it claimed the step; a purchase is the store's.
    bool OnBuy();
    i32 StepToClaim() const { return id; }
    static std::span<const WidgetField<FirstScour>> DeclaredWidgets();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnFirstFrame() override;

    u8 m_ActivityID = ActivityID;
    tagActionEventConfig tag;
    i32 id = NoStep;
    StepClaim m_Claim;
    Ref<class Label> m_Gold, m_Diamonds;
    Ref<Node> m_Get, m_Buy;
};
