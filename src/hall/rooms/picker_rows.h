// The table picker's rows and tabs: who sits at a table, how full it is, and whether it is private.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "core/windows/widget_table.h"
#include "engine/render/picture.h"

class Label;
class Sprite;
struct tagTableInfo;

// An uploaded picture is not fetched for so small a place.
Picture BuiltInHead(u32 faceId);

// One table, found under its row's node.
struct PickerTableRow {
    static constexpr i32 Seats = 4;

    static std::span<const WidgetField<PickerTableRow>> DeclaredWidgets();
    // Shows the seated players' heads, and gives their number.
    static i32 ShowSeats(Node& row, const tagTableInfo& table);
    // The head at a seat's node ("seat0" to "seat3"); empty, and a content error, for a seat that the row lacks.
    static Ref<Sprite> SeatHead(const Node& row, std::string_view seat);
    // The row's place in the list, and how full the table is.
    void Show(const tagTableInfo& table, std::size_t position, i32 taken) const;

    Ref<Label> m_Position;
    Ref<Label> m_Seated;
    Ref<Sprite> m_Fullness;
    Ref<Sprite> m_Background;
    Ref<Node> m_Padlock;
    Ref<Node> m_Icon;
};

// A tab of a table type grouped with the one that the picker was opened for.
struct PickerTab {
    static std::span<const WidgetField<PickerTab>> DeclaredWidgets();

    Ref<Label> m_Name;
};
