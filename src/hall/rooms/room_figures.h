// The figures on the main page's room cards: what the web service says a room asks of a player, and the labels of a
// card that show it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/windows/widget_table.h"

class Json;
class Label;

struct FishRoomListItemData {
    i32 mingold = 0;
    i32 gunmin = 0;  // The lowest and the highest bet.
    i32 gunmax = 0;
};

struct FishRoomObj {
    std::vector<FishRoomListItemData> fishroomconfig;  // By table type.
};

// The reply's "fishroomconfig"; a figure that is missing or not a number reads as 0.
FishRoomObj ReadRoomList(const Json& data);
// A card's figure: "950", or "12K" from 1000 on.
std::string InThousands(i32 number);

// The two figures of one card, found under the card's node.
struct RoomCardFigures {
    static std::span<const WidgetField<RoomCardFigures>> DeclaredWidgets();
    void Show(const FishRoomListItemData& room) const;

    Ref<Label> m_LeastGold;
    Ref<Label> m_Bets;
};
