// Makes a few rows serve a list of any length: the row that scrolls out of view moves to the other end and takes the
// next index. It sits on a Grid whose parent is a ScrollView. Each row's name is its index.
#pragma once

#include <vector>

#include "base/callback.h"
#include "ui/widgets/widget.h"

class ScrollView;

class XLoopScrollView : public Component {
public:
    // A row has to show the data of the index that it is named by. Rows beyond the count are hidden, but also reported.
    using OnItemChange = Callback<void(Node& row)>;

    static int IndexOf(const Node& row);

    void SetDelegate(OnItemChange callback) { m_pItemChangeCallBack = std::move(callback); }
    void Init(int maxCount);
    // Starts again from index 0, with the rows back in their first cells.
    void UpdateListItem(int count);
    void UpdateVisibleItem();
    void OnItemChangeMsg(Node& row) { m_pItemChangeCallBack(row); }

    // From the start of the list to its end.
    const std::vector<Ref<Widget>>& GetItemList() const { return m_itemList; }
    // The first T in or below each row.
    template <class T>
    std::vector<Ref<T>> GetItemList() const;

private:
    void OnLateUpdate(f32 delta) override;
    bool MoveRow(bool toFront);

    std::vector<Ref<Widget>> m_itemList;
    Ref<ScrollView> m_scrollView;
    OnItemChange m_pItemChangeCallBack;
    Vec3 m_Step{0};  // From a row to the next.
    int m_MaxCount = 0;
};

template <class T>
std::vector<Ref<T>> XLoopScrollView::GetItemList() const {
    std::vector<Ref<T>> items;
    for (const Ref<Widget>& row : m_itemList)
        items.push_back(row->GetNode().template GetInChildren<T>());
    return items;
}
