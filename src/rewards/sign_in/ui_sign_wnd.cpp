#include "rewards/sign_in/ui_sign_wnd.h"

#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/bonuses/role_check.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_SCRIPT(UISignRewardElement);
REGISTER_WINDOW(UISignWnd);

using namespace GameTools;

namespace {

constexpr std::string_view TodaysPlate = "kit_card_orange";
constexpr std::string_view SignedPlate = "kit_card_teal";
constexpr std::string_view ComingPlate = "kit_card_blue";

RoleCheck& Checks() {
    return PlayerRole::Instance().CheckManager();
}

}  // namespace

void UISignRewardElement::Bind(Bindings& bindings) {
    BIND_FIELD(m_BgSprite);
    BIND_FIELD(m_GetState);
    BIND_FIELD(m_DayLabel);
    BIND_FIELD(rewardNumText);
    BIND_FIELD(rewardIcon);
}

void UISignRewardElement::OnCreate() {
    if (!m_BgSprite)
        m_BgSprite = GetNode().Get<Sprite>();
}

void UISignRewardElement::SetReward(const std::vector<tagItemOnce>& items) {
    const tagItemOnce* first = At(items, 0);
    const tagItemConfig* item = first ? Find(FishConfig::Instance().m_ItemInfo.m_ItemMap, first->ItemID) : nullptr;
    rewardIcon->GetNode().SetActive(item != nullptr);
    rewardNumText->GetNode().SetActive(item != nullptr);
    if (!item)
        return;
    rewardIcon->SetSprite(item->ItemIcon);
    rewardNumText->SetText(Format("×{0}", first->ItemSum));
}

void UISignRewardElement::SetMask(bool masked) {
    rewardIcon->SetAlpha(masked ? 0.45f : 1.0f);
}

void UISignRewardElement::SetDayNumLabelColor(Color color) {
    m_DayLabel->SetColor(color);
}

void UISignRewardElement::SetRewardNumLabelColor(Color color) {
    rewardNumText->SetColor(color);
}

void UISignRewardElement::SetBgSprite(std::string_view spriteName) {
    m_BgSprite->SetSprite(spriteName);
}

void UISignRewardElement::SetState(bool signed_) {
    m_GetState->SetActive(signed_);
}

void UISignRewardElement::SetDayLabel(i32 day) {
    m_DayLabel->SetText(StringTable::GetString(Format("VD_day_{0}", day)));
}

std::string UISignRewardElement::getDayLabel() const {
    return m_DayLabel->Text();
}

u8 UISignWnd::TodayInWeek(u8 daysSigned, bool signedToday) {
    const u8 inWeek = daysSigned % DaysInWeek;
    if (signedToday)
        return inWeek == 0 && daysSigned != 0 ? DaysInWeek : inWeek;
    return inWeek + 1;
}

std::span<const WidgetField<UISignWnd>> UISignWnd::DeclaredWidgets() {
    static constexpr WidgetField<UISignWnd> widgets[]{
        WidgetAt<&UISignWnd::CloseBtn>("CloseBtn"),
    };
    return widgets;
}

void UISignWnd::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    PlayerID = Me().GetGameID();
    OnClick("CloseBtn", [] { WindowsManager::Instance().Close<UISignWnd>(); });
    OnClick("SignBtn", [this] { OnTapDay(TodayInWeek(Me().GetSignupCheckNum(), Me().GetIsCheckToday())); });
    UpdateSignData();
}

void UISignWnd::UpdateSignData() {
    const u8 signedDays = Me().GetSignupCheckNum();
    const bool signedToday = Me().GetIsCheckToday();
    const u8 today = TodayInWeek(signedDays, signedToday);
    // The days signed in this week: those before today, and today once it is signed.
    const u8 signedInWeek = signedToday ? today : today - 1;
    const auto& ladder = FishConfig::Instance().m_CheckInfo.CheckDayReward;
    for (u8 day = 1; day <= DaysInWeek; ++day) {
        const Ref<Node> cell = GetNode().Find(Format("SignObjDay{0}", day));
        const Ref<UISignRewardElement> element = cell->Get<UISignRewardElement>();
        const bool isSigned = day <= signedInWeek;
        element->SetDayLabel(day);
        const u16* rewardId = Find(ladder, day);
        const auto reward = rewardId ? FishConfig::Instance().GetRewardOnceByID(*rewardId) : std::nullopt;
        element->SetReward(reward ? reward->RewardItemVec : std::vector<tagItemOnce>{});
        element->SetState(isSigned);
        element->SetMask(isSigned);
        element->SetBgSprite(day == today && !signedToday ? TodaysPlate : isSigned ? SignedPlate : ComingPlate);
        SetActive(cell, "Today", day == today && !signedToday);
        OnClick(cell, [this, day] { OnTapDay(day); });
    }
    SetActive(GetNode(), "SignBtn", !signedToday);
    SetActive(GetNode(), "Signed", signedToday);
    SetLabelText(GetNode(), "Month", StringTable::Fill("sign_month_days", Checks().GetMonthCheckDaySum()));
}

// Only today's day signs in; the others show what they hold.
void UISignWnd::OnTapDay(u8 day) {
    if (day != TodayInWeek(Me().GetSignupCheckNum(), Me().GetIsCheckToday()) || !Checks().IsCanCheckNowDay())
        return;
    Checks().CheckNowDay();
}
