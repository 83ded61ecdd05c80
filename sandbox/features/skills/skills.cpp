#include "sandbox/features/skills/skills.h"

#include "base/const_value.h"
#include "base/containers.h"
#include "base/numbers.h"
#include "base/text.h"
#include "sandbox/features/goals/goals.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/skills/tides.h"

namespace sandbox {
namespace {

constexpr u8 SlowFrenzy = 2;
constexpr u8 FastFrenzy = 4;
constexpr u8 RicochetRebounds = 5;
// A client's cool-down may end a little before ours.
constexpr f32 Leeway = 0.25f;

struct Running {
    std::array<f32, ToUnderlying(Skill::Count)> SecondsLeft{};
    u8 FrenzySpeed = SlowFrenzy;

    bool Has(Skill skill, f32 leeway = 0) const { return SecondsLeft.at(ToUnderlying(skill)) > leeway; }
};

std::vector<u8> Numbers(std::string_view text, char separator) {
    std::vector<u8> numbers;
    for (const auto& word : Split(text, separator))
        if (const auto number = Parse<u8>(word))
            numbers.push_back(*number);
    return numbers;
}

template <class Command>
void Announce(Table& table, const Seat& seat, NetCmdType type, Command command = {}) {
    command.SetCmdType(type);
    command.Seat = seat.Number();
    table.Broadcast(command);
}

void AnnounceSpeed(Table& table, Seat& seat, NetCmdType type, u8 speed) {
    NetCmdLCSkillSwitchAccelerate command;
    command.State = seat.State<Running>().FrenzySpeed = speed;
    Announce(table, seat, type, command);
}

}  // namespace

Skills::Skills(Sandbox& sandbox) : Feature(sandbox) {
    On(&Skills::Use);
    On(&Skills::SwitchSpeed);
    Get<Tables>().Observe(*this);
}

SkillRules Skills::RulesOf(Skill skill) const {
    const pugi::xml_node row = m_Sandbox.Docs().Settings().child("Skill").find_child_by_attribute(
        "id", std::to_string(ToUnderlying(skill)).c_str());
    const auto number = [&row](const char* name) { return row.attribute(name).as_float(); };
    const std::vector<u8> consumed = Numbers(row.attribute("goodsconsume").value(), ' ');
    return {.Seconds = number("cditme"),
            .Multiple = row.attribute("multiple").as_uint(),
            .ItemId = row.attribute("goodsid").as_uint(),
            .ItemCount = consumed.empty() ? 0u : consumed.back(),
            .VipLevel = row.attribute("uselevel").as_uint(),
            .Blocks = Numbers(row.attribute("SkillNoUse").value(), ','),
            .SlowDown = {number("speed"), number("time1"), number("time2"), number("time3")}};
}

void Skills::Use(Account& player, const NetCmdUseSkill& request) {
    Table* table = Get<Tables>().TableOf(player);
    if (!table)
        return;
    Seat& seat = *table->SeatOf(player);
    const Skill skill{request.SkillID};
    const SkillRules rules = RulesOf(skill);
    std::optional<SkillRefusal> refusal = Check(*table, seat, skill);
    if (!refusal && !Get<Inventory>().Take(player, rules.ItemId, rules.ItemCount))
        refusal = SkillRefusal::TooFewItems;
    if (refusal) {
        NetCmdSkillFailed failure;
        failure.FailedType = ToUnderlying(*refusal);
        failure.bySkillType = request.SkillID;
        return Send(player, failure);
    }
    Cast(*table, seat, skill);
    Get<Goals>().Count(player, Deed::UseSkill, 1, request.SkillID);
}

std::optional<SkillRefusal> Skills::Check(Table& table, Seat& seat, Skill skill) {
    if (skill >= Skill::Count)
        return SkillRefusal::Invalid;
    if (seat.Player.role.VipLevel < RulesOf(skill).VipLevel)
        return SkillRefusal::VipTooLow;
    if (Tides::IsClearing(table))
        return SkillRefusal::Clearing;
    for (u8 id = 0; Skill{id} < Skill::Count; ++id) {
        const Skill other{id};
        if (seat.State<Running>().Has(other, Leeway) &&
            (other == skill || Has(RulesOf(other).Blocks, ToUnderlying(skill))))
            return SkillRefusal::CoolingDown;
    }
    const auto isCalledBoss = [](const LiveFish& fish) { return fish.Kind().Boss == BossKind::Called; };
    if (skill == Skill::BossHorn && std::ranges::any_of(table.Fish().All(), isCalledBoss))
        return SkillRefusal::BossIsHere;
    return std::nullopt;
}

void Skills::Cast(Table& table, Seat& seat, Skill skill) {
    const SkillRules rules = RulesOf(skill);
    seat.State<Running>().SecondsLeft.at(ToUnderlying(skill)) = rules.Seconds;
    SeaSkills sea(table, seat, rules);
    switch (skill) {
        case Skill::Lightning:
            return sea.Lightning();
        case Skill::Blizzard:
            return sea.Blizzard();
        case Skill::Tornado:
            return sea.Tornado();
        case Skill::Meteor:
            return sea.Meteor();
        case Skill::DeepFreeze:
            return sea.DeepFreeze();
        case Skill::MagicLamp:
            return sea.MagicLamp();
        case Skill::BossHorn:
            return sea.BossHorn();
        case Skill::BronzeTorpedo:
            return sea.Torpedo<NetCmdSkillBronzeBullet>();
        case Skill::SilverTorpedo:
            return sea.Torpedo<NetCmdSkillSilverBullet>();
        case Skill::GoldTorpedo:
            return sea.Torpedo<NetCmdSkillGoldBullet>();
        case Skill::PlatinumTorpedo:
            return sea.Torpedo<NetCmdSkillWhiteBullet>();
        case Skill::LockOn:
            return Announce<NetCmdSkillLock>(table, seat, CMD_SKILL_LOCK_RESPONSE);
        case Skill::Frenzy:
            return AnnounceSpeed(table, seat, CMD_SKILL_ACCELERATE_RESPONSE, SlowFrenzy);
        case Skill::TripleShot:
            return Announce<NetCmdSkillAccelerate>(table, seat, CMD_SKILL_SHOT_RESPONSE);
        case Skill::ChainShot:
            return Announce<NetCmdSkillAccelerate>(table, seat, CMD_SKILL_CHAIN_RESPONSE);
        case Skill::Ricochet:
            return Announce<NetCmdSkillAccelerate>(table, seat, CMD_SKILL_REBOUND_RESPONSE);
        case Skill::Count:
            return;
    }
}

void Skills::SwitchSpeed(Account& player, const NetCmdCLSkillSwitchAccelerate& request) {
    Table* table = Get<Tables>().TableOf(player);
    if (table && (request.State == SlowFrenzy || request.State == FastFrenzy))
        AnnounceSpeed(*table, *table->SeatOf(player), CMD_LC_SKILL_SWITCHSTATE_RESPONSE, request.State);
}

void Skills::OnTableStep(Table& table) {
    for (Seat* seat : table.Seats())
        for (f32& left : seat->State<Running>().SecondsLeft)
            left = std::max(0.0f, left - StepSeconds);
}

void Skills::OnShooting(Table& /*table*/, Seat& seat, const NetCmdBullet& request, Shot& shot) {
    const Running& running = seat.State<Running>();
    for (const Skill skill : {Skill::Frenzy, Skill::TripleShot, Skill::ChainShot, Skill::Ricochet}) {
        if (!running.Has(skill))
            continue;
        shot.SkillType = ToUnderlying(skill);
        shot.Multiple = static_cast<u8>(
            shot.Multiple * (skill == Skill::Frenzy ? running.FrenzySpeed : ConstValue::BULLET_SKILL_CONSUME));
        if (skill == Skill::TripleShot)
            shot.Angles = {request.Degree, request.Angle2, request.Angle3};
        else if (skill == Skill::Ricochet)
            shot.Rebounds = std::max(shot.Rebounds, RicochetRebounds);
        return;
    }
}

SANDBOX_FEATURE(Skills);

}  // namespace sandbox
