/*
 * Measures the delay to the server and shows it with the kind of network, the battery level and
 * the frame rate. A timer drives PingTime, which shows a finished probe, starts the next one and
 * refreshes the battery; the frame rate is counted separately in OnUpdate. The probe is shared by
 * all indicators, so at most one runs at a time. A probe begun on one tick is shown on a later
 * one.
 */
#include "scene_hud/ping_ui.h"

#include "base/format.h"
#include "config/server_setting.h"
#include "core/scene_main.h"
#include "engine/net/network.h"
#include "engine/scene/bindings.h"
#include "logon/server_connector.h"
#include "platform/game_appliction.h"
#include "ui/controls/slider.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_SCRIPT(PingUI);

namespace {

constexpr f32 PingPeriod = 3;
constexpr Color Green{0.35f, 0.95f, 0.4f, 1};
constexpr Color Yellow{1, 0.85f, 0.2f, 1};
constexpr Color Red{1, 0.3f, 0.25f, 1};

struct Quality {
    u32 UpToMs;
    Color Tint;
    size_t WifiBars;
    size_t MobileBars;
};
// Steps must rise by UpToMs, as the first that fits is taken and its limit is included: 120 ms is
// green, 121 yellow, 301 red. The UINT32_MAX step catches the rest, so the search always finds
// one.
constexpr Quality Qualities[] = {{120, Green, 3, 4}, {300, Yellow, 3, 3}, {2000, Red, 1, 2}, {UINT32_MAX, Red, 1, 1}};

// The one measurement in flight, whichever indicator started it.
std::unique_ptr<RoundTripProbe> PingInstance;

void ShowBars(const std::vector<Ref<Sprite>>& bars, size_t lit, Color tint) {
    for (size_t i = 0; i < bars.size(); ++i) {
        // Every bar is switched on or off each time, so bars lit by a better reading go out when
        // the quality drops.
        bars[i]->GetNode().SetActive(i < lit);
        if (i < lit)
            bars[i]->SetColor(tint);
    }
}

}  // namespace

std::string PingUI::PingIP() {
    // The gate's own address is preferred; the configured one serves while no gate is known. If
    // both are empty, PingTime starts no probe.
    const std::string gate = ServerAddress::Gate().IP;
    return gate.empty() ? ServerSetting::PingIP() : gate;
}

void PingUI::Bind(Bindings& bindings) {
    BIND_FIELD(m_StateWIFI);
    BIND_FIELD(m_State3G4G);
    BIND_FIELD(m_UIWIFI);
    BIND_FIELD(m_UI3G4G);
    BIND_FIELD(m_Label);
    BIND_FIELD(m_TimeLabel);
    // This and the two fields after it are checked for null before use and may be left unset; the
    // slider and its sprite are used only if both are there.
    BIND_FIELD(barrityValue);
    BIND_FIELD(progress);
    BIND_FIELD(fpsLabel);
}

void PingUI::OnFirstFrame() {
    // Both groups stay hidden until the first reading shows which network is in use.
    m_StateWIFI->SetActive(false);
    m_State3G4G->SetActive(false);
    Every(PingPeriod, [this] { PingTime(); });
}

void PingUI::PingTime() {
    if (PingInstance && PingInstance->IsDone()) {
        // A host that does not answer is as bad as it gets.
        UpdateLogicUI(PingInstance->GetResult().value_or(RoundTripProbe::TimeoutMs));
        // Released before the start below, so the next probe can begin on the same tick. One still
        // running is left alone.
        PingInstance.reset();
    }
    if (const std::string address = PingIP(); !PingInstance && !address.empty())
        PingInstance = std::make_unique<RoundTripProbe>(address);
    UpdataBatteryValue();
}

void PingUI::UpdateLogicUI(u32 ms) {
    const Quality& quality = *std::ranges::find_if(Qualities, [ms](const Quality& step) { return ms <= step.UpToMs; });
    const Reachability network = Network::GetReachability();
    m_StateWIFI->SetActive(network == Reachability::LocalNetwork);
    // The mobile group also serves when there is no network: its bars then turn red, but how many
    // are lit doesn't change.
    m_State3G4G->SetActive(network != Reachability::LocalNetwork);
    m_TimeLabel->SetText(Format("{0}ms", ms));

    if (network == Reachability::LocalNetwork) {
        m_Label->SetText("WIFI");
        ShowBars(m_UIWIFI, quality.WifiBars, quality.Tint);
    } else if (network == Reachability::CarrierData) {
        m_Label->SetText("Net");
        ShowBars(m_UI3G4G, quality.MobileBars, quality.Tint);
    } else {
        m_Label->SetText("No");
        for (const Ref<Sprite>& bar : m_UI3G4G)
            bar->SetColor(Red);
    }
}

void PingUI::UpdataBatteryValue() {
    if (!barrityValue || !progress)
        return;
    // The battery is read on Android alone; other platforms get level 0 and so an empty, red
    // gauge.
    const f32 level =
        SceneMain::Platform() == RuntimePlatform::Android ? GameAppliction::GetInstance().getBatteryValue() : 0;
    barrityValue->SetValue(level);
    // Exactly 0.7 and exactly 0.2 both count as yellow.
    progress->SetColor(level > 0.7f ? Green : level < 0.2f ? Red : Yellow);
}

void PingUI::OnUpdate(f32 delta) {
    if (!fpsLabel)
        return;
    ++count;
    deltaTime += delta;
    // The average covers at least a full second, so the divisor is never zero. Rounded up, 59
    // frames in 1.01 seconds, about 58.4, show as 59.
    if (deltaTime < 1)
        return;
    fpsLabel->SetText(Format("{0}", static_cast<i32>(std::ceil(static_cast<f32>(count) / deltaTime))));
    count = 0;
    deltaTime = 0;
}
