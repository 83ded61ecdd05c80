// The slot's stake per line and the lines played, as the player's buttons set them within their bounds, and the
// player's plate that shows them with the gold.
#include <algorithm>

#include "base/format.h"
#include "core/game_tools.h"
#include "minigames/slot/main_shz.h"
#include "player/roles/role_me.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

std::span<const WidgetField<Main_SHZ::PlayerInfo>> Main_SHZ::PlayerInfo::DeclaredWidgets() {
    static constexpr WidgetField<PlayerInfo> widgets[]{
        WidgetAt<&PlayerInfo::MyGold>("PlayerInfo/mygold/Label"),
        WidgetAt<&PlayerInfo::MyYX>("PlayerInfo/yx/Label"),
        WidgetAt<&PlayerInfo::TotalBrench>("PlayerInfo/totalbrench/Label"),
        WidgetAt<&PlayerInfo::MyBrench>("PlayerInfo/brench/Label"),
        WidgetAt<&PlayerInfo::HeadTexture>("PlayerInfo/Tex/Head"),
        WidgetAt<&PlayerInfo::GetBreach>("GetBrench/Label"),
        WidgetAt<&PlayerInfo::BreanchNode>("GetBrench"),
    };
    return widgets;
}

void Main_SHZ::BindLabels() {
    BindWidgets(mPlayerInfo, *mTransform);
}

void Main_SHZ::SetStake(i32 stake) {
    Brench = stake;
    TotalBrench = i64{Brench} * YaXian;
    UpdatePlayerInfo();
}

void Main_SHZ::SetLines(int lines) {
    YaXian = static_cast<i16>(lines);
    TotalBrench = i64{Brench} * YaXian;
    UpdatePlayerInfo();
}

// Each button applies only its own bound.
void Main_SHZ::LowerStake() {
    if (Over)
        return;
    Index = Index == 0 ? 0 : Index - 1;
    SetStake(std::max(YF.at(Index), SlotRules::MIN_BRENCH));
}

void Main_SHZ::RaiseStake() {
    if (Over)
        return;
    Index = std::min(Index + 1, YF.size() - 1);
    SetStake(std::min(YF.at(Index), SlotRules::MAX_LIMIT_BRENCH));
}

void Main_SHZ::FewerLines() {
    if (!Over)
        SetLines(std::max(YaXian - 1, SlotRules::YAXIAN_MIN));
}

void Main_SHZ::MoreLines() {
    if (!Over)
        SetLines(std::min(YaXian + 1, SlotRules::YAXIAN_MAX));
}

void Main_SHZ::UpdatePlayerInfo() {
    mPlayerInfo.MyGold->SetText(ToText(Me().GetGlobel()));
    mPlayerInfo.MyBrench->SetText(ToText(Brench));
    mPlayerInfo.MyYX->SetText(ToText(YaXian));
    mPlayerInfo.TotalBrench->SetText(ToText(TotalBrench));
    // The markers of the lines that are played are lit.
    for (u8 line = 1; line <= SlotRules::YAXIAN_MAX; ++line) {
        GameTools::SetSpriteColor(mTransform, "Bg/marks/" + std::to_string(line),
                                  line <= YaXian ? Color::White : Widget::GreyedOut);
    }
}
