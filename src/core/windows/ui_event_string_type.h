// The events by which whatever changes data tells the open windows to refresh.
#pragma once

#include <string_view>

// The one list that gives the enumeration its values and the events their names.
// clang-format off
#define UI_EVENTS(EVENT) \
    EVENT(None, 0) \
    EVENT(HallMatchGUID, 1) \
    EVENT(FishSceneGUID, 2) \
    EVENT(SmallGameGUID, 3) \
    EVENT(NewFishSceneGUID, 4) \
    EVENT(NextGUID, 5) \
    EVENT(SetGUID_UIState, 6) \
    EVENT(FireBullet, 7) \
    EVENT(UpdateBigMatchSelfToDayRank, 8) \
    EVENT(UpdateBigMatchSelfToDayIntegral, 9) \
    EVENT(UpdateBigMatchSelfWeekIntegral, 10) \
    EVENT(UpdateBigMatchSelfBulletCount, 11) \
    EVENT(UpdateBigMatchOhterBulletCount, 12) \
    EVENT(UpdateBigMatchResult, 13) \
    EVENT(FinishedGUIDTask, 14) \
    EVENT(UpdateFirstScour, 15) \
    EVENT(UpdateFishCoin, 16) \
    EVENT(UpdateInformationHead, 17) \
    EVENT(UpdateInformationGender, 18) \
    EVENT(UpdateInformationAddress, 19) \
    EVENT(UpdateInformatSignature, 20) \
    EVENT(UpdateOnlinReward, 21) \
    EVENT(UpdateBagData, 22) \
    EVENT(DestroyRank, 200) \
    EVENT(UpdateTesture, 201) \
    EVENT(UpdateAccount, 202) \
    EVENT(UpdateActiviRed, 203) \
    EVENT(UpdateActiviDate, 204) \
    EVENT(UpdateActiviDate1, 205) \
    EVENT(UpdateBtnsGrid, 206) \
    EVENT(UpdateNearListData, 207) \
    EVENT(UpdateFriendRed, 208) \
    EVENT(SetFriendHeader, 209) \
    EVENT(UpdateListData, 210) \
    EVENT(DeleteFriend, 211) \
    EVENT(RefreshGiftBtn, 212) \
    EVENT(UpdateApplyListData, 213) \
    EVENT(UpateQueryListDate, 214) \
    EVENT(SetHeader, 215) \
    EVENT(ShowApplyCodeWnd, 216) \
    EVENT(UpdateFriendsState, 217) \
    EVENT(UpdateChateInfo, 218) \
    EVENT(AddNewMsg, 219) \
    EVENT(ShowSend, 220) \
    EVENT(SendSetHeader, 221) \
    EVENT(YUEKa, 222) \
    EVENT(UpdateName, 223) \
    EVENT(UpdaSing, 224) \
    EVENT(OpenMatchRank, 225) \
    EVENT(UpdateMatchTex, 226) \
    EVENT(UpdateCurMatchRank, 227) \
    EVENT(SetSceneMatchRankHeader, 228) \
    EVENT(UpdateSendPass, 229) \
    EVENT(SetWriteLabel, 230) \
    EVENT(ShowPlayNotiy, 231) \
    EVENT(ShowSystemNotiy, 232) \
    EVENT(ShowBossNotiy, 233) \
    EVENT(HideNotiy, 234) \
    EVENT(AutoStateUpdate, 235)
// clang-format on

enum class UIEventStringType {
#define UI_EVENT_VALUE(name, value) name = (value),
    UI_EVENTS(UI_EVENT_VALUE)
#undef UI_EVENT_VALUE
};

std::string_view NameOf(UIEventStringType event);
