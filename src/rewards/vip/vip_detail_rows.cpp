// The three rewards of the level shown, daily, weekly and monthly: each row's amount, and its claim button or the mark
// of a claim.
#include "rewards/vip/vip_detail_wnd.h"
#include "ui/widgets/label.h"

std::span<const WidgetField<VipDetailWnd::RewardRow>> VipDetailWnd::RewardRow::DeclaredWidgets() {
    static constexpr WidgetField<RewardRow> widgets[]{
        WidgetAt<&RewardRow::m_Value>("rewardValue"),
        WidgetAt<&RewardRow::m_ClaimButton>("HandleBtn/Dailingqu"),
        WidgetAt<&RewardRow::m_ClaimedMark>("HandleBtn/Yilingqu"),
    };
    return widgets;
}

// The window's own buttons are declared widgets; a reward row's claim button is bound as each level is shown.
void VipDetailWnd::initView() {
    ItemTransforms = {m_DailyRow, m_WeeklyRow, m_MonthlyRow};
    for (const Ref<Node>& node : ItemTransforms)
        BindWidgets(m_RewardRows.emplace_back(), *node);
}

void VipDetailWnd::frushRewardList(const RewardItemDomain& entry) {
    const std::string* tips[] = {&entry.jjtip, &entry.weektip, &entry.monthtip};
    for (std::size_t row = 0; row < m_RewardRows.size(); ++row) {
        const RewardRow& parts = m_RewardRows[row];
        const std::optional<VipRewardTip> tip = VipRewardTip::Parse(*tips[row]);
        parts.m_Value->SetText(tip ? tip->amount : std::string());
        const bool claimable = tip && tip->HasReward() && tip->CanClaim();
        const bool claimedMark = tip && tip->HasReward() && !tip->CanClaim() && row != 0;
        parts.m_ClaimButton->SetActive(claimable);
        parts.m_ClaimedMark->SetActive(claimedMark);
        if (claimable) {
            const std::string id = tip->id, amount = tip->amount;
            ::OnClick(this, parts.m_ClaimButton, {},
                      HeldPress("its web request takes one at a time, and the reward window then covers it"),
                      [this, id, amount] { receiverReward(id, amount); });
        }
    }
}
