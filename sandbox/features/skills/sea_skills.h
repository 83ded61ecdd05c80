// One use of a skill that acts on the fish: it chooses them, pays for them and tells the table.
#pragma once

#include "sandbox/table/table.h"

namespace sandbox {

// By their number on the wire.
enum class Skill : u8 {
    Lightning,
    Blizzard,
    Tornado,
    Meteor,
    LockOn,
    Frenzy,
    MagicLamp,
    DeepFreeze,
    BronzeTorpedo,
    SilverTorpedo,
    GoldTorpedo,
    TripleShot,
    ChainShot,
    Ricochet,
    BossHorn,
    PlatinumTorpedo,
    Count
};

// A skill's row in the settings.
struct SkillRules {
    f32 Seconds = 0;
    u32 Multiple = 0;  // A fish pays this many times its value.
    u32 ItemId = 0;
    u32 ItemCount = 0;
    u32 VipLevel = 0;
    std::vector<u8> Blocks;
    ReductionData SlowDown;
};

class SeaSkills {
public:
    SeaSkills(Table& table, Seat& seat, const SkillRules& rules) : m_Table(table), m_Seat(seat), m_Rules(rules) {}

    void Lightning();
    void Blizzard();
    void Tornado();
    void Meteor();
    void DeepFreeze();
    void MagicLamp();
    void BossHorn();

    // Its gold travels as one sum.
    template <class Command>
    void Torpedo() {
        Kill(ChooseFish(), &Command::FishID, Command(), [](NetFishDeadTime& entry) { entry.Gold = 0; });
    }

private:
    using Entries = Tail<NetFishDeadTime>;

    Catch ChooseFish() const;
    NetFishDeadTime EntryOf(const CaughtFish& fish) const;
    template <class Command>
    void Summon(Command command, bool boss);

    // `command` may list survivors already.
    template <class Command, class Record>
    void Kill(Catch fish, Entries Record::*list, Command command, void (*amend)(NetFishDeadTime&) = nullptr) {
        m_Table.Kill(m_Seat, std::move(fish), [&](const Catch& caught) {
            command.Seat = m_Seat.Number();
            for (const CaughtFish& one : caught) {
                NetFishDeadTime& entry = (command.*list).emplace_back(EntryOf(one));
                command.GoldNum += entry.Gold;
                if (amend)
                    amend(entry);
            }
            m_Table.Broadcast(command);
        });
    }

    Table& m_Table;
    Seat& m_Seat;
    const SkillRules& m_Rules;
};

}  // namespace sandbox
