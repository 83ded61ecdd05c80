// The windows of a fishing table: it opens the bar that suits the room, owns what is shown over the sea, and closes
// everything when the table ends.
#pragma once

#include "core/logic/logic.h"
#include "scene_hud/scene_locked_ui.h"
#include "sea/seats.h"

class SceneLogic;
struct CatchedData;
struct tagItemConfig;

class SceneLogicUI final : public ILogicUI {
public:
    static inline Ref<SceneLogicUI> Instance;

    SceneLogicUI();
    ~SceneLogicUI() override;

    bool Init(ILogic& logic, const LogicParams& params) override;
    // Opens the bar, once the table's managers stand.
    void InitByScene();
    void Update(f32 delta) override;
    void UpdateInvTime(f32 delta) override;
    void Shutdown() override;

    // Shows the big-win window if the catch is the player's own and large enough.
    void ShowWonderfulUI(const CatchedData& cd);
    static bool IsBigWin(const CatchedData& cd);
    void ShowClearSceneMsg();
    void ShowChangeLauncherWnd();
    void ShowFishCoinWnd();
    void ShowGiftEff(ClientSeatId from, ClientSeatId to, u8 giftIndex);

    // Item cards fly between two places of the UI's world.
    void MoveCard(Vec3 start, Vec3 end, u32 itemId, bool bigRandom);
    void MoveDropCard(Vec3 start, Vec3 end, const tagItemConfig& item, u32 count, bool bigRandom);

    void ShowLotteryDraw();
    void DestroyLottertDraw();
    void ShowCardChoose(u16 rewardId);
    // Ends every show over the sea, and the prize games, for a table that is rebuilt.
    void ClearShows();

    SceneLockedUI& LockedFishUI() { return m_LockedFishUI; }

private:
    struct Shows;

    Ref<SceneLogic> m_Logic;
    std::unique_ptr<Shows> m_Shows;
    SceneLockedUI m_LockedFishUI;
    f32 isShow = 10;  // Seconds since the cannon window was opened, counted only while its list is being refreshed.
};
