// The picker's list of tables: the server's answer, a row for each table, and the heads that come after it.
#include "base/containers.h"
#include "base/text.h"
#include "hall/rooms/hall_select_room.h"
#include "hall/rooms/picker_rows.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/sprite.h"

void HallSelectRoom::UpdateSmallRoom(std::span<const tagTableInfo> tables) {
    // Set before the check of the nodes, so that polling goes on even when no rows can be drawn.
    mUpdateTime = PollSeconds;
    mToRoom.clear();
    const Ref<Node> rows = m_Rooms;
    const Ref<Node> pattern = m_RoomPattern;
    if (!rows || !pattern)
        return;
    // Rows are cloned only when a list is longer than any before it: after eight tables, a list of
    // ten makes two more.
    while (mCachClone.size() < tables.size())
        mCachClone.push_back(pattern->Clone(rows));
    for (std::size_t i = 0; i < tables.size(); ++i)
        mToRoom[tables[i].RoomID] = FillRow(mCachClone[i], tables[i], i + 1);
    rows->Get<Grid>()->ArrangeLater();
}

HallSelectRoom::SmallRoomObject HallSelectRoom::FillRow(Ref<Node> row, const tagTableInfo& table,
                                                        std::size_t position) {
    const i32 taken = PickerTableRow::ShowSeats(*row, table);
    row->SetName(std::to_string(table.RoomID));
    row->SetActive(true);
    ::OnClick(this, row, {}, HeldPress("the loading view, which covers the screen at once"),
              [this, id = table.RoomID] { JoinRoom(id); });
    PickerTableRow parts;
    BindWidgets(parts, *row);
    parts.Show(table, position, taken);
    // Keeps a copy of the table, as the span's data need not outlast the call and QuickJoin reads
    // it later.
    return {row, taken, table};
}

// For "1001-37-seat2" the picture goes to the node seat2 in table 37's row. The row is looked up
// by id, so a picture that comes after a newer list still finds its table or, if that is gone, is
// dropped. Text without exactly three non-empty parts is ignored.
void HallSelectRoom::SetHeader(const TexturePtr& tex, std::string_view ext) {
    auto parts = Split(ext, '-');
    std::erase_if(parts, [](const auto& part) { return part.empty(); });
    if (parts.size() != 3)
        return;
    const SmallRoomObject* row = Find(mToRoom, Parse<u16>(parts[1]).value_or(0));
    if (const auto head = row ? PickerTableRow::SeatHead(*row->clone, parts[2]) : Ref<Sprite>())
        head->SetPicture(tex ? Picture(tex) : BuiltInHead(0));
}
