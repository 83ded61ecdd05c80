/*
 * Turns the two XML documents into the lookup tables that play relies on, and answers from them
 * what a player's VIP level and unlocked rates allow. Cannons, bets and fish go into vectors where
 * the id is the index; rooms and VIP bonuses go into maps. Reading is lenient: a number that
 * cannot be parsed becomes zero instead of an error. Cannons are read before the VIP entries,
 * because those write their level into them.
 */
#include "sandbox/table/table_rules.h"

#include <pugixml.hpp>

#include "base/containers.h"
#include "base/numbers.h"
#include "net/protocol/commands/role_info.h"

namespace sandbox {
namespace {

template <class T>
T Number(const pugi::xml_node& node, const char* attribute) {
    return Parse<T>(node.attribute(attribute).value()).value_or(T{});
}

// The children of `list`, each at the index that its id names.
template <class Read>
auto ById(const pugi::xml_node& list, Read read) {
    // Ids may come in any order and leave gaps: 2 and then 0 give three records, with a default
    // one at index 1. If an id occurs twice, the later record wins.
    std::vector<decltype(read(list))> records;
    for (const pugi::xml_node child : list.children()) {
        // Held as size_t so that `id + 1` cannot wrap: id 255 needs 256 records.
        const size_t id = Number<u8>(child, "id");
        records.resize(std::max(records.size(), id + 1));
        records[id] = read(child);
    }
    return records;
}

// VipLevel is not set here; the TableRules constructor fills it in from the VIP list.
Cannon ReadCannon(const pugi::xml_node& node) {
    return {.Interval = Number<f32>(node, "launcherinterval"),
            .BulletSpeed = Number<f32>(node, "bulletspeed"),
            .Consume = Number<u8>(node, "consume"),
            .ItemId = Number<u32>(node, "itemid"),
            .SlowDown = {Number<f32>(node, "speed"), Number<f32>(node, "time1"), Number<f32>(node, "time2"),
                         Number<f32>(node, "time3")}};
}

Species ReadSpecies(const pugi::xml_node& node) {
    // The boss number is cast as it stands, so the order of BossKind has to match the document: 0
    // is None and 6 is Vip.
    Species species{.Type = Number<u8>(node, "id"),
                    .Name = node.attribute("name").value(),
                    .Value = Number<u16>(node, "value"),
                    .MaxCount = Number<u8>(node, "maxcount"),
                    .Boss = static_cast<BossKind>(Number<u8>(node, "isfishboss"))};
    for (const pugi::xml_node value : node.children("ratevalue"))
        species.RandomValues.push_back(Number<u16>(value, "value"));
    return species;
}

Room ReadRoom(const pugi::xml_node& node) {
    // Does not use Number, whose zero for an absent attribute would be a real limit: a Max of 0
    // turns away everybody who owns anything, while -1 leaves the end open.
    const auto bounds = [&](const char* min, const char* max) {
        return Bounds{node.attribute(min).as_llong(-1), node.attribute(max).as_llong(-1)};
    };
    return {.Id = Number<u8>(node, "ID"),
            .Group = static_cast<RoomGroup>(Number<u16>(node, "Group")),
            .MinRate = Number<u8>(node, "MinRate"),
            .MaxRate = Number<u8>(node, "MaxRate"),
            .MinVipLevel = Number<u8>(node, "MinVipLevel"),
            .Gold = bounds("MinGlobelSum", "MaxGlobelSum"),
            .Diamonds = bounds("MinCurrey", "MaxCurrey"),
            .Level = bounds("MinLevel", "MaxLevel"),
            .BossName = node.attribute("IslandBossDesc").value(),
            .AllowsPassword = Number<u8>(node, "SetPassword") != 0,
            .PrivatePrice = Number<u32>(node, "ConsumeDiamonds")};
}

}  // namespace

TableRules::TableRules(const pugi::xml_node& settings, const pugi::xml_node& gameConfig)
    : Cannons(ById(settings.child("Cannon"), ReadCannon)),
      Bets(ById(settings.child("Rate"), [](const pugi::xml_node& rate) { return Number<u16>(rate, "value"); })),
      Fish(ById(settings.child("Fish"), ReadSpecies)) {
    // Tables keep references to these rooms and are matched to them by address, so the map must
    // not be refilled while a table is open.
    for (const pugi::xml_node table : gameConfig.child("FishTables").children())
        Rooms[Number<u8>(table, "ID")] = ReadRoom(table);

    const pugi::xml_node vips = gameConfig.child("FishVips");
    ExtraRebounds[0] = Number<u8>(vips, "DefaultLauncherReBoundNum");
    for (const pugi::xml_node vip : vips.children()) {
        const auto level = Number<u8>(vip, "VipLevel");
        // Added, not assigned, so several entries for one level count together, and one for level
        // 0 raises the default.
        ExtraRebounds[level] += Number<u8>(vip, "LauncherReBoundNum");
        // An absent attribute reads as -1, which matches no cannon; zero would give the level to
        // cannon 0.
        if (Cannon* cannon = At(Cannons, vip.attribute("AddLauncherID").as_int(-1)))
            cannon->VipLevel = level;
    }
}

// Bonuses pile up over the levels: with 1 at level 0, 1 at level 1 and 2 at level 3, a player of
// level 2 gets 2 and one of level 3 gets 4. The sum is an int, cut to what a u8 holds at the end.
u8 TableRules::ReboundsFor(u8 vipLevel) const {
    int rebounds = 0;
    for (const auto& [level, extra] : ExtraRebounds)
        rebounds += level <= vipLevel ? extra : 0;
    return Saturate<u8>(rebounds);
}

// Climbs until the first locked rate, so with 1, 2 and 4 unlocked the answer is 2. Rate 0 is taken
// as unlocked without a look, and is also the answer when there are no bets.
u8 TableRules::HighestRateOf(const tagRoleInfo& role) const {
    u8 rate = 0;
    while (rate + 1u < Bets.size() && int256Function::GetBitStates(role.RateValue, static_cast<u8>(rate + 1)))
        ++rate;
    return rate;
}

// Looks at the bit of this one rate, so a rate above a locked one may pass. The check against
// Bets.size() keeps Table::BetOf from throwing later.
bool TableRules::MayBet(const tagRoleInfo& role, const Room& room, u8 rateIndex) const {
    return rateIndex >= room.MinRate && rateIndex <= room.MaxRate && rateIndex < Bets.size() &&
           int256Function::GetBitStates(role.RateValue, rateIndex);
}

}  // namespace sandbox
