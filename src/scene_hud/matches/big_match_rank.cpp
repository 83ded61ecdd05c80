#include "scene_hud/matches/big_match_rank.h"

#include "core/windows/windows_manager.h"
#include "ui/tweens/tween.h"

REGISTER_SCRIPT(BigMatchRank);

void BigMatchRank::OnCreate() {
    Instance = this;
    OnClick("close", [] { WindowsManager::Instance().Close<BigMatchRank>(); });
}

void BigMatchRank::OnShow() {
    if (const Ref<ScaleTween> entrance = GetNode().Get<ScaleTween>())
        entrance->Restart();
}
