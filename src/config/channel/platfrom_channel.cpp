/*
 * Decides whether a feature is switched on for this channel. LoadStateInfo turns the operator's
 * elements into entries of the shared States map, and Is_ON_OFF looks a feature up there and has
 * its entry judged against the server's time. Nothing is cached, so a scheduled feature changes
 * state as the clock moves.
 */
#include "config/channel/platfrom_channel.h"

#include <algorithm>

#include "base/containers.h"
#include "base/numbers.h"
#include "base/text.h"
#include "config/channel/named_values.h"
#include "config/config_element.h"
#include "config/server_time.h"

namespace {

using enum PlatfromSwitch_ON_OFF;

constexpr NamedValue<PlatfromSwitch_ON_OFF> Switches[] = {
    {None, "None"},
    {SmallSelect, "SmallSelect"},
    {BindPhone, "BindPhone"},
    {HallBindBtn, "HallBindBtn"},
    {HallOfficialWebsiteBtn, "HallOfficialWebsiteBtn"},
    {ModifyBtn, "ModifyBtn"},
    {InfoPhoneShow, "InfoPhoneShow"},
    {ShopEntity, "ShopEntity"},
    {ShopAddressBtn, "ShopAddressBtn"},
    {NiuNiu, "NiuNiu"},
    {SLWH, "SLWH"},
    {BCBM, "BCBM"},
    {SHZ, "SHZ"},
    {QQWX, "QQWX"},
    {DH, "DH"},
    {CJ, "CJ"},
    {FX, "FX"},
};

// Every attribute is read as text first, so a missing or unreadable hour becomes 0 instead of
// throwing.
PlatfromChannel::DescInfo ReadEntry(const ConfigElement& element) {
    const auto text = [&](const char* name) { return element.Attribute<std::string>(name); };
    PlatfromChannel::DescInfo entry;
    entry.State = ToLower(text("State")) == "true";
    entry.StartHour = Parse<u8>(text("StartHour")).value_or(0);
    entry.EndHour = Parse<u8>(text("EndHour")).value_or(0);
    // Days are joined by dashes: "1-3-5" means Monday, Wednesday and Friday. A piece that is no
    // number is left out.
    for (const std::string& piece : Split(text("WhileWeek"), '-')) {
        if (const auto day = Parse<u8>(piece))
            entry.WhileWeek.push_back(*day);
    }
    return entry;
}

}  // namespace

bool PlatfromChannel::DescInfo::IsOnAt(DateTime now) const {
    if (!State)
        return false;
    // Without a start hour and weekdays there is no schedule, and EndHour is then ignored.
    if (StartHour == 0 && WhileWeek.empty())
        return true;
    // The end hour is excluded: 9 to 18 is on from 9:00 until 17:59. A scheduled entry must list
    // its weekdays, as an empty list matches no day.
    return now.Hour() >= StartHour && now.Hour() < EndHour &&
           std::ranges::count(WhileWeek, static_cast<u8>(now.DayOfWeek())) > 0;
}

void PlatfromChannel::LoadStateInfo(const std::optional<ConfigElement>& switches) {
    // Without the element the earlier switches stay in force; an element with no children clears
    // them.
    if (!switches)
        return;
    States.clear();
    for (const ConfigElement& element : switches->Children("StateInfo")) {
        const auto feature = ValueIn(Switches, element.Attribute<std::string>("Type"));
        // When a feature is listed twice the first usable entry wins, since try_emplace does not
        // overwrite. An entry with an empty State is skipped, which leaves the feature on.
        if (feature && !element.Attribute<std::string>("State").empty())
            States.try_emplace(*feature, ReadEntry(element));
    }
}

bool PlatfromChannel::Is_ON_OFF(PlatfromSwitch_ON_OFF feature) {
    const DescInfo* entry = Find(States, feature);
    return !entry || entry->IsOnAt(ServerNow());
}
