/*
 * Shows a loading bar that either fills by its own clock or stands where the caller puts it. Begin
 * sets up a run and shows the view; OnUpdate then moves the bar, changes the tips, counts the
 * time-out and steps through the stages. CloseLoading hides a full bar at once, and otherwise
 * leaves a request that the last stage of a self-running bar carries out.
 */
#include "core/overlay/global_loading.h"

#include "base/countdown.h"
#include "base/log.h"
#include "base/random.h"
#include "core/resources/resources_manager.h"
#include "core/scene_main.h"
#include "ui/controls/slider.h"
#include "ui/widgets/label.h"

namespace {

constexpr f32 ProcessSpeed = 0.05f;  // Of the bar, each second.
constexpr f32 TipSeconds = 3.5f;
constexpr f32 StageSeconds = 0.5f;
constexpr f32 FullSeconds = 0.25f;

}  // namespace

REGISTER_SCRIPT(GlobalLoading);

std::span<const WidgetField<GlobalLoading>> GlobalLoading::DeclaredWidgets() {
    static constexpr WidgetField<GlobalLoading> widgets[]{
        WidgetAt<&GlobalLoading::m_Progress>("Progress"),
        WidgetAt<&GlobalLoading::m_Tip>("tipsValue"),
    };
    return widgets;
}

void GlobalLoading::ShowLoading(std::string_view text, f32 progress, f32 timeout) {
    if (Instance)
        Instance->Begin(text, progress, timeout);
}

void GlobalLoading::CloseLoading() {
    if (!Instance)
        return;
    if (Instance->m_ProgressValue < 1)
        Instance->m_CloseAsked = true;
    else
        Instance->Hide();
}

void GlobalLoading::Begin(std::string_view text, f32 progress, f32 timeout) {
    // With a progress above 0, OnUpdate returns at once, so the tips, the stages and the time-out
    // all stand still.
    m_Driven = progress > 0;
    m_ProgressValue = progress;
    m_TimeOut = timeout;
    m_NextTipIn = TipSeconds;
    m_Stage = Stage::Start;
    m_StageLeft = StageSeconds;
    ShowBar(progress);
    GetNode().SetActive(true);
    // A given text stays until the first change of tip after 3.5 s. With neither a text nor a tip
    // to show, the next try comes after 0.5 s.
    if (!text.empty())
        m_Tip->SetText(text);
    else if (!SetTipsString())
        m_NextTipIn = 0.5f;
    // Behind this view nobody minds the pause.
    ResourcesManager::Instance().UnLoadResources();
}

bool GlobalLoading::SetTipsString() {
    const std::vector<std::string> tips = LoadingTips();
    // The pick points into the local vector, which therefore has to live until the text is set.
    const std::string* tip = Random::Shared().Pick(tips);
    if (tip)
        m_Tip->SetText(*tip);
    return tip != nullptr;
}

void GlobalLoading::OnUpdate(f32) {
    if (m_Driven)
        return;
    const f32 delta = SceneMain::Delta();
    if (RunsOut(m_NextTipIn, delta)) {
        m_NextTipIn = TipSeconds;
        SetTipsString();
    }
    m_ProgressValue = std::min(m_ProgressValue + delta * ProcessSpeed, 1.0f);
    ShowBar(m_ProgressValue);
    if (RunsOut(m_TimeOut, delta)) {
        GetNode().SetActive(false);
        LogError("Loading Time Out!");
    }
    if (RunsOut(m_StageLeft, delta))
        AdvanceStage();
}

// From an empty bar, the first 0.5 s creep to about 0.025, then the value jumps to 0.8. After
// another 0.5 s it becomes 1, and 0.25 s later a waiting close is carried out, which leaves time
// for the full bar to be drawn.
void GlobalLoading::AdvanceStage() {
    switch (m_Stage) {
        case Stage::Start:
            m_Stage = Stage::MostOfTheWay;
            m_ProgressValue = 0.8f;
            m_StageLeft = StageSeconds;
            break;
        case Stage::MostOfTheWay:
            m_Stage = Stage::Full;
            m_ProgressValue = 1;
            m_StageLeft = FullSeconds;
            break;
        case Stage::Full:
            // Taking the request also clears it, so that it does not close the next showing.
            if (std::exchange(m_CloseAsked, false)) {
                Hide();
                m_Tip->SetText("");
            }
            break;
    }
}

void GlobalLoading::ShowBar(f32 value) {
    m_Progress->SetValue(value);
}

void GlobalLoading::Hide() {
    GetNode().SetActive(false);
    ShowBar(0);
}
