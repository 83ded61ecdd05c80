// What tasks and achievements share: a goal opens once the one before it is claimed, and is claimed once.
// `Kind` names the commands and the configuration of one of the two.
#pragma once

#include <set>

#include "net/protocol/make_command.h"
#include "sandbox/features/badges.h"
#include "sandbox/features/goals/goals.h"
#include "sandbox/features/inventory.h"

namespace sandbox {

// Each goal has a saved counter and a claimed bit in the role. Count moves the counter, Claim pays
// and sets the bit, and that bit opens the goals that name this one as their Upper. Whether a goal
// is open or reached is not stored but derived on each call.
template <class Kind>
class GoalChains : public GoalList {
public:
    explicit GoalChains(Sandbox& sandbox) : GoalList(sandbox) {
        On(&GoalChains::SendAll);
        On(&GoalChains::SendOne);
        On(&GoalChains::Claim);
    }

    // The set is held in memory only. After the next log-on, the client gets no progress messages
    // until it asks for the list again.
    void OnLogoff(Account& account) override { m_Watching.erase(account.Id()); }

    void Count(Account& account, const Act& act) override {
        for (const pugi::xml_node row : Rows()) {
            // The order matters, because Advance changes the counter. A closed goal gathers
            // nothing in advance, and a reached one stops counting, so its Reached message is not
            // repeated by later acts.
            if (!IsOpen(account, row) || IsReached(account, row) ||
                !act.Advance(row.child("Event"), Progress(account, row)))
                continue;
            if (IsReached(account, row)) {
                Tell(account, MakeCommand<typename Kind::Reached>(IdOf(row)));
                ShowBadges(account);
            } else if (!act.IsCountedByClient()) {
                Tell(account, MakeCommand<typename Kind::OneReply>(InfoOf(account, row)));
            }
        }
    }

protected:
    // Called by Claim once the following goals are restarted, but before the last count of totals
    // and the badges, so what it counts still shows in them.
    virtual void OnClaimed(Account&, pugi::xml_node /*row*/) {}

    static u8 IdOf(pugi::xml_node row) { return Saturate<u8>(row.attribute("ID").as_uint()); }
    auto Rows() const { return Section().children(Kind::Row); }

    // Opens the goal again from nothing.
    void Restart(Account& account, pugi::xml_node row) {
        // The counter is cleared first, so an old value cannot make the reopened goal look
        // reached. A goal still held back by its level or its Upper is reset without a message.
        Progress(account, row) = 0;
        if (IsClaimed(account, IdOf(row)))
            SetClaimed(account, IdOf(row), false);
        if (IsOpen(account, row))
            Tell(account, MakeCommand<typename Kind::Joined>(IdOf(row)));
    }

    // Only for a client that holds the list.
    void Tell(const Account& account, const NetCmdBase& command) const {
        if (m_Watching.contains(account.Id()))
            Send(account, command);
    }

    void ShowBadges(Account& account) {
        // Several rows can share a badge, so the results are joined before anything is set.
        // Setting badges row by row would let a later, unfinished goal put out what an earlier one
        // lit.
        std::map<Badge, bool> lit;
        for (const pugi::xml_node row : Rows())
            lit[Kind::BadgeOf(row)] |= IsOpen(account, row) && IsReached(account, row);
        for (const auto& [badge, on] : lit)
            Get<Badges>().Set(account, badge, on);
    }

private:
    struct Counters {
        static constexpr const char* Key = Kind::Section;
        std::map<u8, i32> byId;
        SAVED_FIELDS(byId)
    };

    pugi::xml_node Section() const { return m_Sandbox.Docs().Game().child(Kind::Section); }
    // A goal without a counter gets one at 0.
    static i32& Progress(Account& account, pugi::xml_node row) { return account.State<Counters>().byId[IdOf(row)]; }
    static i32 GoalOf(pugi::xml_node row) { return row.child("Event").attribute("FinishParam").as_int(); }
    static bool IsReached(Account& account, pugi::xml_node row) { return Progress(account, row) >= GoalOf(row); }
    static u8 UpperOf(pugi::xml_node row) { return Saturate<u8>(row.attribute(Kind::Upper).as_uint()); }
    static bool IsClaimed(const Account& account, u8 id) {
        return int256Function::GetBitStates(account.role.*Kind::Claimed, id);
    }

    static bool IsOpen(const Account& account, pugi::xml_node row) {
        // Upper 0 means that no goal comes before. With Upper 4, the goal is open only while goal
        // 4 is claimed, so it closes again if goal 4 is restarted. An empty row is never open.
        return row && !IsClaimed(account, IdOf(row)) && (UpperOf(row) == 0 || IsClaimed(account, UpperOf(row))) &&
               account.role.wLevel >= row.attribute("JoinLevel").as_uint();
    }

    static typename Kind::Info InfoOf(Account& account, pugi::xml_node row) {
        // Progress is capped for display: a counter of 37 for a goal of 30 is sent as 30.
        return {IdOf(row), std::min(Progress(account, row), GoalOf(row))};
    }

    void SetClaimed(Account& account, u8 id, bool claimed) {
        int256Function::SetBitStates(account.role.*Kind::Claimed, id, claimed);
        // Sent even to a client that has not asked for the list, unlike what goes through Tell.
        Send(account, MakeCommand<typename Kind::ClaimedChange>(id, claimed));
    }

    void SendAll(Account& account, const typename Kind::ListRequest&) {
        Get<Goals>().CountTotals(account);
        Tail<typename Kind::Info> open;
        for (const pugi::xml_node row : Rows()) {
            if (IsOpen(account, row))
                open.push_back(InfoOf(account, row));
        }
        m_Sandbox.SendList<typename Kind::ListReply>(account, open);
        // Added after the list is sent, so on the first request the changes made by CountTotals
        // arrive within the list and not as messages ahead of it.
        m_Watching.insert(account.Id());
    }

    void SendOne(Account& account, const typename Kind::OneRequest& request) {
        if (const pugi::xml_node row = Documents::Row(Section(), "ID", request.*Kind::AskedId); IsOpen(account, row))
            Send(account, MakeCommand<typename Kind::OneReply>(InfoOf(account, row)));
    }

    // The reply cannot say no, so a claim that comes too early is answered with the true progress.
    void Claim(Account& account, const typename Kind::ClaimRequest& request) {
        const u8 id = request.*Kind::ClaimedId;
        const pugi::xml_node row = Documents::Row(Section(), "ID", id);
        if (!IsOpen(account, row))
            return;
        // Totals are refreshed before the test, so a player who has just reached the level or the
        // gold is not turned away.
        Get<Goals>().CountTotals(account);
        if (!IsReached(account, row))
            return Send(account, MakeCommand<typename Kind::OneReply>(InfoOf(account, row)));

        Get<Inventory>().GrantReward(account, row.attribute("RewardID").as_uint());
        // Must come before the loop below: the following goals open only once this bit is set, and
        // Restart announces only open goals.
        SetClaimed(account, id, true);
        Send(account, MakeCommand<typename Kind::ClaimReply>(id));
        for (const pugi::xml_node next : Rows()) {
            // More than one goal may follow. A follower claimed in an earlier round loses its
            // claimed bit here, so the chain can be walked again.
            if (UpperOf(next) == id)
                Restart(account, next);
        }
        OnClaimed(account, row);
        // Goals that have just opened start from 0. If one asks for level 10 and the player is at
        // 12, this second count completes it at once.
        Get<Goals>().CountTotals(account);
        ShowBadges(account);
    }

    std::set<u32> m_Watching;  // The players who have asked for the list.
};

}  // namespace sandbox
