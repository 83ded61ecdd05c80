/*
 * Fills the share window and sends the game's link out through the platform layer. OnCreate binds
 * the widgets, clones one cell for each item of the configured share reward and then sets the
 * state text, which UpdateState can set again later. Each cell carries its item ID as its node
 * name, and OpenItemInfo reads it back from there when an icon is tapped. ShareLink lets one share
 * run at a time, and the callback opens the way for the next.
 */
#include "rewards/share/hall_share.h"

#include "base/numbers.h"
#include "config/fish_config.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "engine/os/settings.h"
#include "platform/game_appliction.h"
#include "platform/host/host_reports.h"
#include "player/roles/role_me.h"
#include "shop/items/ui_item_information_wnd.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(HallShare);

namespace {

const Setting<std::string> WebsiteAddress("web.site_address");

}  // namespace

std::span<const WidgetField<HallShare>> HallShare::DeclaredWidgets() {
    static constexpr WidgetField<HallShare> widgets[]{
        // The grid and its template are optional, so a layout may lack them; OnCreate then makes
        // no cells. The state label and the buttons are not optional.
        OptionalWidgetAt<&HallShare::m_RewardGrid>("Reward/Item/item"),
        OptionalWidgetAt<&HallShare::m_RewardTemplate>("Reward/Item/clone"),
        WidgetAt<&HallShare::m_State>("BG/2"),
        ClickAt<&HallShare::OnClose>("BG/mask"),
        ClickAt<&HallShare::OnClose>("BG/Close"),
        ClickAt<&HallShare::ShareLink>("share"),
    };
    return widgets;
}

std::span<const WidgetField<HallShare::RewardCell>> HallShare::RewardCell::DeclaredWidgets() {
    static constexpr WidgetField<RewardCell> widgets[]{
        WidgetAt<&RewardCell::Icon>("icon"),
        WidgetAt<&RewardCell::Amount>("num"),
    };
    return widgets;
}

void HallShare::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    // With no such reward the window shows no cells, and still says whether the player has shared.
    const std::optional<tagRewardOnce> reward =
        FishConfig::Instance().GetRewardOnceByID(FishConfig::Instance().m_SystemConfig.ShareRewardID);
    if (m_RewardGrid && m_RewardTemplate && reward) {
        for (const tagItemOnce& item : reward->RewardItemVec) {
            const Ref<Node> cell = m_RewardTemplate->Clone(m_RewardGrid);
            // The parts are needed only while the cell is filled; the click handler below captures
            // the window alone and is handed the icon's node.
            RewardCell parts;
            BindWidgets(parts, *cell);
            // Reward sprites are looked up by item ID in decimal: item 1001 asks for the sprite
            // "1001".
            parts.Icon->SetSprite(std::to_string(item.ItemID));
            parts.Amount->SetText("X" + std::to_string(item.ItemSum));
            cell->SetScale(1);
            cell->SetActive(true);
            // OpenItemInfo parses this name, so it must stay the bare ID, and the icon must stay a
            // direct child of the cell.
            cell->SetName(std::to_string(item.ItemID));
            OnClick(parts.Icon->GetNode(), [this](Node& icon) { OpenItemInfo(icon); });
        }
        // The layout is arranged once, after the last cell is in.
        if (const auto layout = m_RewardGrid->Get<Grid>())
            layout->Arrange();
    }
    UpdateState();
}

void HallShare::OnClose() {
    WindowsManager::Instance().DestroyWindow(WindowPath);
}

void HallShare::UpdateState() {
    m_State->SetText(StringTable::GetString(Me().GetShareStates() ? "ShareText6" : "ShareText5"));
}

void HallShare::OpenItemInfo(Node& icon) {
    // An icon without a parent, or under one whose name is not a number, opens nothing.
    const std::optional<u32> itemId = icon.Parent() ? Parse<u32>(icon.Parent()->Name()) : std::nullopt;
    // An open tip closes at the next touch, on whichever icon.
    if (itemId)
        UIItemInformationWnd::Toggle(*itemId, icon.Get<Widget>());
}

void HallShare::ShareLink() {
    // The exchange reads the old flag and sets it in one step: the first press gets false and goes
    // on, a second gets true and returns.
    if (std::exchange(m_Sharing, true))
        return;
    // The callback ignores the result it is given, so a share that failed or was called off can be
    // tried again too.
    GameAppliction::GetInstance().Share({.shareType = ShareInfoDate::Link,
                                         .title = StringTable::GetString("share_title"),
                                         .titleurl = WebsiteAddress.Get(),
                                         .context = StringTable::GetString("share_text"),
                                         .callback = {this, [this](bool) { m_Sharing = false; }}});
}
