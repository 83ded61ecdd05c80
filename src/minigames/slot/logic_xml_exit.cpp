// The end of a bonus play: its total shown for five seconds, or until the player collects it, and then the main
// window again, which goes on spinning by itself if it did before.
#include "base/format.h"
#include "minigames/slot/logic_xml.h"
#include "minigames/slot/main_shz.h"
#include "minigames/slot/xiaomali_info.h"
#include "player/roles/role_me.h"
#include "ui/widgets/label.h"

void Logic_XML::CheckExit() {
    if (countNumber != 0) {
        IsExit = false;
        return;
    }
    Me().SetGlobel(branchNumber);
    m_Playing = false;
    mExit->SetActive(true);
    ExitWin->SetText(ToText(WingeNumber));
    Play(Sound::Exit);
    IsExit = true;
    IsStart = false;
    m_Leaving = StartRoutine(Leave());
}

Routine Logic_XML::Leave() {
    co_await Seconds(5);
    EndPlay();
}

// The player need not wait out the total: the panel's button closes the wheel at once. The turn's own display, which
// would otherwise play on behind the panel, ends with it, so that nothing of this play is left to run into the next.
void Logic_XML::Collect() {
    if (!m_Leaving.IsRunning())
        return;
    StopRoutines();
    Highlight->SetActive(false);
    EndPlay();
}

void Logic_XML::EndPlay() {
    PutAway();
    if (const Ref<Main_SHZ> main = Main_SHZ::GetInstance())
        main->CheckAutoSendStart(WingeNumber);
}

// The wheel goes, ready to open for the next play.
void Logic_XML::PutAway() {
    mExit->SetActive(false);
    ResetTurn();
    GetNode().SetActive(false);
    for (const Ref<xiaomaliInfo>& reel : mIcon) {
        reel->GetNode().SetPosition(Vec3(0));
        reel->GetNode().SetActive(true);
    }
}
