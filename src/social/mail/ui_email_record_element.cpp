// One record of an item given or received: who, how many of what, and when.
#include "base/containers.h"
#include "base/text.h"
#include "config/fish_config.h"
#include "core/string_table.h"
#include "core/system_time.h"
#include "player/roles/role_me.h"
#include "social/mail/ui_email_record_wnd.h"
#include "ui/widgets/label.h"

namespace {

constexpr int TimeFontSize = 24;

}  // namespace

std::span<const WidgetField<UIEmailRecordElement>> UIEmailRecordElement::DeclaredWidgets() {
    static constexpr WidgetField<UIEmailRecordElement> widgets[]{
        WidgetAt<&UIEmailRecordElement::ContextLabel>("Context"),
        WidgetAt<&UIEmailRecordElement::TimeLaebl>("Time"),
    };
    return widgets;
}

// Must run before SetInfo, which writes to the labels bound here. The node is kept as well, so
// that the window can turn the whole row on or off.
void UIEmailRecordElement::Init(Ref<Node> row) {
    m_BaseWndObject = row;
    BindWidgets(*this, *row);
}

void UIEmailRecordElement::SetInfo(const tagRoleSendItem& record) {
    if (TimeLaebl) {
        TimeLaebl->SetFontSize(TimeFontSize);
        // The server's number of seconds is checked before it becomes a date: one that no calendar holds shows none.
        const i64 latest = (DateTime::Max() - DateTime::UnixEpoch()).WholeSeconds();
        // Both ends of the range are valid: 0 and the latest second give a date, -1 gives an empty
        // text. The text is set even then, because rows are reused and would keep the last
        // record's time.
        if (record.SendTimeLog < 0 || record.SendTimeLog > latest) {
            TimeLaebl->SetText("");
        } else {
            const DateTime time = SystemTime::Instance().GetDateTimeByTotalSec(record.SendTimeLog);
            // The minute alone is padded, so five past nine reads as hour 9 and minute 05.
            TimeLaebl->SetText(StringTable::Fill("kzv_Send", time.Year(), time.Month(), time.Day(), time.Hour(),
                                                 (time.Minute() < 10 ? "0" : "") + ToText(time.Minute())));
        }
    }
    // An item missing from the configuration leaves the name empty; the player and the amount are
    // still shown.
    const tagItemConfig* item = FishConfig::Instance().FindItem(u32{record.RewardID});
    const std::string name = item ? item->ItemName : std::string();
    const u32 me = Me().GetUserID();
    if (!ContextLabel)
        return;
    // Giving is tested first, so a record with the player on both sides reads as given.
    if (record.SrcUserID == me)
        ContextLabel->SetText(
            StringTable::Fill("VD_EmailRecord", std::string(record.DestNickName), record.RewardSum, name));
    else if (record.dwDestRoleID == me)
        ContextLabel->SetText(
            StringTable::Fill("VD_EmailRecord1", std::string(record.SrcNickName), record.RewardSum, name));
}
