/*
 * Offers the player the next room type once the unlocked rate index has passed that table's
 * MinRate. PushFishNextScene makes the checks, records the offer and opens the window, whose setup
 * callback fills the two labels through SetULockSceneFish. The answer travels through
 * HallLogicUI::NextJoinRoomType: accepting sets it before leaving for the hall, closing puts it
 * back to NoRoom.
 */
#include "scene_hud/fish_push.h"

#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/windows/windows_manager.h"
#include "engine/os/preferences.h"
#include "hall/hall_logic.h"
#include "hall/hall_logic_ui.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/roles/role_me.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(FishPush);

std::string FishPush::OfferKey(u32 userId, i32 roomType) {
    return Format("{0}-{1}", userId, roomType);
}

void FishPush::PushFishNextScene() {
    const Ref<SceneLogic> scene = SceneRuntime::SceneLogic();
    if (!scene)
        return;
    const i32 unlocked = PlayerRole::Instance().RoleInfo().GetRoleUnLockRateIndex();
    // As an int, so that the last room type has no next one to wrap round to.
    const i32 next = i32{scene->GetRoomTypeID()} + 1;
    // User 1001 in room type 1 gets the key 1001-2. In room type 3 next becomes 4, past LastSea,
    // and no offer is made.
    const std::string key = OfferKey(Me().GetUserID(), next);
    if (next > LastSea || !Preferences::GetText(key).empty())
        return;
    const TableInfo* table = Find(FishConfig::Instance().m_TableInfo.m_TableConfig, static_cast<u8>(next));
    // With a MinRate of 5, an unlocked index of 5 still returns; 6 is the first that brings the
    // offer.
    if (!table || table->MinRate >= unlocked)
        return;
    // The check above tests for a non-empty value, so the key serves as its own value. It is saved
    // before the window opens, so an offer that is closed unanswered still counts as made.
    Preferences::SetText(key, key);
    Preferences::Save();
    WindowsManager::Instance().Open<FishPush>(
        scene, [next](FishPush& push) { push.SetULockSceneFish(static_cast<u8>(next)); });
}

std::span<const WidgetField<FishPush>> FishPush::DeclaredWidgets() {
    static constexpr WidgetField<FishPush> widgets[]{
        WidgetAt<&FishPush::m_Rate>("rate"),
        WidgetAt<&FishPush::m_Sea>("sea"),
        HeldAt<&FishPush::OnNextFishScene>("Next", "the loading view, which covers the screen at once"),
        ClickAt<&FishPush::OnClose>("Close"),
    };
    return widgets;
}

void FishPush::OnCreate() {
    BindWidgets(*this);
}

void FishPush::SetULockSceneFish(u8 type) {
    PushFishSceneType = type;
    const i32 unlocked = PlayerRole::Instance().RoleInfo().GetRoleUnLockRateIndex();
    // The index lies one past the highest unlocked rate, hence the minus one: index 6 shows entry
    // 5.
    if (const u16* rate = At(BulletSetting::BulletRate, unlocked - 1))
        m_Rate->SetText(ToText(*rate));
    if (const TableInfo* table = Find(FishConfig::Instance().m_TableInfo.m_TableConfig, type))
        m_Sea->SetText(table->TableName);
}

void FishPush::OnNextFishScene() {
    // A refusal leaves the window open and NextJoinRoomType untouched.
    if (!HallLogic::IsCanJoinTable(PushFishSceneType))
        return;
    HallLogicUI::NextJoinRoomType = PushFishSceneType;
    if (const Ref<SceneLogic> scene = SceneRuntime::SceneLogic())
        scene->BackToHall();
    WindowsManager::Instance().Close<FishPush>();
}

void FishPush::OnClose() {
    HallLogicUI::NextJoinRoomType = HallLogicUI::NoRoom;
    WindowsManager::Instance().Close<FishPush>();
}
