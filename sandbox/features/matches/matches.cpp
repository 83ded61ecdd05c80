// The timed matches. The first sign-up of a round brings a field of bots, who score away from the table; at the end of
// play the places are paid and published. A round does not outlast the sandbox.

#include <ranges>
#include <sstream>

#include "net/protocol/make_command.h"
#include "sandbox/features/bots.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/mail.h"
#include "sandbox/features/matches/contest.h"
#include "sandbox/table/tables.h"

namespace sandbox {
namespace {

// An upper limit: with fewer bots, the field takes those there are.
constexpr std::size_t Rivals = 7;
// Bounds what a bot gains at one update. With 20 updates a minute, that is at most 1200 points a
// minute.
constexpr i32 RivalsBestCatch = 60;
constexpr i64 UpdateEveryMs = 3000;
// The place of an entrant who signed up and did not play. It is so high that a reward row matches
// only if its EndIndex reaches it.
constexpr u32 NoPlace = 0xFFFFFFFF;

// Shots are paid in match gold, and catches go to the score.
class MatchPurse final : public Purse {
public:
    // The contest must outlive the table that plays with this purse.
    explicit MatchPurse(Contest& contest) : m_Contest(contest) {}

    i64 Balance(const Account& player) const override {
        const Entrant* entrant = m_Contest.Find(player);
        return entrant ? entrant->Record.dwMonthGlobel : 0;
    }
    void Debit(Account& player, i64 amount) override { Change(player, &tagRoleMonthInfo::dwMonthGlobel, -amount); }
    void Credit(Account& player, i64 amount) override { Change(player, &tagRoleMonthInfo::dwMonthScore, amount); }
    // The client drops its match record on leaving.
    void Settle(const Account&) override {}

private:
    // The sum is taken in i64, so a negative amount works on the unsigned field, and Saturate
    // keeps it from wrapping: 50 less 80 gives 0. An account outside the field is left alone.
    void Change(const Account& player, u32 tagRoleMonthInfo::*field, i64 amount) {
        if (Entrant* entrant = m_Contest.Find(player))
            entrant->Record.*field = Saturate<u32>(entrant->Record.*field + amount);
    }

    Contest& m_Contest;
};

// Null at a table that TableFor did not open, which is how the handlers tell a match's table from
// others.
struct MatchTable {
    Contest* Of = nullptr;
};

// Calling Standings also numbers the places in the records, and Finish depends on that.
std::string StandingsDocument(Contest& contest) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("MonthRank");
    root.append_attribute("MonthID") = contest.Id();
    // The view takes over the temporary vector, which therefore lives as long as the loop.
    for (const Entrant* entrant : contest.Standings() | std::views::take(contest.Rule("RankSum"))) {
        pugi::xml_node row = root.append_child("RoleInfo");
        // Places count from 0 in the records and from 1 in the document.
        row.append_attribute("Index") = entrant->Record.dwIndex + 1;
        row.append_attribute("UserID") = entrant->Player->Id();
        row.append_attribute("NickName") = entrant->Player->role.NickName.c_str();
        row.append_attribute("Socre") = entrant->Record.dwMonthScore;
        row.append_attribute("VipSocre") = 0;
        row.append_attribute("FaceID") = entrant->Player->role.dwFaceID;
    }
    std::ostringstream text;
    document.save(text);
    return text.str();
}

// Takes each contest through its rounds. SignUp fills the field and sets its end, Enter seats
// entrants at tables tied to the contest, Step scores the bots and sends standings during play,
// and Finish pays and empties the field. An empty field means that no round is under way, whatever
// EndsAt says.
class Matches final : public Feature, TableObserver {
public:
    explicit Matches(Sandbox& sandbox) : Feature(sandbox), m_Tables(Get<Tables>()), m_Inventory(Get<Inventory>()) {
        // If two rows share an id, try_emplace keeps the first.
        for (const pugi::xml_node rules : sandbox.Docs().Game().child("FishMonths").children("Month"))
            m_Contests.try_emplace(Contest(rules).Id(), rules);
        m_Tables.Observe(*this);
        On(&Matches::SendSignUps);
        On(&Matches::SignUp);
        On(&Matches::Enter);
        On(&Matches::BuyGold);
        On(&Matches::Restart);
        OnGet("/published/VidoVevazuv/xml/*", &Matches::Published);
    }

    void Step() override {
        m_SinceUpdateMs += StepMs;
        // Only the standings wait for this; the end of a round is checked at each step.
        const bool due = m_SinceUpdateMs >= UpdateEveryMs;
        if (due)
            m_SinceUpdateMs = 0;
        for (Contest& contest : m_Contests | std::views::values) {
            if (contest.Field.empty())
                continue;
            if (Now() >= contest.EndsAt)
                Finish(contest);
            else if (due && contest.RoundBeingPlayed(Now()))
                PlayOn(contest);
        }
    }

private:
    DateTime Now() const { return m_Sandbox.Time().LocalNow(); }

    Contest* ContestAtTableOf(const Account& player) {
        Table* table = m_Tables.TableOf(player);
        return table ? table->State<MatchTable>().Of : nullptr;
    }

    // The sizes include the bots, so a first sign-up can take a field from 0 to 8.
    LC_Cmd_GetMonthRoleSum FieldSizes() const {
        std::vector<tagMonthRoleSum> sizes;
        sizes.reserve(m_Contests.size());
        for (const auto& [id, contest] : m_Contests)
            sizes.push_back({id, Saturate<u16>(contest.Field.size())});
        LC_Cmd_GetMonthRoleSum command;
        command.SetPart(sizes);
        return command;
    }

    void SendSignUps(Account& player, const CL_Cmd_LoadRoleSignUpInfo&) {
        std::vector<u8> ids;
        for (auto& [id, contest] : m_Contests) {
            if (contest.Find(player))
                ids.push_back(id);
        }
        m_Sandbox.SendList<LC_Cmd_LoadRoleSignUpInfo>(player, ids);
        Send(player, FieldSizes());
    }

    bool PayFees(Account& player, const Contest& contest) {
        const u32 ticket = contest.Rule("SignItemID"), tickets = contest.Rule("SignItemSum");
        const Price fees{contest.Rule("SignGlobel"), contest.Rule("SignMedal"), contest.Rule("SignCurrey")};
        if (ticket == 0)
            return m_Inventory.Spend(player, fees);
        // Tickets are counted before the fees are spent and taken only afterwards, so missing
        // tickets cost no money and refused fees cost no tickets.
        return m_Inventory.Count(player, ticket) >= tickets && m_Inventory.Spend(player, fees) &&
               m_Inventory.Take(player, ticket, tickets);
    }

    void SignUp(Account& player, const CL_Cmd_SignUpMonth& request) {
        Contest* contest = Find(m_Contests, request.MonthID);
        const auto round = contest ? contest->RoundTakingSignUps(Now()) : std::nullopt;
        // PayFees must stay last because it takes the payment: a closed round or a second sign-up
        // has to be refused before it runs.
        if (!round || contest->Find(player) || !PayFees(player, *contest))
            return Send(player, MakeCommand<LC_Cmd_SignUpMonthFiled>(request.MonthID));
        // Later sign-ups join the same field and keep its end. The bots are enrolled ahead of the
        // player, so they rank higher on equal scores.
        if (contest->Field.empty()) {
            contest->EndsAt = *round;
            EnrolRivals(*contest);
        }
        contest->Enrol(player);
        Send(player, MakeCommand<LC_Cmd_SignUpMonthSucess>(request.MonthID));
        m_Sandbox.SendToAll(FieldSizes());
    }

    // Contests may share bots, as each keeps its own record of them.
    void EnrolRivals(Contest& contest) {
        const std::vector<Account*> bots = Get<Bots>().All();
        for (Account* bot : bots | std::views::take(Rivals))
            contest.Enrol(*bot);
    }

    Table& TableFor(Contest& contest, const Room& room) {
        for (Table* table : m_Tables.All()) {
            if (table->State<MatchTable>().Of == &contest && table->HumanCount() < SeatCount)
                return *table;
        }
        Table& table = m_Tables.Open(room);
        // Set before anyone joins, as OnTableShown finds the contest through it.
        table.State<MatchTable>().Of = &contest;
        table.PlayWith(std::make_unique<MatchPurse>(contest));
        table.Password = std::numeric_limits<u32>::max();  // So that nobody is sent here who only asked for the room.
        return table;
    }

    void Enter(Account& player, const CL_Cmd_JoinMonth& request) {
        Contest* contest = Find(m_Contests, request.MonthID);
        const bool admitted = contest && contest->Find(player) && contest->RoundBeingPlayed(Now());
        const Room* room =
            admitted ? Find(m_Tables.Context().Rules.Rooms, static_cast<u8>(contest->Rule("TableTypeID"))) : nullptr;
        // TableFor runs only once a room is found, so a refused request opens no table.
        if (!room || !m_Tables.Join(player, TableFor(*contest, *room)))
            Send(player, LC_Cmd_JoinMonthFiled());
    }

    void OnTableShown(Table& table, Seat& viewer) override {
        Contest* contest = table.State<MatchTable>().Of;
        Entrant* arrival = contest ? contest->Find(viewer.Player) : nullptr;
        if (!arrival)
            return;
        // Being shown the table counts as playing, even without a shot. This must come before
        // SendStandings, which would otherwise leave the arrival out.
        arrival->HasPlayed = true;
        table.Broadcast(MakeCommand<LC_Cmd_JoinMonthSucess>(arrival->Record));
        for (const Seat* seat : table.Seats()) {
            if (const Entrant* other = contest->Find(seat->Player); other && other != arrival)
                Send(viewer.Player, MakeCommand<LC_Cmd_JoinMonthSucess>(other->Record));
        }
        SendStandings(*contest);
    }

    // The protocol has no refusal for this, so a bad request gets no answer.
    void BuyGold(Account& player, const CL_Cmd_ChangeUserAddMonthGlobelNum&) {
        Contest* contest = ContestAtTableOf(player);
        Entrant* entrant = contest ? contest->Find(player) : nullptr;
        if (!entrant)
            return;
        // The number of this purchase, counted from 1. After two purchases it is 3, and the lot is
        // the first row whose range from BeginSum to EndSum holds 3. Without such a row no gold is
        // sold and nothing is spent.
        const u32 number = entrant->Record.wUserAddGlobelNum + 1u;
        const pugi::xml_node lot = contest->Rules().child("Converts").find_child([number](pugi::xml_node row) {
            return number >= row.attribute("BeginSum").as_uint() && number <= row.attribute("EndSum").as_uint();
        });
        if (!lot || !m_Inventory.Spend(player, Price::Of(lot, "LostGlobel", "LostMedal", "LostCurrey")))
            return;
        ++entrant->Record.wUserAddGlobelNum;
        entrant->Record.dwMonthGlobel += lot.attribute("AddMonthGlobel").as_uint();
        // TableOf cannot give null here, since the contest was found through that same table.
        m_Tables.TableOf(player)->Broadcast(MakeCommand<LC_Cmd_ChangeUserAddMonthGlobelNum>(player.Id()));
    }

    void Restart(Account& player, const CL_Cmd_ResetMonthInfo& request) {
        Contest* contest = ContestAtTableOf(player);
        // The request must name the match at whose table the player sits; being signed up for it
        // is not enough.
        Entrant* entrant = contest && contest->Id() == request.MonthID ? contest->Find(player) : nullptr;
        // A restart costs the same fees and tickets as a sign-up.
        const bool accepted = entrant && PayFees(player, *contest);
        const auto reply = MakeCommand<LC_Cmd_ResetMonthInfo>(player.Id(), request.MonthID, accepted);
        // A refusal goes only to the player, while an accepted restart is told to the table.
        if (!accepted)
            return Send(player, reply);
        contest->Restart(*entrant);
        m_Tables.TableOf(player)->Broadcast(reply);
    }

    // Each bot draws once, up to `best`: the gain of one update in PlayOn, or of a whole round in
    // Published.
    void ScoreRivals(Contest& contest, i32 best) {
        for (Entrant& entrant : contest.Field) {
            if (entrant.Player->isBot)
                entrant.Record.dwMonthScore += static_cast<u32>(m_Sandbox.Dice().Range(0, best));
        }
    }

    void PlayOn(Contest& contest) {
        ScoreRivals(contest, RivalsBestCatch);
        SendStandings(contest);
    }

    void SendStandings(Contest& contest) {
        // This numbers the places afresh, so dwIndex below is also the position in this vector.
        const std::vector<Entrant*> standings = contest.Standings();
        LC_Cmd_MonthList leaders;
        leaders.MonthID = contest.Id();
        for (u32 place = 0; place < std::min(standings.size(), leaders.MonthInfo.size()); ++place) {
            const tagRoleInfo& role = standings[place]->Player->role;
            const u32 score = standings[place]->Record.dwMonthScore;
            leaders.MonthInfo[place] = {role.dwUserID, place, role.NickName, score, 0, role.dwFaceID};
        }
        for (const Entrant* entrant : standings) {
            // Entrants away from the match's tables are still ranked, but are sent nothing.
            if (ContestAtTableOf(*entrant->Player) != &contest)
                continue;
            const u32 place = entrant->Record.dwIndex;
            // The score to beat: at place 3 it is that of standings[2], and the leader, at place
            // 0, gets their own.
            const u32 scoreAbove = standings[place == 0 ? 0 : place - 1]->Record.dwMonthScore;
            Send(*entrant->Player, MakeCommand<LC_Cmd_UserChangeIndex>(entrant->Player->Id(), place, scoreAbove));
            Send(*entrant->Player, leaders);
        }
    }

    void Finish(Contest& contest) {
        // Comes first because it numbers the final places, which the loop reads; those of the last
        // update may be out of date.
        m_Published[contest.Id()] = StandingsDocument(contest);
        for (const Entrant& entrant : contest.Field) {
            Account& player = *entrant.Player;
            if (player.isBot)
                continue;
            // RewardForPlace counts from 1, so dwIndex 0 becomes place 1.
            const u32 place = entrant.HasPlayed ? entrant.Record.dwIndex + 1 : NoPlace;
            Send(player, MakeCommand<LC_Cmd_UserMonthEnd>(contest.Id(), place, entrant.Record.dwMonthScore, 0u));
            // Players leave while the field still holds them, so the table's purse can still find
            // their records.
            if (ContestAtTableOf(player) == &contest)
                m_Tables.Leave(player);
            m_Inventory.GrantReward(player, RewardForPlace(contest.Rules().child("Rewards"), place));
            if (entrant.HasPlayed)
                m_Sandbox.Get<Mail>().ThankForMatch(player, contest.Id());
        }
        // Ends the round: Step passes over the contest until someone signs up again. It must
        // follow the loop, which holds references into the field.
        contest.Field.clear();
        m_Sandbox.SendToAll(FieldSizes());
    }

    // Until a player has been in a round, the bots are taken to have played one among themselves.
    HttpReply Published(const HttpRequest& request) {
        for (const auto& [id, contest] : m_Contests) {
            // The slash and prefix are part of the comparison, so Month_13.xml is not taken for
            // match 3.
            if (!request.path.ends_with("/Month_" + std::to_string(id) + ".xml"))
                continue;
            if (!m_Published.contains(id)) {
                // A separate contest with the same rules, so the real field stays as it is.
                Contest earlier(contest.Rules());
                EnrolRivals(earlier);
                ScoreRivals(earlier, static_cast<i32>(earlier.Rule("InitMatchGlobel")));
                // Kept so that later requests show the same scores until Finish replaces them.
                m_Published[id] = StandingsDocument(earlier);
            }
            return HttpReply::Xml(m_Published[id]);
        }
        return HttpReply::NotFound();
    }

    Tables& m_Tables;
    Inventory& m_Inventory;
    // Filled in the constructor. MatchTable and MatchPurse point at these contests, and a map does
    // not move its elements.
    std::map<u8, Contest> m_Contests;
    std::map<u8, std::string> m_Published;
    i64 m_SinceUpdateMs = 0;
};

SANDBOX_FEATURE(Matches);

}  // namespace
}  // namespace sandbox
