// The rows of the friend page's three lists: a head that the avatar service brings, and their end with the page.
#include "social/friends/friend_wnd_ui.h"
#include "social/friends/view_wnd_ui.h"

void FriendWndUI::SetFriendHeader(const FriendHeader& header) {
    const Picture tex = header.tex ? Picture(header.tex) : Picture();
    switch (m_ListType) {
        case FriendListType::MyFriendList:
            for (const auto& row : RelateionObj) {
                if (row && row->Friend() == header.userID && row->IsShown())
                    return row->SetLoadHeader(tex);
            }
            return;
        case FriendListType::NearList:
            for (const auto& row : NearItemList) {
                if (row && row->PlayerID() == header.userID)
                    return row->SetHeader(tex);
            }
            return;
        case FriendListType::ApplyList:
            for (const auto& row : ApplyItemList) {
                if (row->Request().SrcUserID == header.userID)
                    return row->SetHeader(tex);
            }
            return;
    }
}

void FriendWndUI::ShutDown() {
    for (auto& row : RelateionObj) {
        if (row)
            row->ShutDown();
        row.reset();
    }
    NearItemList.clear();  // Their objects are the page's own, below.
    for (Ref<Node>& object : tmpObj) {
        if (object)
            object->Destroy();
        object = {};
    }
    for (const auto& row : ApplyItemList)
        row->ShutDown();
    ApplyItemList.clear();
}
