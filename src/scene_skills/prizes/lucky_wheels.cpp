#include "scene_skills/prizes/lucky_wheels.h"

#include <algorithm>

#include "base/random.h"

namespace {

// So many different entries at random. A list that is too short keeps its order and is repeated.
template <class T>
std::vector<T> Draw(std::vector<T> pool, std::size_t count) {
    if (pool.size() > count)
        Random::Shared().Shuffle(pool);
    std::vector<T> drawn;
    for (std::size_t i = 0; i < count; ++i)
        drawn.push_back(pool.empty() ? T{} : pool[i % pool.size()]);
    return drawn;
}

// An even amount of ten or more is shown as half of it, doubled.
tagFallDownIcon Split(const tagItemOnce& prize) {
    const bool doubled = prize.ItemID != LuckyWheels::CrystalItem && prize.ItemSum >= 10 && prize.ItemSum % 2 == 0;
    return {.itemID = prize.ItemID, .rate = doubled ? 2u : 0u, .number = doubled ? prize.ItemSum / 2 : prize.ItemSum};
}

}  // namespace

LuckyWheels::LuckyWheels(const tagFallDown& config, std::optional<tagItemOnce> prize)
    : Icons(Draw(config.icon, IconCount - 1)),
      IconStop(Random::Shared().Index(IconCount)),
      AmountStop(Random::Shared().Index(AmountCount)) {
    std::vector<u32> eligible = config.number;
    if (std::ranges::none_of(Icons, [](const tagFallDownIcon& icon) { return icon.itemID == CrystalItem; }))
        std::erase_if(eligible, [](u32 amount) { return amount >= Million; });
    Amounts = Draw(std::move(eligible), AmountCount - 1);

    const tagFallDownIcon won = prize ? Split(*prize) : tagFallDownIcon{};
    Icons.insert(Icons.begin() + static_cast<std::ptrdiff_t>(IconStop), won);
    Amounts.insert(Amounts.begin() + static_cast<std::ptrdiff_t>(AmountStop), won.number);
}
