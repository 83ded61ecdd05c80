/*
 * Draws one row of the table picker from a table's data. ShowSeats goes first, as it counts the
 * seated players while it sets their heads, and Show takes that count for the label and the bar.
 * Rows are used again for other tables, so both methods set each state outright, on or off, and
 * rely on nothing left from before.
 */
#include "hall/rooms/picker_rows.h"

#include "base/format.h"
#include "core/global_hall_ui_mgr.h"
#include "net/protocol/commands/table.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr u8 PrivateTable = 2;

}  // namespace

// A face number outside the built-in heads falls back to head 0.
Picture BuiltInHead(u32 faceId) {
    return GlobalHallUIMgr::Instance().GetFaceTexture(faceId < GlobalHallUIMgr::BuiltInHeads ? faceId : 0, 0);
}

std::span<const WidgetField<PickerTableRow>> PickerTableRow::DeclaredWidgets() {
    static constexpr WidgetField<PickerTableRow> widgets[]{
        WidgetAt<&PickerTableRow::m_Position>("roomid/Label"), WidgetAt<&PickerTableRow::m_Seated>("num/Label"),
        WidgetAt<&PickerTableRow::m_Fullness>("bar"),          WidgetAt<&PickerTableRow::m_Background>("bg"),
        WidgetAt<&PickerTableRow::m_Padlock>("boss"),          WidgetAt<&PickerTableRow::m_Icon>("icon"),
    };
    return widgets;
}

Ref<Sprite> PickerTableRow::SeatHead(const Node& row, std::string_view seat) {
    return row.Find<Sprite>(std::string(seat) + "/farm/tex");
}

// The seats' nodes are named by their number.
i32 PickerTableRow::ShowSeats(Node& row, const tagTableInfo& table) {
    i32 taken = 0;
    for (i32 seat = 0; seat < Seats; ++seat) {
        const tagRoomUserInfo& user = table.UserInfo[seat];
        const Ref<Sprite> head = SeatHead(row, Format("seat{0}", seat));
        // A UserID of 0 marks an empty seat: its head is hidden and it adds nothing to the count.
        head->GetNode().SetActive(user.UserID != 0);
        head->SetPicture(BuiltInHead(user.FaceID));
        taken += user.UserID != 0;
    }
    return taken;
}

void PickerTableRow::Show(const tagTableInfo& table, std::size_t position, i32 taken) const {
    m_Position->SetText(ToText(position));
    // The 4 is written out in the text, so a change of Seats must reach it too. Three players give
    // "[00FF17FF]3/4", four give "[FF0000FF]4/4".
    m_Seated->SetText(Format("{0}{1}/4", taken == Seats ? "[FF0000FF]" : "[00FF17FF]", taken));
    // The cast comes before the division: 3 / 4 in whole numbers would be 0, not 0.75.
    m_Fullness->FillAmount = static_cast<f32>(taken) / Seats;
    m_Background->SetColor(table.HasBoss == 1 ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1});
    // The node "boss" is the padlock; a boss shows in the tint.
    m_Padlock->SetActive(table.RommType == PrivateTable);
    m_Icon->SetActive(table.RommType != PrivateTable);
}

std::span<const WidgetField<PickerTab>> PickerTab::DeclaredWidgets() {
    static constexpr WidgetField<PickerTab> widgets[]{WidgetAt<&PickerTab::m_Name>("Label")};
    return widgets;
}
