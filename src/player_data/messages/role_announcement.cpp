/*
 * Keeps the list current from two server commands, one that delivers the stored announcements in
 * parts and one that brings a single new one. Both paths end in the same trim to the configured
 * length and the same change event.
 */
#include "player_data/messages/role_announcement.h"

#include "config/fish_config.h"
#include "player/events/player_events.h"
#include "player/managers/manager_set.h"

namespace {

const ManagerRegistration<RoleAnnouncement> Registration;

}  // namespace

bool RoleAnnouncement::HandleCmd(const NetCmdBase& obj) {
    auto& list = pList.Held();
    if (const auto* part = obj.TryAs<LC_Cmd_GetAllAnnouncement>()) {
        // A part for which Receive returns false is neither trimmed nor announced.
        if (pList.Receive(*part, [&](const AnnouncementOnce& older) { list.push_back(older); }))
            TrimAndAnnounce();
    } else if (const auto* latest = obj.TryAs<LC_Cmd_SendNewAnnouncementOnce>()) {
        list.insert(list.begin(), latest->pOnce);
        TrimAndAnnounce();
    }
    return true;
}

void RoleAnnouncement::TrimAndAnnounce() {
    auto& list = pList.Held();
    // The minimum lets resize only shrink the list: with 25 held and a limit of 20 the five at the
    // end go, with 5 held nothing is added.
    list.resize(std::min<size_t>(list.size(), FishConfig::Instance().m_SystemConfig.AnnouncementSum));
    Raise<tagAnnouncementChangeEvent>();
}

void RoleAnnouncement::ResetInfo() {
    OnClear();
    Raise<tagAnnouncementChangeEvent>();
}
