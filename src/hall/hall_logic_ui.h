// The hall's pages. One is shown at a time; a window that turns the page calls ChangeHallWind.
#pragma once

#include "base/callback.h"
#include "core/logic/logic.h"
#include "engine/routine.h"

class HallLogic;

// Which page the hall is on.
class HallLogicUIStatue {
public:
    enum class Hall_State : u8 {
        Hall_Btns,
        None = Hall_Btns,
        Hall_Mian,
        Hall_SelectRoom,
        Hall_Information,
        Hall_Shop,
        Hall_Activity,
        Hall_FreeRach,  // The matches.
        Hall_Sign,
        Hall_Friend,
        Hall_Bag,
        Hall_Rank,
        Hall_FriendRank,
        Hall_SmallGames,
        Hall_Email,
        Hall_Task,
    };

    struct Hall_STATE {
        Hall_State m_state = Hall_State::Hall_Mian;
    };

    void Init() { m_HallState = {}; }
    void ChangeWindStatue(Hall_State statue) { m_HallState.m_state = statue; }
    const Hall_STATE& GetHallStatue() const { return m_HallState; }

private:
    Hall_STATE m_HallState;
};

using Hall_State = HallLogicUIStatue::Hall_State;

class HallLogicUI final : public ILogicUI {
public:
    static constexpr u8 NoRoom = 255;

    // What a table leaves behind for the next visit: a type to join at once, or the wish to see the matches.
    static inline u8 NextJoinRoomType = NoRoom;
    static inline bool FishGameGoToMatch = false;
    static inline bool JoinNewFishScene = false;

    bool Init(ILogic& logic, const LogicParams& obj) override;
    void Shutdown() override;

    // Closes the pages, records the state and opens its window. Some states have none: their caller opens its own.
    // The callback runs only for the room carousel, once that is there.
    void ChangeHallWind(Hall_State statue, Callback<void()> callback = {});
    // The last and the first of those steps.
    void ChangeWind(Hall_State statue, Callback<void()> callback = {});
    void MyShutDown(Hall_State uiID);
    const HallLogicUIStatue::Hall_STATE& GetWindStatue() const { return m_UIStatue.GetHallStatue(); }

    void HallMainInit();
    void HallActivity();

    // If the hall was only passing the player on to another table, it has to open after all.
    void OnJoinFailed();

    bool PLuckdraw = false;  // The lucky wheel is not to ask again during this visit.

private:
    Routine Open();
    void ShowFirstPage();

    Ref<HallLogic> m_Logic;
    HallLogicUIStatue m_UIStatue;
    bool m_PassingThrough = false;
};
