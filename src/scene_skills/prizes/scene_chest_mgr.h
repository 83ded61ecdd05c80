// The chest window of a table. A chest flies in from a caught fish and offers four boxes for a time; when it ends, the
// closed ones show what they held. Further chests wait their turn. What a chest holds is RoleChest's to know.
#pragma once

#include <deque>
#include <vector>

#include "base/types.h"
#include "core/spend_guard.h"
#include "core/windows/widget_table.h"
#include "scene/cannon/c_line_move.h"
#include "scene_skills/prizes/box_show.h"
#include "scene_skills/prizes/chest_boxes.h"

class HitArea;
class Label;
struct ChestOnceStates;
struct tagChestActionEvent;
struct tagChestConfig;

class SceneChestMgr final : public Referable, BoxShow::Window {
public:
    static std::span<const WidgetField<SceneChestMgr>> DeclaredWidgets();
    void Init();
    void ShutDown();
    // Both run every frame.
    void Update(f32 delta) { m_BoxShow.Update(delta); }
    void UpdateInvTime(f32 delta);

    // Starts a chest's flight from a place of the UI's world.
    void MoveBox(Vec3 from);

    // What the server says of the chest.
    void ShowChestWindow(const tagChestActionEvent& chest);
    void OnOpenBox(const ChestOnceStates& box, bool immediately, bool withEffect);
    // Unless forced, it first shows what the closed boxes held.
    void HideChestWindow(bool force);
    void OnReset();

private:
    enum class MsgType { SHOW, OPEN, HIDE };

    // The window plays these one at a time, and only while a chest has landed.
    struct Message {
        MsgType Type{};
        u8 ChestTypeID = 0;
        u8 ChestOnlyID = 0;
        u32 ActionTime = 0;
    };

    struct BoxFly {
        Ref<Node> m_goEffect1;
        CLineMove m_PathMove;
    };

    Vec3 BoxPlace(u8 index) const override;
    void ShowLabel(u8 index) override;
    void SetButton(bool enabled) override;
    void BoxRocked(const OpenParma& open) override;

    const tagChestConfig* Config() const;
    void ShowBg();
    void SetBoxCount();
    void MoveChests(f32 delta);
    void PlayMessage();
    void DoShow(const Message& show, bool immediately);
    bool RevealNextBox();
    void SetCostInfo(u8 opened);
    bool IsShowingActiveChest() const;
    // Whether it asked for the box.
    bool OnClickBtn(u8 index);
    void CloseActiveChest();

    Ref<Node> m_Obj_Chest;
    Ref<Node> Container;
    Ref<Node> m_Entrances;  // Of the boxes, played through at once for a chest that is already open.
    Ref<HitArea> m_Cancel;
    Ref<Label> m_Time;
    Ref<Node> m_WaitingChests;  // Shows how many more have landed.
    Ref<Label> m_WaitingCount;
    std::array<ChestBox, BoxShow::BoxCount> m_Boxes;
    std::array<ChestBoxPlate, BoxShow::BoxCount> m_Plates;
    BoxShow m_BoxShow{*this};
    std::vector<BoxFly> m_FlyBoxs;
    std::deque<Message> m_MessageList;
    f32 m_fMessageDelay = 0;
    i32 m_byStoreBoxs = 0;  // Landed and not yet closed, the one on show included.

    u8 m_byChestOnlyID = 0;
    u8 m_byChestTypeID = 0;
    f32 m_fDealTime = -1;
    u32 m_Price = 0;  // Of the next box, in diamonds.
    // Until the server says what the box held, or that the chest is closed.
    SpendGuard m_Opening{"A chest's box"};
    std::array<bool, BoxShow::BoxCount> m_IsChecked{};
    std::vector<u8> m_nChestRewardidList;  // Not yet given to a box.
};
