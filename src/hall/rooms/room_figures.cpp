/*
 * Turns the web service's room list into figures and writes them on a card's labels; the list's
 * order must be kept, since the main page uses the table type as the index.
 */
#include "hall/rooms/room_figures.h"

#include "base/json.h"
#include "ui/widgets/label.h"

std::string InThousands(i32 number) {
    // Whole-number division drops the rest, so 1999 shows as "1K".
    return number < 1000 ? std::to_string(number) : std::to_string(number / 1000) + "K";
}

FishRoomObj ReadRoomList(const Json& data) {
    FishRoomObj list;
    for (const Json& room : data["fishroomconfig"].Items()) {
        // A room without usable figures still takes its place, as zeros; leaving it out would
        // shift the rooms after it to the wrong type.
        list.fishroomconfig.push_back(
            {room["mingold"].Number<i32>(), room["gunmin"].Number<i32>(), room["gunmax"].Number<i32>()});
    }
    return list;
}

std::span<const WidgetField<RoomCardFigures>> RoomCardFigures::DeclaredWidgets() {
    static constexpr WidgetField<RoomCardFigures> widgets[]{
        WidgetAt<&RoomCardFigures::m_LeastGold>("goldIcon/GoldValue"),
        WidgetAt<&RoomCardFigures::m_Bets>("GunNum/Value"),
    };
    return widgets;
}

void RoomCardFigures::Show(const FishRoomListItemData& room) const {
    m_LeastGold->SetText(InThousands(room.mingold));
    m_Bets->SetText(InThousands(room.gunmin) + " - " + InThousands(room.gunmax));
}
