// Private tables. In one mode the player buys a table and gives it a password; in the other, joins one by its number
// and password, once the server has said of which type it is.
#pragma once

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Label;
class TextInput;

class HallCreateRoom final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/CreateRoom";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage};
    static inline Ref<HallCreateRoom> Instance;
    static std::span<const WidgetField<HallCreateRoom>> DeclaredWidgets();

    void ShowWnd(bool IsJoinRoom, u8 toSelectTypeID);
    void SendCreate();
    void FindRoomType();
    // The answer to FindRoomType.
    void SendJoinRoom(u8 foundType);

private:
    void OnCreate() override;
    void OnJoinClicked();

    static std::string Entered(const Ref<TextInput>& input);
    template <class T>
    static T EnteredNumber(const Ref<TextInput>& input);

    u32 ConsumeDiamonds = 0;
    u8 RoomType = 0;
    Ref<Node> m_CreatePanel;
    Ref<Node> m_JoinPanel;
    Ref<Label> m_Price;
    Ref<Label> m_PriceTip;
    Ref<TextInput> m_NewPassword;
    Ref<TextInput> m_TableNumber;
    Ref<TextInput> m_TablePassword;
};
