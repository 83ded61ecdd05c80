/*
 * Moves a row of room cards one position at a time and finds a table type for quick play. Arrow
 * presses, drags and the wheel all end in MoveTo, which sets index, starts the spring and updates
 * the remembered position. That update reaches only AccountData's memory; OnHide has it saved.
 * QuickPlay picks a type by the player's unlocked rate and hands it to JoinFromCard.
 */
#include "hall/rooms/hall_login_ui_room.h"

#include "base/containers.h"
#include "base/numbers.h"
#include "core/audio/global_audio_mgr.h"
#include "core/windows/windows_manager.h"
#include "hall/rooms/hall_select_room.h"
#include "platform/accounts/account_data.h"
#include "player/managers/requests.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/scrolling/spring.h"

u8& HallLoginUI_Room::RememberedPosition() {
    return AccountData::Instance().AutoInfo.SelectRoomIndex;
}

REGISTER_WINDOW(HallLoginUI_Room);

std::span<const WidgetField<HallLoginUI_Room>> HallLoginUI_Room::DeclaredWidgets() {
    static constexpr WidgetField<HallLoginUI_Room> widgets[]{
        WidgetAt<&HallLoginUI_Room::m_View>("Scroll View"),
        WidgetAt<&HallLoginUI_Room::m_Cards>("Scroll View/Item"),
        WidgetAt<&HallLoginUI_Room::m_FirstCard>("Scroll View/Item/0"),
        HeldAt<&HallLoginUI_Room::QuickPlay>("Panel/GoPlayButton", "the loading view, which covers the screen at once"),
        ClickAt<&HallLoginUI_Room::TurnLeft>("Panel/Button/Left"),
        ClickAt<&HallLoginUI_Room::TurnRight>("Panel/Button/Right"),
    };
    return widgets;
}

void HallLoginUI_Room::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    UIRegistrationEvent(UIEvent::NextGUID, [this](u32 step) { ShowGuideStep(step); });
    m_View->DragEnded.Add(this, [this] { SnapAfterDrag(); });

    BuildCards();
    MoveTo(RememberedPosition(), Jump);
    GlobalAudioMgr::Instance().PlayerBGMusic(Audio::EffectBGType::EffectBGSound1);
}

void HallLoginUI_Room::OnHide() {
    AccountData::Instance().SavaeAutoLogin();
}

// Two cards show at once, so the last needs no position of its own: seven cards give positions 0
// to 5. The result is at least 1, which keeps the modulo in Turn and the clamp in MoveTo valid.
i32 HallLoginUI_Room::PositionCount() const {
    return std::max(static_cast<i32>(mRoomTypes.size()) - 1, 1);
}

// Wraps round: with six positions, left from 0 is (0 - 1 + 6) % 6 = 5. Adding the count keeps the
// dividend from going negative.
void HallLoginUI_Room::Turn(i32 step) {
    MoveTo((index + step + PositionCount()) % PositionCount(), Glide);
}

void HallLoginUI_Room::TurnLeft() {
    Turn(-1);
}

void HallLoginUI_Room::TurnRight() {
    Turn(1);
}

void HallLoginUI_Room::SnapAfterDrag() {
    // A turn of the wheel moves on by one card, though its step is shorter than a card.
    if (const f32 wheel = m_View->WheelWay(); wheel != 0) {
        m_View->StopMoving();
        return MoveTo(index + (wheel > 0 ? -1 : 1), Glide);
    }
    // Worked out before the view is stopped, while it still has a way to coast. An offset of -1100
    // with -250 to go rests at -1350, and 1350 / 600 = 2.25 rounds to position 2.
    const f32 restingAt = m_View->Offset().x + m_View->CoastingWay().x;
    m_View->StopMoving();
    MoveTo(Truncate<i32>(std::round(-restingAt / InvWidth)), Glide);
}

// A saved position or a drag beyond either end is clamped, so the wheel stops at the ends where
// the arrows wrap.
void HallLoginUI_Room::MoveTo(i32 position, f32 strength) {
    index = static_cast<u8>(std::clamp(position, 0, PositionCount() - 1));
    Spring::Start(m_View->GetNode(), {-InvWidth * index, 0}, strength);
    RememberedPosition() = index;
}

// Takes the first type in the configuration's order that has a card here and whose range, both
// ends included, holds the unlocked rate. Where ranges overlap, that order decides.
void HallLoginUI_Room::QuickPlay() {
    const u8 unlocked = UnlockedRateCount();
    for (const auto& [type, table] : TableTypes()) {
        if (Has(mRoomTypes, RoomType{table.TableTypeID}) && table.MinRate <= unlocked && unlocked <= table.MaxRate)
            return JoinFromCard(type);
    }
    ShowKeyTip("ohtertext55", 2);
}

void HallLoginUI_Room::OpenPicker(u8 type) {
    WindowsManager::Instance().Open<HallSelectRoom>(this, [type](HallSelectRoom& picker) { picker.Init(type); });
}
