// The big match, played at the tables of its own room group: an entry is a number of shots, and what they catch, in
// bets, is the entry's score. Free entries come back each day; others cost diamonds.
#pragma once

#include "sandbox/feature.h"
#include "sandbox/table/tables.h"

namespace sandbox {

// The entry under way, kept with the account so that a player who leaves early can come back to it.
struct BigMatchEntry {
    static constexpr const char* Key = "bigMatch";
    i32 score = 0;      // In bets, before the bonuses.
    i32 dayBefore = 0;  // Today's points when it began.
    bool paid = false;  // With diamonds, which earns the challenge bonus.
    SAVED_FIELDS(score, dayBefore, paid)
};

class BigMatch final : public Feature, TableObserver {
public:
    // The bonuses of the result, in percent.
    static constexpr u8 PaidEntryBonus = 10;
    static constexpr u8 BonusPerVipLevel = 2;
    // The last shots may still catch something.
    static constexpr f32 ResultAfterSeconds = 3;

    explicit BigMatch(Sandbox& sandbox);

    void OnAccountCreated(Account& account) override;
    void OnNewDay(Account& account) override;

    // The shots of an entry; from the documents, lowered by tests.
    i32 BulletCount = 0;

private:
    std::optional<JoinRefusal> OnEntering(const Account& player, const Room& room) override;
    void OnSatDown(Table& table, Seat& seat) override;
    void OnShooting(Table& table, Seat& seat, const NetCmdBullet& request, Shot& shot) override;
    void OnShot(Table& table, Seat& seat, const Shot& shot, i64 cost) override;
    void OnCaught(Table& table, Seat& seat, const Catch& fish) override;
    void OnTableStep(Table& table) override;
    void OnLeaving(Table& table, Seat& seat) override;

    static bool IsPlayedAt(const Table& table) { return table.Kind().Group == RoomGroup::BigMatch; }
    i32 BulletsLeft(const Account& player) const { return BulletCount - player.role.BigMatchBulletCount; }
    void SetToday(Table& table, Seat& seat, i32 points);
    // Adds the bonuses, books the points and, for a player still at the table, sends the result.
    void Finish(Table* table, Seat& seat);

    u32 m_JoinDiamonds = 0;
    i16 m_FreeTimes = 0;
};

}  // namespace sandbox
