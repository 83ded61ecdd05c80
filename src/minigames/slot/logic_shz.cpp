/*
 * Routes the server's slot commands to the window that shows them. A command passes from Handle to
 * HandleCmd, which picks a handler by its type: a spin's result goes to Main_SHZ, a bonus turn's
 * to Logic_XML, and either is dropped if that window does not exist. Leftover bonus turns become a
 * hint whose click opens the wheel. Each of the three handlers closes the waiting view first, even
 * when it then finds nothing to do.
 */
#include "minigames/slot/logic_shz.h"

#include "core/audio/global_audio_mgr.h"
#include "core/global_hall_ui_mgr.h"
#include "core/overlay/ui_common_hint_wnd.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "logon/global_logon.h"
#include "minigames/slot/logic_xml.h"
#include "minigames/slot/main_shz.h"
#include "net/net_services.h"
#include "net/protocol/commands/shz.h"
#include "player/roles/role_me.h"

bool Logic_SHZ::Init(ILogicUI& ui, const LogicParams& /*params*/) {
    // The cast is to a reference, so a UI of another type throws std::bad_cast here rather than
    // leaving a null receiver.
    NetServices::Instance().SetCmdHandler(&dynamic_cast<Logic_SHZ_UI&>(ui));
    return true;
}

void Logic_SHZ::Shutdown() {
    WindowsManager::Instance().DestroyWindow(
        Main_SHZ::SHZ_HELPER_PATH);  // A page of the main window's, with no script.
    WindowsManager::Instance().EndStage(LivesWith::MiniGame);
}

bool Logic_SHZ_UI::Init(ILogic& /*logic*/, const LogicParams& /*params*/) {
    WindowsManager::Instance().OpenWindow(Main_SHZ::SHZ_PATH);
    GlobalAudioMgr::Instance().LoadShzXmlAudio();
    GlobalAudioMgr::Instance().PlayShzMusic();
    return true;
}

bool Logic_SHZ_UI::Handle(const NetCmdPack& pack) {
    if (pack.cmd->GetMainCmdType() != MainCmdType::CMD_Main_SHZ)
        return false;
    // Still counts as handled if HandleCmd has no case for the type: the main type alone decides
    // the return value.
    HandleCmd(*pack.cmd);
    return true;
}

void Logic_SHZ_UI::StateChanged(NetState state) {
    if (state != NetState::NET_DISCONNECT)
        return;
    // The wheel may never have been opened, hence the test. LineLost itself returns if no play is
    // running, so an idle wheel is left as it is.
    if (const Ref<Logic_XML> wheel = Logic_XML::Instance)
        wheel->LineLost();
    GlobalLogon::Instance().ReconnectServer();
}

void Logic_SHZ_UI::HandleCmd(const NetCmdBase& cmd) {
    switch (cmd.GetCmdType()) {
        case CMD_LC_Cmd_MainSHZ:
            return HandleCmdMainSHZ(cmd.As<LC_CMD_SHZStart>());
        case CMD_LC_Cmd_SHZ_Connect:
            return HandleCmdConnect(cmd.As<LC_SHZ_Connect>());
        case CMD_LC_Cmd_SHZ:
            return HandleCmdBounsStart(cmd.As<LC_Cmd_BonusStart>());
        default:
            return;
    }
}

void Logic_SHZ_UI::HandleCmdMainSHZ(const LC_CMD_SHZStart& cmd) {
    GlobalHallUIMgr::Instance().CloseWaitLoad();
    if (const Ref<Main_SHZ> main = Main_SHZ::GetInstance())
        main->StartPlay(cmd.result_icons, cmd.win_score, cmd.bouns_times);
}

void Logic_SHZ_UI::HandleCmdBounsStart(const LC_Cmd_BonusStart& cmd) {
    GlobalHallUIMgr::Instance().CloseWaitLoad();
    if (const Ref<Logic_XML> wheel = Logic_XML::Instance) {
        // Filled by position, so the order must follow the fields of tagxiaomaliInfo. The last two
        // are both i64: swapping them would compile and mix up the turn's win with the play's
        // total.
        wheel->ReceivingServer({{cmd.rolling_result_icons1, cmd.rolling_result_icons2, cmd.rolling_result_icons3,
                                 cmd.rolling_result_icons4},
                                cmd.rotate_result,
                                cmd.ZQCount,
                                cmd.win_score,
                                cmd.all_score});
    }
}

// The offer outlives nothing: its action belongs to this stage and keeps only the two numbers that it needs.
void Logic_SHZ_UI::HandleCmdConnect(const LC_SHZ_Connect& cmd) {
    GlobalHallUIMgr::Instance().CloseWaitLoad();
    if (cmd.ZQCount == 0)
        return;
    const i64 stake = cmd.BetNumber;
    const i32 turns = cmd.ZQCount;
    const auto resume = [this, stake, turns] {
        WindowsManager::Instance().OpenWindow(Logic_XML::WindowPath,
                                              {this, [stake, turns](Node& node) {
                                                   // The gold is read when the wheel opens, not when
                                                   // the offer came, as it is the base to which the
                                                   // play's wins are added. The win so far starts at 0.
                                                   if (const Ref<Logic_XML> wheel = node.Get<Logic_XML>())
                                                       wheel->GetOneInfo(Me().GetGlobel(), stake, 0, turns);
                                               }});
    };
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint("", StringTable::GetString("kzv_SHZ"), {.Clicked = {this, resume}},
                                                     {});
}
