// The rank lists, which come from the operator's web servers, and the player's own weekly places, which come from the
// game server. A name service says which rank document is current; the lists are fetched again every hour.
#pragma once

#include "config/tables/ranks.h"
#include "engine/routine.h"
#include "net/protocol/commands/rank.h"
#include "player/managers/lazy_list.h"

class RoleRank {
public:
    // Both by the id of the rank list.
    using Lists = OrderedMap<u8, RankInfo>;
    using WeekPlaces = OrderedMap<u8, tagRankWeekRankClient>;

    // Null until the places have arrived; the first call asks for them.
    const WeekPlaces* GetWeekRankInfo() { return WeekRandIndex.Get(); }
    // False when the claim was refused and nothing was sent.
    bool GetWeekRankReward(u8 RankID) { return SendGetRankReward(RankID); }

    // Null until a document has been read. Starts a download when the lists are missing or of another hour.
    const Lists* GetRankInfo();
    void DownLoadRankFile();
    // Fetches the document that the name service named in this hour of the server's clock.
    Routine DownloadRankFile(std::string url, i32 hour);
    // False for a document of another kind or a malformed one; the latter leaves only the lists before its fault.
    bool XmlParse(std::string_view FileText);
    // Keeps a copy in the device's data folder, under the name of the game day.
    static void SaveRankXml(ByteView FileText);

    bool HandleCmd(const NetCmdBase& obj);
    void OnDayChange();
    void OnClear();
    void ResetInfo();

private:
    bool SendGetRankReward(u8 RankID);
    void HandleGetRankWeekInfo(const LC_Cmd_GetWeekRankInfo& part);
    bool HandleGetRankReward(const LC_Cmd_GetRankReward& reply);
    Routine GetRankUrl();
    void ForgetLists();

    LazyList<WeekPlaces, CL_Cmd_GetRankInfo> WeekRandIndex;
    Lists RankXmlMap;
    bool m_IsLoadXmlInfo = false;
    bool isDownloading = false;  // A failed download leaves it set, so that it is not tried at every look.
    i32 downloadHour = 0;
    Lifetime m_Downloads;
};
