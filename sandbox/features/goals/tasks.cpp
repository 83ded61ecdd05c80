// Tasks: those of the day and the week, which earn activeness and start again, and the guide's chain.
#include "net/protocol/commands/role.h"
#include "net/protocol/commands/task.h"
#include "sandbox/features/calendar.h"
#include "sandbox/features/goals/goal_chains.h"

namespace sandbox {
namespace {

enum class Period { Day, Week, Never };

// The signs run from 1 to 4. A chest has the period of the tasks that fill it, and a task with any
// other sign, or none, does not start again.
Period PeriodOf(pugi::xml_node task) {
    enum Sign { Daily = 1, Weekly, DailyChest, WeeklyChest };
    const int sign = task.attribute("Sign").as_int();
    if (sign == Daily || sign == DailyChest)
        return Period::Day;
    return sign == Weekly || sign == WeeklyChest ? Period::Week : Period::Never;
}

struct TaskKind {
    static constexpr const char* Section = "FishTasks";
    static constexpr const char* Row = "Task";
    static constexpr const char* Upper = "UpperTaskID";
    using Info = tagRoleTaskInfo;
    using ListRequest = CL_Cmd_GetRoleTaskInfo;
    using ListReply = LC_Cmd_GetRoleTaskInfo;
    using OneRequest = CL_Cmd_GetOnceTaskInfo;
    using OneReply = LC_Cmd_GetOnceTaskInfo;
    using ClaimRequest = CL_Cmd_GetTaskReward;
    using ClaimReply = LC_Cmd_GetTaskReward;
    using Reached = LC_Cmd_TaskAllEventFinish;
    using Joined = LC_Cmd_JoinTask;
    using ClaimedChange = LC_Cmd_ChangeRoleTaskStates;
    static constexpr auto AskedId = &OneRequest::TaskID;
    static constexpr auto ClaimedId = &ClaimRequest::TaskID;
    static constexpr auto Claimed = &tagRoleInfo::TaskStates;

    // Tasks that never restart share the badge of the daily ones.
    static Badge BadgeOf(pugi::xml_node task) { return PeriodOf(task) == Period::Week ? Badge::WeekTask : Badge::Task; }
};

// The number of the week in which the weekly tasks last started, compared in OnNewDay.
struct TaskWeek {
    static constexpr const char* Key = "taskWeek";
    i32 number = 0;
    SAVED_FIELDS(number)
};

class Tasks final : public GoalChains<TaskKind> {
public:
    using GoalChains::GoalChains;

    // Without this the number would stay 0, and the first new day would restart weekly tasks begun
    // in that same week.
    void OnAccountCreated(Account& account) override { account.State<TaskWeek>().number = ThisWeek(); }

    void OnNewDay(Account& account) override {
        StartAgain(account, Period::Day);
        // Compares week numbers and does not ask whether today is Monday, so a player who was away
        // that day still gets the restart. Day 3 gives (3 + 3) / 7 = 0 and day 4 gives 1, so the
        // week turns between them.
        if (std::exchange(account.State<TaskWeek>().number, ThisWeek()) != ThisWeek())
            StartAgain(account, Period::Week);
        // Comes after both restarts, so the badges of goals that were reached but not claimed go
        // out.
        ShowBadges(account);
    }

private:
    // Weeks begin on Monday, and day 0 was a Thursday.
    i32 ThisWeek() const { return (Get<Calendar>().DayNumber() + 3) / 7; }

    static u8& Activeness(Account& account, Period period) {
        // Anything but Day means the week, so callers must not pass Never; OnClaimed returns
        // before it could.
        return period == Period::Day ? account.role.DayTaskActiviness : account.role.WeekTaskActiviness;
    }

    void SetActiveness(Account& account, Period period, u8 points) {
        // Stores the points and stays silent when they are the same, for instance when a day
        // without any activeness ends.
        if (std::exchange(Activeness(account, period), points) == points)
            return;
        if (period == Period::Day)
            Send(account, MakeCommand<LC_Cmd_ChangeRoleDayTaskActiviness>(points));
        else
            Send(account, MakeCommand<LC_Cmd_ChangeRoleWeekTaskActiviness>(points));
    }

    void StartAgain(Account& account, Period period) {
        NetCmd clear;
        clear.SetCmdType(period == Period::Day ? CMD_LC_ClearDayTask : CMD_LC_ClearWeekTask);
        // The clear goes out before the restarts. Restart announces each task that is open again,
        // and a later clear would wipe those from the client's list.
        Tell(account, clear);
        SetActiveness(account, period, 0);
        for (const pugi::xml_node task : Rows()) {
            // Chests are restarted along with the tasks, which matches their activeness going back
            // to 0 above.
            if (PeriodOf(task) == period)
                Restart(account, task);
        }
    }

    void OnClaimed(Account& account, pugi::xml_node task) override {
        const Period period = PeriodOf(task);
        if (period == Period::Never)
            return;
        const u32 points = task.attribute("Activeness").as_uint();
        // The byte stops at 255: 250 points and 20 more give 255, where plain addition would wrap
        // to 14.
        SetActiveness(account, period, Saturate<u8>(Activeness(account, period) + points));
        // This moves the goals bound to activeness, such as a chest. It passes the task's full
        // points, even if the byte above was capped. A task worth 0 points changes nothing, since
        // Count drops such amounts.
        Get<Goals>().Count(account, period == Period::Day ? Deed::DayActiveness : Deed::WeekActiveness, points);
    }
};

SANDBOX_FEATURE(Tasks);

}  // namespace
}  // namespace sandbox
