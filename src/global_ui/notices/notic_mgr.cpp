/*
 * Turns broadcasts into notices with markup and keeps them in one queue per channel until a window
 * asks for one. AddBroadcast and AddOpenedBox choose the channel and build the text, AddNotiy sets
 * the time and appends, and NotiyInfo hands out the front notice. That notice stays in the queue
 * while it is shown, so the pointer handed out holds until a later NotiyInfo on the channel
 * removes it or ClearNotice empties the queues.
 */
#include "global_ui/notices/notic_mgr.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/containers.h"
#include "base/text.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "net/protocol/commands/message.h"
#include "ui/text/rich_text.h"

namespace {

constexpr u32 PlainBoxNotice = 3;
constexpr std::string_view PlayerMark = "【";
constexpr std::string_view IconMark = "/lb";
constexpr Broadcasttime UsualTimes{.normal = 6, .fast = 3, .maxnormal = 3, .lengthTime = 4};

// A colour that does not fit six digits ends in its alpha.
std::string Coloured(u32 colour, std::string_view text) {
    // The colour 0xFF00 is padded to [00FF00], while 0x80FF0000 needs eight digits. The text is
    // escaped so that brackets in it are not read as markup.
    return fmt::format("[{:0{}X}]{}[-]", colour, colour > 0xFFFFFF ? 8 : 6, EscapeMarkup(text));
}

// The icon is looked for in the original text, since the mark has been cut from the copy by then.
// A roll count of 0 is raised to 1; NotiyInfo would otherwise drop the notice without showing it.
Notiybase MakePlayerNotice(const NoticeInfo& notice) {
    std::string text(Trim(ReplaceAll(notice.StrNotic, IconMark, "")));
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return {.RichText = Coloured(notice.TextColor, text),
            .ShowsIcon = Contains(notice.StrNotic, IconMark),
            .RollCount = std::max<u8>(notice.RollCount, 1)};
}

std::string DescribeWinnings(const LC_OpenRandomRateFinish_Broad& box) {
    std::vector<tagGetItem> items(box.Items.begin(), box.Items.end());
    // Highest item id first; items with the same id keep the order in which they came.
    std::ranges::stable_sort(items, std::greater(), &tagGetItem::ItemID);
    std::string text;
    for (const tagGetItem& item : items) {
        if (const tagItemConfig* config = FishConfig::Instance().FindItem(item.ItemID))
            text += StringTable::Fill("kzv-Notiy01", item.ItemSum, EscapeMarkup(config->ItemName));
    }
    if (box.SurplusGold == 0)
        return WithoutLastCharacter(text);  // Each piece ends in a comma.
    return fmt::format("{} [FFFC00FF]{}[-] {}", text, box.SurplusGold, StringTable::GetString("publictext30"));
}

}  // namespace

const Broadcasttime& NoticMgr::TimesOf(NotiyEnum kind) {
    const Broadcasttime* times = Find(FishConfig::Instance().m_Time.m_NotiyTime, static_cast<u8>(kind));
    return times ? *times : UsualTimes;
}

// The parameter is tested before the text, so a box notice keeps its channel even if it starts
// with the player mark. Only a player's notice takes over the broadcast's roll count; the others
// run once.
void NoticMgr::AddBroadcast(const NoticeInfo& notice, u32 param) {
    const std::string& text = notice.StrNotic;
    if (param == PlainBoxNotice)
        AddNotiy(NotiyEnum::NoticeBossInfo, {.RichText = EscapeMarkup(text)});
    else if (text.starts_with(PlayerMark))
        AddNotiy(NotiyEnum::NoticeInfoGamePlayer, MakePlayerNotice(notice));
    else if (!text.empty())
        AddNotiy(NotiyEnum::NoticeInfo, {.RichText = Coloured(notice.TextColor, ReplaceAll(text, IconMark, ""))});
}

void NoticMgr::AddOpenedBox(const LC_OpenRandomRateFinish_Broad& box) {
    const TableInfo* room = Find(FishConfig::Instance().m_TableInfo.m_TableConfig, box.tableType);
    const auto* fish = At(FishSetting::FishDataList, box.fishType);
    if (!room || !fish)
        return;
    AddNotiy(NotiyEnum::NoticeBossInfo,
             {.RichText = StringTable::Fill("kzv_Notiy", EscapeMarkup(box.NickName), EscapeMarkup(room->TableName),
                                            EscapeMarkup(fish->Name), DescribeWinnings(box))});
}

void NoticMgr::AddNotiy(NotiyEnum kind, Notiybase notice) {
    // Overwrites whatever time the caller put in the notice.
    notice.PlayTime = TimesOf(kind).normal;
    m_Queues[static_cast<size_t>(kind)].push_back(std::move(notice));
}

const Notiybase* NoticMgr::NotiyInfo(NotiyEnum kind) {
    std::deque<Notiybase>& queue = m_Queues[static_cast<size_t>(kind)];
    // A used-up notice is removed only at the next request. One with a count of 2 is therefore
    // handed out twice in a row before those behind it get their turn.
    while (!queue.empty() && queue.front().RollCount == 0)
        queue.pop_front();
    if (queue.empty())
        return nullptr;

    Notiybase& first = queue.front();
    // The size includes the notice about to be shown. With the usual times, three waiting leave it
    // its 6 seconds, and a fourth cuts it to 3. The shorter time is stored, so it also holds for
    // the notice's later showings.
    if (const Broadcasttime& times = TimesOf(kind); static_cast<f32>(queue.size()) > times.maxnormal)
        first.PlayTime = times.fast;
    --first.RollCount;
    return &first;
}
