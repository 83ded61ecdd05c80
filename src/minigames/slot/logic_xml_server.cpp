// The bonus wheel's exchange with the server: a turn asked for, and its answer shown on the reels before the light
// runs to the lamp that it names.
#include "base/random.h"
#include "minigames/slot/animation_atlas.h"
#include "minigames/slot/logic_xml.h"
#include "minigames/slot/slot_rules.h"
#include "minigames/slot/xiaomali_info.h"
#include "net/protocol/commands/shz.h"
#include "player/managers/requests.h"
#include "player/roles/role_me.h"

void Logic_XML::SendBonusStart() {
    if (IsExit)
        return;
    tagInfo.Clear();
    WinSprite->SetActive(false);
    CL_Cmd_BonusStart request;
    request.ZQCount = countNumber;
    request.BetNumber = BetNumber;
    SendRequest(request, {.Text = "ohtertext80", .TimeOutText = "ohtertext81", .Seconds = 10});
}

void Logic_XML::ReceivingServer(tagxiaomaliInfo info) {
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
