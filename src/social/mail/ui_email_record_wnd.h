// The items that the player gave to other players and received from them, four to a page, opened from the mailbox.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/windows/base_wnd.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "net/protocol/commands/item.h"

class Label;

class UIEmailRecordElement final : public BaseWnd {
public:
    static std::span<const WidgetField<UIEmailRecordElement>> DeclaredWidgets();

    void Init(Ref<Node> row);
    void SetInfo(const tagRoleSendItem& record);

    Ref<Label> ContextLabel;
    Ref<Label> TimeLaebl;
};

class UIEmailRecordWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "EmailRes/UIEmailRecordWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall, WhenClosed::Hidden};
    static inline Ref<UIEmailRecordWnd> mInstance;
    static Ref<UIEmailRecordWnd> Instance() { return mInstance; }
    static std::span<const WidgetField<UIEmailRecordWnd>> DeclaredWidgets();

    // The last page that may be asked for.
    static constexpr u8 LastPage = 50;

    void UpdateEmailRecordData();
    // A page has arrived; its records are already in the item manager's list.
    void UpdateEmailRecordData(std::span<const tagRoleSendItem> records);
    void ShowInfo(u8 page);

    u8 FlipIndex = 1;
    u8 Flipcount = 4;
    bool IsSeng = false;

    const std::vector<std::shared_ptr<UIEmailRecordElement>>& Rows() const { return tmpObj; }

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void Previous();
    void Next();

    const std::vector<tagRoleSendItem>* recordList = nullptr;
    std::vector<std::shared_ptr<UIEmailRecordElement>> tmpObj;
    Ref<Node> m_NoneItem;
    Ref<Node> m_Grid;
    Ref<Node> m_Item;
    Ref<Node> m_Flip;
    Ref<Label> m_FlipIndex;
};
