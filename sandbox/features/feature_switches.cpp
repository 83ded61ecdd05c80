// The operator's switches for cannons and for the table's features. The sandbox has everything on.
#include "sandbox/feature.h"
#include "sandbox/sandbox.h"

namespace sandbox {
namespace {

// "[a,b,c]", with as many entries as asked for.
std::string ListOf(size_t count, const std::function<std::string(size_t)>& entry) {
    std::string list = "[";
    for (size_t i = 0; i < count; ++i)
        list += (i == 0 ? "" : ",") + entry(i);
    return list + "]";
}

class FeatureSwitches final : public Feature {
public:
    explicit FeatureSwitches(Sandbox& sandbox) : Feature(sandbox) { OnWeb("V1_E_007C", &FeatureSwitches::Answer); }

private:
    static constexpr size_t Cannons = 15;
    static constexpr size_t FirstVipCannon = 9;  // Of VIP 1; each later cannon is of the next level.
    static constexpr size_t Features = 5;

    // Players who logged on without the web service have no login key, and are answered too.
    WebReply Answer(const Json& /*parameters*/) {
        const auto on = [](size_t) { return "1"; };
        const auto tip = [](size_t) { return "Top up any amount to switch this on."; };
        const auto vipLevel = [](size_t type) {
            return std::to_string(type < FirstVipCannon ? 0 : type - FirstVipCannon + 1);
        };
        return Json::Object({{"cannons", ListOf(Cannons, on)},
                             {"cannonstitle", ListOf(Cannons, tip)},
                             {"cannonvips", ListOf(Cannons, vipLevel)},
                             {"items", ListOf(Features, on)},
                             {"itemstitle", ListOf(Features, tip)}});
    }
};

SANDBOX_FEATURE(FeatureSwitches);

}  // namespace
}  // namespace sandbox
