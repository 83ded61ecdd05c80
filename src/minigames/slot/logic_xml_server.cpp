// The bonus wheel's exchange with the server: a turn asked for, and its answer shown on the reels before the light
// runs to the lamp that it names.
#include "base/log.h"
#include "base/random.h"
#include "minigames/slot/animation_atlas.h"
#include "minigames/slot/logic_xml.h"
#include "minigames/slot/main_shz.h"
#include "minigames/slot/slot_rules.h"
#include "minigames/slot/xiaomali_info.h"
#include "net/protocol/commands/shz.h"
#include "player/managers/requests.h"
#include "player/roles/role_me.h"

namespace {

constexpr f32 TurnSeconds = 10;

}  // namespace

void Logic_XML::SendBonusStart() {
    if (IsExit)
        return;
    tagInfo.Clear();
    WinSprite->SetActive(false);
    CL_Cmd_BonusStart request;
    request.ZQCount = countNumber;
    request.BetNumber = BetNumber;
    m_TurnTimeOut = After(TurnSeconds, [this] { GiveUpTheTurn(); });
    SendRequest(request, {.Text = "ohtertext80", .TimeOutText = "slot_wheel_timeout", .Seconds = TurnSeconds});
}

// The wheel has no button to ask again, so a turn that is not answered ends the play here rather than leaving the
// player in front of a wheel that has stopped for good. The server keeps the turns that are left, and the game offers
// them on the next visit, as it does when the player leaves in the middle of a play.
void Logic_XML::GiveUpTheTurn() {
    LogError("The bonus wheel's turn was not answered within {} s; {} turns are left", TurnSeconds, countNumber);
    EndTheTurnUnanswered();
}

void Logic_XML::LineLost() {
    if (!m_Playing)
        return;
    m_TurnTimeOut.Stop();
    EndTheTurnUnanswered();
}

void Logic_XML::EndTheTurnUnanswered() {
    IsExit = true;
    IsStart = false;
    Me().SetGlobel(branchNumber);
    m_Playing = false;
    Highlight->SetActive(false);
    PutAway();
    if (const Ref<Main_SHZ> main = Main_SHZ::GetInstance())
        main->UpdatePlayerInfo();
}

// An answer to a play that has ended, after its turn was given up, starts nothing behind the main window.
void Logic_XML::ReceivingServer(tagxiaomaliInfo info) {
    if (!m_Playing)
        return;
    m_TurnTimeOut.Stop();
    tagInfo = std::move(info);
    for (std::size_t reel = 0; reel < mIcon.size() && reel < tagInfo.AllIcons.size(); ++reel) {
        // The exit icon has no picture of its own on a reel, so a reel that is sent one keeps what it showed.
        const SprintInfo* icon = BonusRules::FindSprint(tagInfo.AllIcons[reel]);
        if (!icon || icon->mShzName.empty())
            continue;
        mIcon.at(reel)->m_Icon = icon->mType;
        mIcon.at(reel)->SetAtlas(*icon, mAtlas->ShowEFAtlas);
    }
    tmpEnum = GameIcon{tagInfo.rotate_result};
    countNumber = tagInfo.ZQCount;
    branchNumber = SlotRules::AddGold(roleGold, tagInfo.all_score);
    ResetTurn();
    IsStart = LampCount() > 0;
    StartRoutine(ChooseTarget(Random::Shared().Range(0.5f, 1.5f)));
}
