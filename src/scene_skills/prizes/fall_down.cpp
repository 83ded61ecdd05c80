/*
 * Plays the lucky boxes of the player's bosses one after another. ShowMyLuckBox queues a catch,
 * and Play takes it through the box's flight, the server's reward and the two wheels, ending in
 * GoBankrupt or ShowResult. Those, like the error path, go through PlayNextOrClose, which starts
 * the next catch or closes the window.
 */
#include "scene_skills/prizes/fall_down.h"

#include "base/format.h"
#include "base/log.h"
#include "base/utility.h"
#include "core/render/vague.h"
#include "core/scene_main.h"
#include "core/scene_obj_mgr.h"
#include "core/windows/windows_manager.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_skills/blurred_backdrop.h"
#include "scene_skills/prizes/prize.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(FallDown);

std::span<const WidgetField<FallDown>> FallDown::DeclaredWidgets() {
    static constexpr WidgetField<FallDown> widgets[]{
        WidgetAt<&FallDown::m_Background>("BGTex"),
        WidgetAt<&FallDown::m_Wheels>("ui"),
        WidgetAt<&FallDown::m_IconWheel>("ui/abroad"),
        WidgetAt<&FallDown::m_AmountWheel>("ui/within"),
    };
    return widgets;
}

void FallDown::OnCreate() {
    BindWidgets(*this);
    // The segments are numbered in the layout.
    for (std::size_t segment = 0; segment < m_Icons.size(); ++segment)
        BindWidgets(m_Icons[segment], *m_IconWheel->GetNode().Find(ToText(segment)));
    for (std::size_t segment = 0; segment < m_Amounts.size(); ++segment)
        BindWidgets(m_Amounts[segment], *m_AmountWheel->GetNode().Find(ToText(segment)));
    if (Vague::Instance) {
        Vague::Instance->GetVagueTexture(
            {this, [this](TexturePtr blurred) { ShowBlurredSea(*m_Background, std::move(blurred)); }});
    }
}

void FallDown::OnLateUpdate(f32 /*delta*/) {
    // Turning a wheel turns its children too, so their contents are set upright again on each late
    // update.
    for (const IconSegment& segment : m_Icons)
        segment.KeepUpright();
    for (const AmountSegment& segment : m_Amounts)
        segment.KeepUpright();
}

void FallDown::OnHide() {
    StopRoutines();
    m_Waiting.clear();
    m_Wheels->SetActive(false);
    if (mLuckBox)
        mLuckBox->Destroy();
}

void FallDown::ShowMyLuckBox(u8 fishType, Vec3 place) {
    // The catch stays at the front while it plays. A size of one therefore means nothing else is
    // running; otherwise PlayNextOrClose gets to it later.
    m_Waiting.push_back({fishType, place});
    if (m_Waiting.size() == 1)
        StartRoutine(Play(m_Waiting.front()));
}

void FallDown::PlayNextOrClose() {
    m_Waiting.pop_front();
    if (mLuckBox)
        mLuckBox->Destroy();
    if (m_Waiting.empty())
        return WindowsManager::Instance().Close<FallDown>();
    m_Wheels->SetActive(false);
    StartRoutine(Play(m_Waiting.front()));
}

Routine FallDown::Play(Catch boss) {
    mLuckBox = MakeLuckBox(boss.Place);
    co_await StartShowLackBox();
    std::optional<u16> rewardId;
    if (!Result_RewardID.empty()) {
        rewardId = Result_RewardID.front();
        Result_RewardID.pop_front();
    }
    const std::optional<Prize> prize = rewardId ? Prize::Of(*rewardId) : std::nullopt;
    // An empty rewardId also differs from 0, so no answer in time and an unknown id both end here,
    // while a plain 0 goes on to the empty segment.
    if (!prize && rewardId != 0) {  // Not the same as winning nothing, which costs the player their crystals.
        LogError("The lucky box got no reward that is known");
        PlayNextOrClose();
        co_return;
    }
    const auto item = prize ? std::optional(tagItemOnce(prize->Item.ItemID, prize->Count, 0)) : std::nullopt;
    const LuckyWheels wheels(FishConfig::Instance().DoubleFallDown, item);
    UpdateResult(wheels);

    co_await Seconds(2);
    // Eight segments of 45 degrees: stop 3 gives -135, give or take 6, which keeps within the
    // segment. Stop 0 uses a whole turn, -360, in the wheel's own direction.
    const f32 iconAngle = wheels.IconStop == 0 ? -360 : -45 * static_cast<f32>(wheels.IconStop);
    co_await Spin(m_IconWheel, -1, iconAngle + Utility::Range(-6.0f, 6.0f));
    m_Icons[wheels.IconStop].Select();
    co_await Seconds(2);
    if (!prize) {
        GoBankrupt();
        co_return;
    }

    co_await Seconds(1);
    // Twelve segments of 30 degrees, turning the other way with one more round: stop 4 gives 120 +
    // 360 = 480, and stop 0 gives 720.
    const f32 amountAngle = wheels.AmountStop == 0 ? 360 : 30 * static_cast<f32>(wheels.AmountStop);
    co_await Spin(m_AmountWheel, 1, amountAngle + 360 + Utility::Range(-12.0f, 12.0f));
    m_Amounts[wheels.AmountStop].Select();
    co_await Seconds(2);
    ShowResult(wheels.Won(), boss.FishType);
}
