// A spin asked for and taken: the checks before the request, the request, the result's start, and the buttons again.
#include "base/format.h"
#include "config/fish_config.h"
#include "core/audio/global_audio_mgr.h"
#include "core/game_tools.h"
#include "minigames/slot/main_shz.h"
#include "net/protocol/commands/shz.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/statistics/role_game_data.h"
#include "ui/pointer/hit_area.h"
#include "ui/widgets/label.h"

namespace {

constexpr f32 RequestSeconds = 10;

}  // namespace

// The float comparison and its bounds on both sides are as the operator's other clients have them.
bool Main_SHZ::IsLimit() {
    const tagRoleGameData* statistics = PlayerRole::Instance().RoleGameData().GetRoleGameData();
    if (!statistics)
        return false;
    const auto balance = static_cast<f32>(statistics->SHZGetGoldSum);
    const auto limit = std::abs(static_cast<f32>(FishConfig::Instance().m_SystemConfig.MiniGameLimitGold));
    if (balance >= limit) {
        ShowKeyTip("ohtertext243", 4);
        return false;
    }
    if (balance <= -limit) {
        ShowKeyTip("ohtertext244", 4);
        return false;
    }
    return true;
}

void Main_SHZ::SendStart() {
    if (m_Requested)
        return;
    if (!IsLimit()) {
        Auto = false;
        m_AutoGlow->SetActive(false);
        return;
    }
    if (Me().GetGlobel() < TotalBrench) {
        if (Auto) {
            Auto = false;
            m_AutoGlow->SetActive(false);
        }
        ShowKeyTip("SHZText1", 3);
        return;
    }
    CL_CMD_SHZStart request;
    request.total_bet_score = TotalBrench;
    request.lines = YaXian;
    m_SentStake = TotalBrench;
    m_Requested = true;
    m_RequestTimeOut = After(RequestSeconds, [this] { m_Requested = false; });
    SendRequest(request, {.Text = "ohtertext80", .TimeOutText = "ohtertext81", .Seconds = RequestSeconds});
}

void Main_SHZ::StartPlayGame() {
    if (Me().GetGlobel() < TotalBrench)
        ShowKeyTip("SHZText1", 3);
}

// A result is taken while no spin is shown, even one that comes after its request timed out: the server has booked
// it. The stake is the one that was sent, whatever the player has chosen since.
void Main_SHZ::StartPlay(std::span<const i32> icons, i64 win, i32 bonusTurns) {
    if (Over)
        return;
    m_Requested = false;
    m_RequestTimeOut.Stop();
    Depth = 89;
    Me().SetGlobel(SlotRules::AddGold(Me().GetGlobel(), -m_SentStake));
    UpdatePlayerInfo();
    MarikCount = bonusTurns;
    ResultSource = win;
    m_StartButton->SetActive(false);
    m_StopButton->SetActive(true);
    m_StopTouch->SetEnabled(true);
    GlobalAudioMgr::Instance().playShzxml(Audio::SHZ_XMLType::Main_Start);
    Over = true;
    for (u8 line = 1; line <= SlotRules::YAXIAN_MAX; ++line)
        SetLineShown(line, false);
    StartReels(icons);
}

void Main_SHZ::SetButtonsIdle() {
    m_StopButton->SetActive(false);
    m_StartButton->SetActive(true);
    Over = false;
}

void Main_SHZ::Credit(i64 win) {
    if (win > 0)
        Me().SetGlobel(SlotRules::AddGold(Me().GetGlobel(), win));
}
