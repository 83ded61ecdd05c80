// The VIP club: the player's VIP level and the next, the recharge still needed, and for each level its daily, weekly
// and monthly gold, claimed from the web service. The arrows page through the levels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "platform/web/web_service.h"

class Label;
class Slider;
class Sprite;
class Tween;

struct RewardItemDomain {
    i32 level = 0;
    std::string jjtip;     // Daily.
    std::string weektip;   // Weekly.
    std::string monthtip;  // Monthly.
};

struct RewardMainInfoDomain {
    u32 needcharge = 0;  // Still to be recharged for the next level.
    u32 chargenum = 0;   // What the next level needs in all.
    std::string tqsmcontent;
    i32 viplevel = 0;
    i32 nexlevel = 0;
};

struct RewardObjDomain {
    std::vector<RewardItemDomain> vipconfig;  // Entry i is VIP level i.
    RewardMainInfoDomain main;

    // None unless every member is there with its type, so that a reply is applied whole or not at all.
    static std::optional<RewardObjDomain> Read(const Json& data);
};

// One reward text, "amount_id_state".
struct VipRewardTip {
    std::string amount;
    std::string id;  // "0": the level has no such reward.
    std::string state;

    bool HasReward() const { return id != "0"; }
    bool CanClaim() const { return state == "01"; }
    // None for a text of other than three fields.
    static std::optional<VipRewardTip> Parse(std::string_view text);
};

class VipDetailWnd final : public View {
public:
    static std::span<const WidgetField<VipDetailWnd>> DeclaredWidgets();
    static constexpr std::string_view WindowPath = "VipRes/UI/VipDetailWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static inline Ref<VipDetailWnd> Instance;

    // How far the bar is filled: what is recharged of what the next level needs, from 0 to 1.
    static f32 Progress(u32 needcharge, u32 chargenum);

    // One of the level's rewards, daily, weekly or monthly: its amount, and a claim button or the mark of a claim.
    struct RewardRow {
        static std::span<const WidgetField<RewardRow>> DeclaredWidgets();

        Ref<Label> m_Value;
        Ref<Node> m_ClaimButton;
        Ref<Node> m_ClaimedMark;
    };

private:
    void OnCreate() override;
    void OnShow() override;

    void initView();
    void GetVipRewardInfo();
    void GetVipRewardInfoext();
    void frushUiData(const RewardObjDomain& reply);
    void frushRewardList(const RewardItemDomain& entry);
    void receiverReward(const std::string& ids, const std::string& value);
    void ShowLevel(i32 level);
    void Page(i32 step);
    void NextLevel();
    void PreviousLevel();
    void OpenPrivileges();
    void OpenShop();

    Ref<Tween> mTweenScale;
    Ref<Sprite> curVipIcon;
    Ref<Sprite> nextVipIcon;
    Ref<Slider> vipSlider;
    Ref<Label> vipValue;
    std::vector<Ref<Node>> ItemTransforms;
    i32 curVipPosition = 0;
    std::optional<RewardObjDomain> rewardObjDomain;
    Ref<Sprite> curRewardVipLevel;
    Ref<Sprite> vipLevelSprite;
    Ref<Sprite> userImageIcon;
    Ref<Sprite> paoTaiSprite;
    Ref<Label> m_TargetCaption;
    Ref<Node> m_DailyRow, m_WeeklyRow, m_MonthlyRow;
    std::vector<RewardRow> m_RewardRows;
    WebRequestSlot m_Info{WebRequestSlot::Policy::LatestOnly};
    WebRequestSlot m_Claim{WebRequestSlot::Policy::OneInFlight};
};

// The VIP privileges, in words.
class VipDescriptWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "VipRes/UI/VipDescribeWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};

    static std::span<const WidgetField<VipDescriptWnd>> DeclaredWidgets();

    void setVipDetail(std::string_view text);

    Ref<Label> detailLabel;

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    void OnShow() override;

    Ref<Tween> mTweenScale;
};
