// The player's part in the timed matches ("months"): signing up, entering, the scores at the table, the timetable and
// the published standings. Each player's match gold and score lie in that player's view, RoleMe or TableRole.
#pragma once

#include <optional>
#include <set>
#include <unordered_map>

#include "base/date_time.h"
#include "base/hook.h"
#include "config/tables/ranks.h"
#include "engine/routine.h"
#include "net/protocol/commands/month.h"
#include "player/managers/lazy_list.h"

class RoleMonth {
public:
    using SignUps = std::set<u8>;
    using Leaders = decltype(LC_Cmd_MonthList::MonthInfo);

    // The server turned a sign-up or an entry down.
    static inline Hook<void()> Rejected;
    // The local player has entered a match, and the table is to show it.
    static inline Hook<void()> Entered;
    // The match that the local player is in has ended, and the table is to be left.
    static inline Hook<void()> Ended;
    static inline Hook<void(u8 launcherType)> CannonAssigned;

    // The ids of the matches signed up for. Null until they have arrived; the first call asks for them.
    const SignUps* GetSignUpList() { return SignUpList.Get(); }
    u16 GetMonthSigUpPlayerSum(u8 MonthID) const;
    // The leaders of the match being played; null until the server has named them.
    const Leaders* GetMonthList() const { return m_MonthInfo ? &*m_MonthInfo : nullptr; }

    // A request gives false when it was refused and nothing was sent.
    bool SignUpMonth(u8 Month) { return SendSignUpMonth(Month); }
    bool JoinMonth(u8 Month) { return SendRoleJoinMonth(Month); }
    // Buys the next lot of match gold.
    bool AddMonthGlobel() { return SendRoleAddMonthGlobel(); }
    // Starts again from no score, for the fee of a sign-up.
    bool ResetNowMonth(u8 MonthID) { return SendResetMonthInfo(MonthID); }

    // The timetable, by the server's clock. A match that is not configured gives false and the zero date.
    bool MonthIsInSignUp(u8 Month) const;
    bool MonthIsInStar(u8 Month) const;
    // Whether play begins in this minute.
    bool MonthIsBeginStar(u8 Month) const;
    bool MonthIsStop(u8 Month) const;
    // The window that is open, or else the latest of the schedules' coming ones.
    bool GetMonthNowOrNextSignTime(u8 Month, DateTime& DateBeginTime, DateTime& DateEndTime) const;
    bool GetMonthNowOrNextStarTime(u8 Month, DateTime& DateBeginTime, DateTime& DateEndTime) const;
    // The end of the round being played; the zero date between rounds.
    DateTime GetMonthGameEndTime(u8 MonthID) const;
    // The round whose standings have been published. On false the times are left as they were.
    bool GetMonthRankTime(u8 MonthID, DateTime& BeginTime, DateTime& EndTime) const;

    // Starts to download the published standings, which OnDownLoadMonthRankXml announces. Always null.
    const tagMonthRankOnce* GetMonthRankInfo(u8 MonthID);
    // The standings downloaded last, or null.
    const tagMonthRankOnce* GetMonthRank(u8 MonthID) const;
    // False for a malformed document, which changes nothing.
    bool LoadMonthRankXml(ByteView bytes);
    void OnDownLoadMonthRankXml(u8 MonthID);
    // For a copy of the standings in the device's data folder.
    std::optional<std::string> GetMonthRankFileName(u8 MonthID) const;
    // 0 for a name of any other form.
    static u8 GetMonthIDByFileName(std::string_view FileName);
    static void SaveMonthRankXml(ByteView XmlInfo, const std::string& FilePath);

    bool HandleCmd(const NetCmdBase& obj);
    void OnLeaveTable() { m_MonthInfo.reset(); }
    void OnClear();
    void ResetInfo();

private:
    bool SendSignUpMonth(u8 Month);
    bool SendRoleJoinMonth(u8 Month);
    bool SendRoleAddMonthGlobel();
    bool SendResetMonthInfo(u8 MonthID);

    void HandleSignUpSucess(const LC_Cmd_SignUpMonthSucess& reply);
    void HandleMonthEnd(const LC_Cmd_UserMonthEnd& reply);
    void HandleRoleSignUpInfo(const LC_Cmd_LoadRoleSignUpInfo& part);
    void HandleMonthPlayerSum(const LC_Cmd_GetMonthRoleSum& part);
    bool HandleMonthList(const LC_Cmd_MonthList& reply);

    Routine DownLoadMatch(u8 MonthID);

    LazyList<SignUps, CL_Cmd_LoadRoleSignUpInfo, OnRequest::Empty> SignUpList;
    std::unordered_map<u8, u16> MonthPlayerSum;
    std::optional<Leaders> m_MonthInfo;
    tagMonthRankMap m_MonthRankMap;  // Public knowledge, so it outlasts a log-off.
    Lifetime m_Downloads;
};
