// Private tables. In one mode the player buys a table and gives it a password; in the other, joins one by its number
// and password, once the server has said of which type it is.
#pragma once

#include "core/windows/view.h"

class HallCreateRoom final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/CreateRoom";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage};
    static inline Ref<HallCreateRoom> Instance;

    void ShowWnd(bool IsJoinRoom, u8 toSelectTypeID);
    void SendCreate();
    void FindRoomType();
    // The answer to FindRoomType.
    void SendJoinRoom(u8 foundType);

private:
    void OnCreate() override;
    void OnJoinClicked();

    std::string Entered(std::string_view input) const;
    template <class T>
    T EnteredNumber(std::string_view input) const;

    u32 ConsumeDiamonds = 0;
    u8 RoomType = 0;
};
