// The table picker: a tab for each table type that is grouped with the one it was opened for, and that type's tables
// with who sits at them, asked for again every few seconds.
#pragma once

#include "base/ordered_map.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "engine/render/picture.h"
#include "net/protocol/commands/table.h"

class Label;
class ScrollView;

class HallSelectRoom final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/MySelectRoom";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage};
    static inline Ref<HallSelectRoom> Instance;
    static std::span<const WidgetField<HallSelectRoom>> DeclaredWidgets();

    void Init(u8 roomType);
    void UpdateSmallRoom(std::span<const tagTableInfo> tables);
    void JoinRoom(u16 tableID);
    // `ext` is "user id-table id-seat node". Without a picture the first built-in head is shown.
    void SetHeader(const TexturePtr& tex, std::string_view ext);

private:
    static constexpr i32 PollSeconds = 5;

    struct SmallRoomObject {
        Ref<Node> clone;
        i32 num = 0;  // Seated players.
        tagTableInfo info;
    };

    void OnCreate() override {
        Instance = this;
        BindWidgets(*this);
    }
    void OnUpdate(f32 delta) override;

    void BuildTabs();
    void SelectTab(u8 type);
    static void GetSmallRoom(u8 bigRoomID, bool showWaitLoad);
    SmallRoomObject FillRow(Ref<Node> row, const tagTableInfo& table, std::size_t position);
    void QuickJoin();
    void OpenCreateTable();
    void OpenJoinTable();
    void OpenPrivateTables(bool toJoin);

    std::vector<Ref<Node>> mCachClone;  // Every row made so far. Those beyond the last list keep what they showed.
    OrderedMap<u16, SmallRoomObject> mToRoom;
    u8 toRoomType = 0;    // The type that it was opened for.
    u8 toSelectRoom = 0;  // The type of the selected tab.
    f32 mUpdateTime = 0;  // Until the next request; 0 is no polling.
    Ref<Node> m_Tabs;
    Ref<Node> m_TabPattern;
    Ref<ScrollView> m_RoomView;
    Ref<Node> m_Rooms;
    Ref<Node> m_RoomPattern;
    Ref<Label> m_Tip;
};
