/*
 * Plays waiting seats through a single banner, three seconds each. ShowGZEffect queues a seat
 * whose player has a high enough level, and Update starts the next one when the banner is free,
 * then slides it out and hides it. toPlaySeat holds the seat on show and is empty while the banner
 * is free. Head pictures that arrive before their seat's turn wait in mPlayTexture.
 */
#include "scene_hud/bars/vip_banner.h"

#include "base/format.h"
#include "config/fish_config.h"
#include "core/global_hall_ui_mgr.h"
#include "player/player_role.h"
#include "player/role_table.h"
#include "player/roles/role_me.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// It glides a little way in while it fades in, and on the same way out, rather than crossing the screen: from the edge
// it would pass over the buttons of the side column.
const Vec3 OffScreen{240, 0, 0};

const RoleBase* RoleAt(ClientSeatId seat) {
    if (!SceneRuntime::SceneLogic())
        return nullptr;
    // The player's own seat is answered from Me(), the others from the table's list.
    if (seat == SceneRuntime::MyClientSeat())
        return &Me();
    return PlayerRole::Instance().TableManager().GetTableRole(seat);
}

}  // namespace

std::span<const WidgetField<VipBanner>> VipBanner::DeclaredWidgets() {
    static constexpr WidgetField<VipBanner> widgets[]{
        WidgetAt<&VipBanner::m_Head>("join/head/im"),   WidgetAt<&VipBanner::m_Slide>("join"),
        WidgetAt<&VipBanner::m_Fade>("join"),           WidgetAt<&VipBanner::m_VipLevel>("join/vip"),
        WidgetAt<&VipBanner::m_Name>("join/head/name"),
    };
    return widgets;
}

void VipBanner::Init(Ref<Node> banner) {
    mVipEffectObject = banner;
    if (banner)
        BindWidgets(*this, *banner);
}

void VipBanner::ShowGZEffect(ClientSeatId seat) {
    const RoleBase* role = RoleAt(seat);
    // A seat already waiting is not queued twice. The seat on show has left the queue, so it can
    // be queued again.
    if (role && role->GetVipLevel() >= FishConfig::Instance().m_SystemConfig.VIPLevelShow &&
        !Has(mPlayVipSeatVip, seat))
        mPlayVipSeatVip.push_back(seat);
}

void VipBanner::SetVIPEffectHeader(const Picture& head, ClientSeatId seat) {
    if (!head)
        return;
    // While nothing is on show, the empty toPlaySeat equals no seat, so the picture is stored for
    // later.
    if (seat == toPlaySeat)
        m_Head->SetPicture(head);
    else
        mPlayTexture[SeatIndex(seat)] = head;
}

void VipBanner::Update(f32 delta) {
    if (!toPlaySeat && !mPlayVipSeatVip.empty()) {
        Start(mPlayVipSeatVip.front());
        // Removed even when Start refused it, so that a player who has left cannot block the
        // queue. The next seat gets its try on the next Update.
        mPlayVipSeatVip.pop_front();
    }
    if (!toPlaySeat)
        return;

    mVipEffectTimeCount -= delta;
    const Ref<PositionTween> slide = m_Slide;
    // The exit begins one slide before the end: with a slide of 0.5 seconds, when 2.5 of the 3
    // have passed. The exchange is reached only then, and lets the exit start once.
    if (mVipEffectTimeCount <= slide->Duration && !std::exchange(m_Leaving, true)) {
        slide->Start(Vec3(0), OffScreen, slide->Duration);
        m_Fade->Start(1, 0, slide->Duration);
    }
    if (mVipEffectTimeCount <= 0) {
        mVipEffectObject->SetActive(false);
        toPlaySeat.reset();
    }
}

void VipBanner::Start(ClientSeatId seat) {
    // The banner is tested first, because without it the labels were never bound.
    if (!mVipEffectObject || !SetVipEffectInfo(seat))
        return;
    toPlaySeat = seat;
    mVipEffectTimeCount = VIPMaxTimeCount;
    m_Leaving = false;
    mVipEffectObject->SetActive(true);
    const Ref<PositionTween> slide = m_Slide;
    // Enters from x -240 to 0; the exit runs on from 0 to 240.
    slide->Start(-OffScreen, Vec3(0), slide->Duration);
    m_Fade->Start(0, 1, slide->Duration);
}

// False for a player who has left while waiting for the banner.
bool VipBanner::SetVipEffectInfo(ClientSeatId seat) {
    const RoleBase* role = RoleAt(seat);
    if (!role)
        return false;
    m_VipLevel->SetText(ToText(role->GetVipLevel()));
    m_Name->SetText(role->GetNickName());

    // Taking the picture out of its slot keeps it from being shown for the next player on this
    // seat.
    Picture head = std::exchange(mPlayTexture[SeatIndex(seat)], {});
    // A built-in face overrides a stored picture. An uploaded face that has not arrived is asked
    // for here, and SetVIPEffectHeader can still replace it while the banner is up.
    if (!head || role->GetFaceID() < GlobalHallUIMgr::BuiltInHeads)
        head = GlobalHallUIMgr::Instance().GetFaceTexture(role->GetFaceID(), role->GetUserID());
    m_Head->SetPicture(head);
    return true;
}
