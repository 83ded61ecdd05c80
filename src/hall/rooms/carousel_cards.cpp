// The carousel's cards: what each says of its room, and where a touch on it leads.
#include <ranges>

#include "base/containers.h"
#include "base/format.h"
#include "base/log.h"
#include "config/fish_config.h"
#include "hall/rooms/hall_login_ui_room.h"
#include "player/managers/requests.h"
#include "player/roles/role_me.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"

namespace {

// With no more than this left of the day's time, a visit to the VIP room is not worth starting.
constexpr i64 ShortestVipVisitSeconds = 8;

// Whether the player may enter the VIP room now. The refusals that concern the player show a tip,
// while a missing configuration entry is only logged.
bool CheckVipTime() {
    const u8 level = Me().GetVipLevel();
    if (level == 0)
        return RefuseWithTip("ohtertext223", 4);
    const tagVipOnce* vip = Find(FishConfig::Instance().m_VipConfig.VipMap, level);
    if (!vip) {
        LogError("JoinRoom Error:VIP level {} is not configured", level);
        return false;
    }
    // Tested apart from the time used up, so that a level which grants no time gets the same tip
    // as having no VIP level, and not the one for a day's time that is spent.
    if (vip->GoldTableDayMin == 0)
        return RefuseWithTip("ohtertext223", 4);
    // The allowance is in minutes and the time used in seconds. With 60 minutes the limit is 3600
    // - 8 = 3592: a player who has used 3591 seconds still gets in, one at 3592 does not. The i64
    // keeps the subtraction signed.
    if (i64{vip->GoldTableDayMin} * 60 - ShortestVipVisitSeconds <= Me().GetGoldFishTime())
        return RefuseWithTip("ohtertext222", 4);
    return true;
}

void TouchCard(u8 type) {
    // Looked up again at the touch, so a type that is not configured does nothing. The VIP check
    // comes second and runs for the VIP group alone, so its tips do not appear for other rooms.
    const TableInfo* table = FindTableType(type);
    if (table && (table->Group != GroupRoomType::EG_VIP_TABLE_GROUP || CheckVipTime()))
        JoinFromCard(type);
}

}  // namespace

std::span<const WidgetField<CarouselCardParts>> CarouselCardParts::DeclaredWidgets() {
    static constexpr WidgetField<CarouselCardParts> widgets[]{
        WidgetAt<&CarouselCardParts::m_Title>("title"),
        WidgetAt<&CarouselCardParts::m_Terms>("terms"),
        WidgetAt<&CarouselCardParts::m_Tips>("tips"),
        WidgetAt<&CarouselCardParts::m_Rate>("rate"),
        WidgetAt<&CarouselCardParts::m_PickTable>("selectsitdown"),
    };
    return widgets;
}

// From the last kind to the first, as the remembered position counts down past each kind that is not configured.
void HallLoginUI_Room::BuildCards() {
    for (const RoomType type : std::views::reverse(mRoomTypes)) {
        // Cards are named by the number of their type, so the carousel needs a node for each kind
        // in mRoomTypes, even for one that is then hidden.
        const Ref<Node> card = m_Cards->Find(std::to_string(ToUnderlying(type)));
        const TableInfo* table = FindTableType(ToUnderlying(type));
        card->SetActive(table != nullptr);
        if (table)
            FillCard(*card, *table);
        else if (RememberedPosition() > 0)
            --RememberedPosition();
    }
    // Only after the loop, which walks this same container. From here on its entries match the
    // visible cards one to one, so a position in the carousel is also an index into it.
    std::erase_if(mRoomTypes, [](RoomType type) { return !FindTableType(ToUnderlying(type)); });
    // After the cards have been switched on or off, so that the layout works from the final set.
    m_Cards->Get<Grid>()->Arrange();
}

void HallLoginUI_Room::FillCard(Node& card, const TableInfo& table) {
    // Copied, so that the handlers below keep the number and not a reference to the table's
    // record.
    const u8 type = table.TableTypeID;
    ::OnClick(this, &card, {}, HeldPress("the loading view, which covers the screen at once"),
              [type] { TouchCard(type); });
    CarouselCardParts parts;
    BindWidgets(parts, card);
    parts.m_Title->SetText(table.TableName);
    parts.m_Terms->SetText(table.ConditionDesc);

    // MinRate is an index that counts from 0, and so is compared with a count: with 5 rates
    // unlocked, the indexes 0 to 4 are open, so a MinRate of 4 passes and 5 does not. The tip and
    // the unlock text exclude each other, and just the one that shows is filled.
    const bool unlocked = UnlockedRateCount() > table.MinRate;
    parts.m_Tips->GetNode().SetActive(unlocked);
    parts.m_Rate->GetNode().SetActive(!unlocked);
    if (unlocked)
        parts.m_Tips->SetText(KeyText("TipsText4"));
    else
        parts.m_Rate->SetText(Format("Unlock {0} times cannon", BetAt(table.MinRate)));

    // Only a value of exactly 1 offers the choice of a table; the picker then opens for this
    // card's type.
    parts.m_PickTable->SetActive(table.SelectTable == 1);
    OnClick(parts.m_PickTable, [this, type] { OpenPicker(type); });
}
