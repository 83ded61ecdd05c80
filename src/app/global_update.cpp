/*
 * Passes start, tick and stage changes on to the singleton managers in a fixed order. Received
 * commands are handled first in a tick, so the hall UI and effects update after them.
 */
#include "app/global_update.h"

#include "core/audio/global_audio_mgr.h"
#include "core/effects/global_effect_mgr.h"
#include "core/global_hall_ui_mgr.h"
#include "net/net_services.h"
#include "player/player_role.h"

void GlobalUpdate::GlobalInit() {
    NetServices::Instance().GlobalInit();
    GlobalAudioMgr::Instance().GlobalInit();
    PlayerRole::Instance().OnInit();
}

void GlobalUpdate::Update(f32 delta) {
    Guarded("received commands", [delta] { NetServices::Instance().Update(delta); });
    GlobalHallUIMgr::Instance().Update(delta);
    GlobalEffectMgr::Instance().Update(delta);
}

void GlobalUpdate::OnLogicChange() {
    GlobalEffectMgr::Instance().Clear();
}
