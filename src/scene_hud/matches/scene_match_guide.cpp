/*
 * Shows the match hint once for a player and records that in a small local file.
 * ShowSceneMatchGuide reads the file first, then Init builds the panel, wires its buttons and
 * saves the flag. The flag is written on showing, not on closing, so a player who quits with the
 * panel open won't see it again. LevelScene leaves the table and drops the panel.
 */
#include "scene_hud/matches/scene_match_guide.h"

#include "core/resources/res_manager.h"
#include "core/runtime_info.h"
#include "core/scene_obj_mgr.h"
#include "core/string_table.h"
#include "player/roles/role_me.h"
#include "scene_hud/bars/leave_table.h"
#include "ui/widgets/label.h"

void SceneMatchGuide::InitObj() {
    m_obj = ResManager::Instance().LoadObject("Scen_MatchGuide_Wnd", "SceneRes/Prefab/UI/MatchGuide/");
}

void SceneMatchGuide::ShowSceneMatchGuide() {
    LoadSceneMatchGuide();
    if (m_bNeedGuide != 0 || m_BaseWndObject)
        return;
    Init();
    // The label is still null if the prefab failed to load or has fewer than three children.
    if (m_UIDescLable)
        m_UIDescLable->SetText(StringTable::GetString("Match_Scene_Guide"));
}

void SceneMatchGuide::Init() {
    if (!m_obj)
        InitObj();
    // Returning here leaves the flag at 0 and the file unwritten, so the hint can be tried again
    // next time.
    if (!m_obj)
        return;
    m_BaseWndObject = m_obj->Instantiate(SceneObjMgr::Instance().UIPanelTransform());
    const auto children = m_BaseWndObject->Children();
    if (children.size() > 2)
        m_UIDescLable = children[2]->Get<Label>();
    // The first two children are the buttons and the third is the text, so the order in the prefab
    // matters. The bound keeps a shorter prefab from being read past its end.
    for (std::size_t i = 0; i < std::min<std::size_t>(children.size(), 2); ++i)
        ::OnClick(this, children[i], {}, HeldPress("the loading view, which covers the screen at once"),
                  [this] { LevelScene(); });
    m_bNeedGuide = 1;
    SaveSceneMatchGuide();
}

void SceneMatchGuide::SaveSceneMatchGuide() const {
    Bytes bytes{m_bNeedGuide};
    const u32 userId = Me().GetUserID();
    // Lowest byte first: user id 0x01020304 is stored as 04 03 02 01 after the flag, five bytes in
    // all. LoadSceneMatchGuide must read the same order.
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<u8>(userId >> shift));
    RuntimeInfo::SaveLocalFile(FileName, bytes);
}

// A file too short to hold the user id is taken as missing.
bool SceneMatchGuide::LoadSceneMatchGuide() {
    const std::optional<Bytes> bytes = RuntimeInfo::GetLocalFile(FileName);
    if (!bytes || bytes->size() < FileSize)
        return false;
    u32 userId = 0;
    for (std::size_t i = 0; i < 4; ++i)
        userId |= u32{(*bytes)[1 + i]} << (8 * i);
    // A flag saved for another account counts as not shown, so the hint appears again after a
    // change of player.
    m_bNeedGuide = userId == Me().GetUserID() ? (*bytes)[0] : u8{0};
    return true;
}

void SceneMatchGuide::LevelScene() {
    LeaveRunningTable();
    if (m_BaseWndObject)
        m_BaseWndObject->Destroy();
    m_BaseWndObject = nullptr;
}
