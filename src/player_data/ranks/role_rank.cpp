/*
 * Fetches and reads the published rank lists, and keeps the player's weekly places and their
 * rewards. GetRankInfo starts a download when one is due: GetRankUrl asks the name service,
 * DownloadRankFile fetches each named document, and XmlParse fills RankXmlMap and raises the
 * change event. Callers get the lists they already have, or null, and look again after the event.
 * The weekly places take another path, from game server commands through HandleCmd into
 * WeekRandIndex, and reward claims are checked against them.
 */
#include "player_data/ranks/role_rank.h"

#include "base/json.h"
#include "base/log.h"
#include "config/config_row.h"
#include "config/fish_config.h"
#include "config/server_setting.h"
#include "core/runtime_info.h"
#include "engine/net/http.h"
#include "net/protocol/make_command.h"
#include "player/events/reward_events.h"
#include "player/managers/game_day.h"
#include "player/managers/manager_set.h"
#include "player/saved_lists.h"
#include "player_data/ranks/rank_addresses.h"

namespace {

const ManagerRegistration<RoleRank> Registration;

constexpr f32 FailureTip = 3;

// A download that failed stays marked as running until the day changes, so it is said once, and on the screen too.
void ReportFailure(std::string_view what, std::string_view why) {
    LogError("{}: {}", what, why);
    ShowTip("Request Fail!", FailureTip);
}

// The documents that the name service lists; none when it refuses or its answer is malformed.
std::vector<std::string> ReadDocumentNames(std::string_view answer) {
    // An answer that is not JSON becomes an empty value, so it ends in the missing message code
    // below rather than in a branch of its own.
    const Json content = Json::Parse(answer).value_or(Json())["content"];
    if (!content["msgcode"].IsText()) {
        ReportFailure("The answer of the rank name service cannot be read", "no message code");
        return {};
    }
    if (content["msgcode"].Text() != "0000") {
        ShowTip(content["msg"].Text(), FailureTip);
        return {};
    }
    std::vector<std::string> names;
    // It is all or nothing: one entry without a text name drops the names gathered before it.
    for (const Json& entry : content["resultlist"].Items()) {
        if (!entry["xmlname"].IsText())
            return {};
        names.push_back(entry["xmlname"].Text());
    }
    return names;
}

// A published rank list: which list it is, and a row for each place.
constexpr auto RankListRows = DeclareRows<RankInfo>("", Must<&RankInfo::RankID>("TypeID"));

constexpr auto RankPlaceRows = DeclareRows<tagRankInfo>(
    "Info", May<&tagRankInfo::bIndex>("Index"), May<&tagRankInfo::dwFaceID>("FaceID"),
    May<&tagRankInfo::dwUserID>("UserID"), May<&tagRankInfo::Gender>("Gender"), May<&tagRankInfo::NickName>("Name"),
    May<&tagRankInfo::TitleID>("TitleID"), May<&tagRankInfo::Param>("Param"), May<&tagRankInfo::VipLevel>("VipLevel"),
    May<&tagRankInfo::SecParam>("SecParam"));

RankInfo ReadList(const ConfigElement& list) {
    RankInfo read = RankListRows.Read(list);
    for (const ConfigElement& element : list.Children(RankPlaceRows.Path)) {
        const tagRankInfo row = RankPlaceRows.Read(element);
        element.AddTo(read.RankMap, row.bIndex, row);
    }
    return read;
}

}  // namespace

bool RoleRank::SendGetRankReward(u8 RankID) {
    if (!FishConfig::Instance().m_RankInfo.m_RankMap.contains(RankID))
        return Refuse(UOM_Rank_GetWeekReward_Failed_1);
    // Looks only among the places held now, so a claim made before they arrive is refused like one
    // for a list where the player has no place.
    const tagRankWeekRankClient* place = Find(WeekRandIndex.Held(), RankID);
    if (!place)
        return Refuse(UOM_Rank_GetWeekReward_Failed_2);
    if (place->IsReward)
        return Refuse(UOM_Rank_GetWeekReward_Failed_3);
    return SendRequest(MakeCommand<CL_Cmd_GetRankReward>(RankID));
}

const RoleRank::Lists* RoleRank::GetRankInfo() {
    // Only the hour of the day is compared; a change of date is left to OnDayChange. With lists of
    // hour 14, a call at 15:00 starts a download and still returns the old lists. The flag is set
    // first, so that further calls meanwhile start no second one.
    if (!isDownloading && (!m_IsLoadXmlInfo || downloadHour != ServerNow().Hour())) {
        isDownloading = true;
        DownLoadRankFile();
    }
    return m_IsLoadXmlInfo ? &RankXmlMap : nullptr;
}

void RoleRank::DownLoadRankFile() {
    Routines::Start(&m_Downloads, GetRankUrl());
}

Routine RoleRank::GetRankUrl() {
    auto request = Http::Get(RankNameServiceAddress());
    const HttpResponse response = co_await request;
    if (!response.Ok()) {
        ReportFailure("The rank name service did not give the names of the rank lists", response.Error);
        co_return;
    }
    for (const std::string& name : ReadDocumentNames(response.Body))
        Routines::Start(&m_Downloads, DownloadRankFile(name, ServerNow().Hour()));
}

// The name is taken by value because the routine outlives the loop that starts it; a reference
// would point into a list of names that is gone after the first wait.
Routine RoleRank::DownloadRankFile(std::string url, i32 hour) {
    const auto address = RankDocumentAddress(ServerSetting::httpConfig.ToNoticeString(), url);
    if (!address) {
        ReportFailure("The rank lists are not fetched from outside their folder", url);
        co_return;
    }
    auto request = Http::Get(*address);
    const HttpResponse response = co_await request;
    if (!response.Ok()) {
        ReportFailure("The rank lists did not come", response.Error);
        co_return;
    }
    // The parsing is put off to the next frame, away from the work of receiving the reply.
    if (!response.Body.empty())
        co_await NextFrame();
    XmlParse(response.Body);
    isDownloading = false;
    // This is the hour in which the download began. One that starts at 14:59 and ends at 15:01
    // stores 14, so the next GetRankInfo fetches again.
    downloadHour = hour;
}

bool RoleRank::XmlParse(std::string_view FileText) {
    try {
        const ConfigDocument document(FileText, "");
        // Checked before the map is cleared, so a document of another kind leaves the present
        // lists untouched.
        if (document.Root().Name() != "FishRanks")
            return false;
        RankXmlMap.clear();
        for (const ConfigElement& element : document.Root().Children("FishRook")) {
            const RankInfo list = ReadList(element);
            element.AddTo(RankXmlMap, list.RankID, list);
        }
    } catch (const ConfigError& error) {
        LogError("The rank lists cannot be read: {}", error.what());
        return false;
    }
    // Set only after the whole document has been read, and before the event, so that listeners who
    // call GetRankInfo get the new lists and not null.
    m_IsLoadXmlInfo = true;
    Raise<tagRankXmlChangeEvent>();
    return true;
}

void RoleRank::SaveRankXml(ByteView FileText) {
    RuntimeInfo::SaveLocalFile(RankFileName(GameToday()), FileText);
}

void RoleRank::HandleGetRankWeekInfo(const LC_Cmd_GetWeekRankInfo& part) {
    // Stored by rank ID, so a place that is sent again replaces the earlier one.
    const auto add = [this](const tagRankWeekRankClient& place) { WeekRandIndex.Held()[place.RankID] = place; };
    if (WeekRandIndex.Receive(part, add))
        Raise<tagRankChangeEvent>();
}

bool RoleRank::HandleGetRankReward(const LC_Cmd_GetRankReward& reply) {
    tagRankWeekRankClient* place = Find(WeekRandIndex.Held(), reply.RankID);
    if (!place)
        return false;
    // Marked before the event is raised, so listeners see the reward as taken, and a second claim
    // is refused with Failed_3.
    place->IsReward = true;
    Report(UOM_Rank_GetWeekReward_Sucess);
    Raise<tagRankGetRewardEvent>(reply.RankID);
    return true;
}

// False only for a reward reply about a list where no place is held; commands of other kinds pass
// with true.
bool RoleRank::HandleCmd(const NetCmdBase& obj) {
    if (const auto* granted = obj.TryAs<LC_Cmd_GetRankReward>())
        return HandleGetRankReward(*granted);
    if (const auto* part = obj.TryAs<LC_Cmd_GetWeekRankInfo>())
        HandleGetRankWeekInfo(*part);
    return true;
}

void RoleRank::ForgetLists() {
    RankXmlMap.clear();
    m_IsLoadXmlInfo = false;
    isDownloading = false;
}

// Forgetting comes first, as it also clears the running mark that a failed download left behind.
// The weekly places stay; only OnClear drops them.
void RoleRank::OnDayChange() {
    ForgetLists();
    DownLoadRankFile();
}

void RoleRank::OnClear() {
    ForgetLists();
    WeekRandIndex.Clear();
}

// Unlike OnClear, this tells the listeners, and only once everything is empty.
void RoleRank::ResetInfo() {
    OnClear();
    Raise<tagRankChangeEvent>();
}
