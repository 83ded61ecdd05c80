/*
 * Turns a finished download into its effect: announcements are parsed and returned, a rank list
 * goes to the RanksDownloaded hook as raw bytes, and other types are ignored.
 */
#include "config/update/download_data.h"

#include "base/log.h"
#include "config/config_row.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"

namespace {

// Every child of "items" is one announcement, whatever it is called.
constexpr auto AnnouncementRows =
    DeclareRows<AnnouncementData>("items/item", Must<&AnnouncementData::Title>("title"),
                                  Must<&AnnouncementData::Date>("date"), Must<&AnnouncementData::Content>("content"));

// The list lives outside the try, so a ConfigError keeps what was read before it: if the third of
// five items is bad, the first two are returned.
std::vector<AnnouncementData> ReadAnnouncements(std::string_view text) {
    std::vector<AnnouncementData> announcements;
    try {
        const ConfigDocument document(text, "Announcements: ");
        for (const ConfigElement& item : document.Root().Child("items").Children())
            announcements.push_back(AnnouncementRows.Read(item));
    } catch (const ConfigError& error) {
        LogError("{}", error.what());
    }
    return announcements;
}

}  // namespace

std::vector<AnnouncementData> DownloadHandler::Handle(const DownloadData& download) {
    // Call this only after completion, since a download still running is not OK either and would
    // bring up the error tip. A failed rank list passes silently.
    if (download.Type() == DownloadType::DOWNLOAD_ANNOUNCEMENT) {
        if (download.IsOK())
            return ReadAnnouncements(download.Text());
        GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::GetString("UOM_Login_GetNoticeError"), 2);
    } else if (download.Type() == DownloadType::DOWNLOAD_RANK_INFO && download.IsOK()) {
        RanksDownloaded(download.Bytes());
    }
    return {};
}
