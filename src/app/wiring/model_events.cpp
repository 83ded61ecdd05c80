// The changes in the models that the open windows hear of as UI events.
#include "app/wiring/wiring.h"
#include "core/windows/events_manager.h"
#include "player/role_info.h"
#include "player_data/account/role_operate.h"
#include "player_data/items/role_forge.h"
#include "player_data/items/role_item.h"

namespace {

// Turns an event into a plain function that a hook can hold. The parameter's type admits only
// events that carry no value, so a wrong choice fails to compile.
template <TypedUIEvent<void> Event>
void Raise() {
    EventsManager::UINotificationEvents(Event);
}

// Value is written out at each use, as in the i32 of the match counters, so that the name stands
// for one definite function which can be assigned to a hook.
template <auto Event, class Value>
void RaiseWith(Value value) {
    EventsManager::UINotificationEvents(Event, value);
}

const Wiring Connect([] {
    RoleInfo::GenderChanged = Raise<UIEvent::UpdateInformationGender>;
    RoleInfo::AddressShownChanged = Raise<UIEvent::UpdateInformationAddress>;
    // One change raises two events, one bare and one carrying true, which is more than a single
    // Raise can do.
    RoleInfo::SignatureChanged = [] {
        EventsManager::UINotificationEvents(UIEvent::UpdaSing);
        EventsManager::UINotificationEvents(UIEvent::UpdateInformatSignature, true);
    };
    RoleInfo::GuideTaskAnswered = RaiseWith<UIEvent::FinishedGUIDTask, bool>;
    RoleInfo::BigMatchToDayIntegralChanged = RaiseWith<UIEvent::UpdateBigMatchSelfToDayIntegral, i32>;
    RoleInfo::BigMatchWeekIntegralChanged = RaiseWith<UIEvent::UpdateBigMatchSelfWeekIntegral, i32>;
    RoleInfo::BigMatchBulletCountChanged = RaiseWith<UIEvent::UpdateBigMatchSelfBulletCount, i32>;

    RoleItem::BagChanged = Raise<UIEvent::UpdateBagData>;
    RoleForge::FishCoinsConverted = Raise<UIEvent::UpdateFishCoin>;
    // The hook passes no value but the event needs one, so the lambda supplies true.
    RoleOperate::SecondPasswordSaved = [] { EventsManager::UINotificationEvents(UIEvent::UpdateSendPass, true); };
});

}  // namespace
