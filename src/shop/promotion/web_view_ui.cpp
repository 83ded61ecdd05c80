/*
 * Runs a floating button that the player can drag about the screen and press to open the promotion
 * window. Dragging moves it freely; on release SlideToEdge picks the nearest kind of edge and a
 * tween carries it there. Positions are in UI units with the origin at the screen's centre, so
 * pixel figures pass through UnitsPerPixel first.
 */
#include "shop/promotion/web_view_ui.h"

#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/windows/windows_manager.h"
#include "engine/os/display.h"
#include "engine/scene/bindings.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/roles/role_me.h"
#include "rewards/promotion/extension_wnd.h"
#include "ui/tweens/tween.h"

REGISTER_SCRIPT(WebViewUI);

namespace {

// The UI is this many units tall, whatever the screen's pixels.
constexpr f32 UiHeight = 720;
// Measured up from the centre; the top edge is at 360.
constexpr f32 RestingHeight = 160;
constexpr f32 TipSeconds = 3;

}  // namespace

void WebViewUI::Bind(Bindings& bindings) {
    BIND_FIELD(SuspensionButton);
}

void WebViewUI::OnCreate() {
    Instance = this;
    GameTools::RegisterDragButton(SuspensionButton, "", this,
                                  [this](Node& node, Vec2 pixels) { OnDrag(node, pixels); });
    GameTools::RegisterDragEndButton(SuspensionButton, "", this, [this](Node& node) { OnDragEnd(node); });
    OnClick(this, SuspensionButton, "", [] { OnShowWebView(); });
}

void WebViewUI::OnFirstFrame() {
    // Starts on the left edge. On a 1920 × 1080 screen a pixel is 2/3 of a unit, so x is -0.5 ×
    // 1920 × 2/3 = -640.
    SuspensionButton->SetPosition({-0.5f * static_cast<f32>(Display::Width()) * UnitsPerPixel(), RestingHeight, 0});
}

f32 WebViewUI::UnitsPerPixel() {
    // A height of zero gives 1 instead of a division by zero.
    return Display::Height() > 0 ? UiHeight / static_cast<f32>(Display::Height()) : 1;
}

void WebViewUI::ShowSuspensionButton(bool show) {
    SuspensionButton->SetActive(show);
}

void WebViewUI::OnDrag(Node& node, Vec2 pixels) {
    const f32 unitsPerPixel = UnitsPerPixel();
    const Vec3 at = node.Position();
    // Movement is added to the present position, so 30 pixels on a screen 1080 high move the
    // button 20 units. Nothing stops it at the edge here; SlideToEdge clamps it on release.
    node.SetPosition({at.x + pixels.x * unitsPerPixel, at.y + pixels.y * unitsPerPixel, 0});
}

// Takes the screen's size in UI units. For 1280 × 720 the halves are 640 and 360 and the quarter
// is 180: a drop at (100, 50) slides to (640, 50), and one at (100, -200) slides down to (100,
// -360).
std::optional<WebViewUI::Slide> WebViewUI::SlideToEdge(Vec3 at, i32 width, i32 height) {
    const i32 halfW = width / 2, halfH = height / 2, quarterH = height / 4;
    const f32 x = std::clamp(at.x, static_cast<f32>(-halfW), static_cast<f32>(halfW));
    const f32 y = std::clamp(at.y, static_cast<f32>(-halfH), static_cast<f32>(halfH));
    const Vec3 from{x, y, at.z};
    const f32 quarter = static_cast<f32>(quarterH);
    // In the middle half of the height the button goes to a side, and x = 0 counts as right. Above
    // or below that band it keeps its x and goes to the top or bottom.
    if (-quarter < y && y < quarter) {
        if (x >= 0)
            return Slide{from, {static_cast<f32>(halfW), y, 0}, {0, 0, 0}};
        return Slide{from, {static_cast<f32>(-halfW), y, 0}, {0, 180, 0}};
    }
    if (y < -quarter)
        return Slide{from, {x, static_cast<f32>(-halfH), 0}, {0, 180, 0}};
    if (y > quarter)
        return Slide{from, {x, static_cast<f32>(halfH), 0}, {0, 180, 180}};
    // Reached when y is exactly a quarter up or down, as both comparisons are strict; OnDragEnd
    // then leaves the button where it was dropped.
    return std::nullopt;
}

void WebViewUI::OnDragEnd(Node& node) {
    const f32 unitsPerPixel = UnitsPerPixel();
    const auto slide =
        SlideToEdge(node.Position(), static_cast<i32>(static_cast<f32>(Display::Width()) * unitsPerPixel),
                    static_cast<i32>(static_cast<f32>(Display::Height()) * unitsPerPixel));
    const Ref<PositionTween> tween = SuspensionButton->Get<PositionTween>();
    // Checked before anything is changed, so without a slide or a tween the button keeps its
    // rotation too.
    if (!slide || !tween)
        return;
    node.SetEuler(slide->rotation);
    // The start is the clamped position, so a button dropped beyond the screen begins its slide at
    // the edge.
    tween->From = slide->from;
    tween->To = slide->to;
    tween->Rewind();
    tween->PlayForward();
}

void WebViewUI::OnShowWebView() {
    // A user id of 0 gets a short tip in place of the window.
    if (PlayerRole::Instance().RoleInfo().RoleMe().GetUserID() == 0)
        return GlobalHallUIMgr::Instance().ShowSystemTipsUI(KeyText("kzv_system06"), TipSeconds);
    WindowsManager::Instance().Open<ExtensionWnd>();
}
