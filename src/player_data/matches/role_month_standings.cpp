// The standings that the operator publishes on the web for each match.
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "config/config_row.h"
#include "config/server_setting.h"
#include "core/runtime_info.h"
#include "engine/net/http.h"
#include "player/events/table_events.h"
#include "player/saved_lists.h"
#include "player_data/matches/match_lookup.h"
#include "player_data/matches/role_month.h"

namespace {

// The published standings of a match: which match, and a row for each place.
constexpr auto StandingsRows = DeclareRows<tagMonthRankOnce>("", Must<&tagMonthRankOnce::MonthID>("MonthID"));

// The quoted names are those of the published document, so "Socre" and "VipSocre" must keep this
// spelling to be found.
constexpr auto StandingsPlaceRows =
    DeclareRows<tagMonthRank>("RoleInfo", Must<&tagMonthRank::Index>("Index"), Must<&tagMonthRank::UserID>("UserID"),
                              Must<&tagMonthRank::NickName>("NickName"), Must<&tagMonthRank::Socres>("Socre"),
                              Must<&tagMonthRank::VipSocres>("VipSocre"), Must<&tagMonthRank::FaceID>("FaceID"));

tagMonthRankOnce ReadStandings(const ConfigElement& root) {
    tagMonthRankOnce standings = StandingsRows.Read(root);
    for (const ConfigElement& element : root.Children(StandingsPlaceRows.Path)) {
        const tagMonthRank row = StandingsPlaceRows.Read(element);
        // Places are keyed by their Index, not by their order in the document.
        element.AddTo(standings.m_RankInfo, row.Index, row);
    }
    return standings;
}

}  // namespace

const tagMonthRankOnce* RoleMonth::GetMonthRankInfo(u8 MonthID) {
    // An id that is not configured starts no download. The routine uses this object after it
    // resumes, so it is started under m_Downloads, a member that goes when the object does.
    if (FindMatch(MonthID))
        Routines::Start(&m_Downloads, DownLoadMatch(MonthID));
    return nullptr;
}

// MonthID is taken by value because a coroutine keeps its parameters across co_await, where a
// reference could outlive what it refers to.
Routine RoleMonth::DownLoadMatch(u8 MonthID) {
    auto request = Http::Get(ServerSetting::httpConfig.ToMatchRankString() + Format("Month_{0}.xml", MonthID));
    const HttpResponse response = co_await request;
    // The event is raised only when the download succeeded and the document could be read.
    // Otherwise the standings held before stay, unannounced.
    if (response.Ok() && LoadMonthRankXml(AsBytes(response.Body)))
        OnDownLoadMonthRankXml(MonthID);
}

const tagMonthRankOnce* RoleMonth::GetMonthRank(u8 MonthID) const {
    return Find(m_MonthRankMap.m_RankInfo, MonthID);
}

bool RoleMonth::LoadMonthRankXml(ByteView bytes) {
    try {
        const ConfigDocument document(AsText(bytes), "");
        // The standings are read into a local first, so an error thrown halfway leaves the map
        // untouched.
        const tagMonthRankOnce standings = ReadStandings(document.Root());
        // Filed under the id that the document itself gives, replacing any earlier standings of
        // that match.
        m_MonthRankMap.m_RankInfo.insert_or_assign(standings.MonthID, standings);
        return true;
    } catch (const ConfigError& error) {
        LogError("The standings of a match cannot be read: {}", error.what());
        return false;
    }
}

void RoleMonth::OnDownLoadMonthRankXml(u8 MonthID) {
    Raise<tagMonthRankXmlChangeEvent>(MonthID);
}

std::optional<std::string> RoleMonth::GetMonthRankFileName(u8 MonthID) const {
    DateTime begin, end;
    if (!GetMonthRankTime(MonthID, begin, end))
        return std::nullopt;
    // The end of the round is part of what the name is made from, along with the match.
    return MatchFileName(MonthID, end);
}

u8 RoleMonth::GetMonthIDByFileName(std::string_view FileName) {
    // At least three parts are needed, and the second is the id: "a_7_b" gives 7, while "a_7" has
    // two parts and gives 0, as does "a_x_b".
    const auto parts = Split(FileName, '_');
    return parts.size() > 2 ? Parse<u8>(parts[1]).value_or(0) : 0;
}

void RoleMonth::SaveMonthRankXml(ByteView XmlInfo, const std::string& FilePath) {
    RuntimeInfo::SaveLocalFile(FilePath, XmlInfo);
}
