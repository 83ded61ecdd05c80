#include "scene_hud/matches/big_match_rank.h"

#include "core/windows/windows_manager.h"

REGISTER_WINDOW(BigMatchRank);

void BigMatchRank::OnCreate() {
    Instance = this;
    OnClick("close", [] { WindowsManager::Instance().Close<BigMatchRank>(); });
}
