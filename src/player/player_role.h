// The root of the player model and the only way to its managers. It also does what spans several of them: game
// events, counting and crediting catches, and what a log-off, a reconnection or a new day does to each.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "player/game_event.h"
#include "player/managers/manager_set.h"
#include "sea/seats.h"

class ClientMsgHandle;
struct CatchedData;

class RoleAchievementManager;
class RoleActionManager;
class RoleAnnouncement;
class RoleChar;
class RoleCharm;
class RoleCheck;
class RoleChest;
class RoleEntity;
class RoleExChange;
class RoleForge;
class RoleGameData;
class RoleGiff;
class RoleInfo;
class RoleItem;
class RoleLauncher;
class RoleLottery;
class RoleMail;
class RoleMessage;
class RoleMiNiGame;
class RoleMonth;
class RoleMonthCard;
class RoleOnlineReward;
class RoleOperate;
class RolePackage;
class RoleQuery;
class RoleRank;
class RoleRecharge;
class RoleRelation;
class RoleRelationRequest;
class RoleShop;
class RoleStatesMessage;
class RoleTable;
class RoleTaskManager;
class RoleTitle;
class RoleVip;

class PlayerRole final : public Singleton<PlayerRole> {
public:
    // Makes the managers and installs their router as the network's final handler.
    PlayerRole();
    ~PlayerRole();

    void OnInit() { OnClearTempFile(); }
    // Deletes the downloaded rank and match lists that are out of date.
    void OnClearTempFile();

    ::RoleInfo& RoleInfo() { return m_Managers.Get<::RoleInfo>(); }
    ::RoleItem& ItemManager() { return m_Managers.Get<::RoleItem>(); }
    ::RoleRelation& RelationManager() { return m_Managers.Get<::RoleRelation>(); }
    ::RoleMail& MailManager() { return m_Managers.Get<::RoleMail>(); }
    ::RoleTaskManager& TaskManager() { return m_Managers.Get<::RoleTaskManager>(); }
    ::RoleCheck& CheckManager() { return m_Managers.Get<::RoleCheck>(); }
    ::RoleAchievementManager& AchievementManager() { return m_Managers.Get<::RoleAchievementManager>(); }
    ::RoleActionManager& ActionManager() { return m_Managers.Get<::RoleActionManager>(); }
    ::RoleMonth& MonthManager() { return m_Managers.Get<::RoleMonth>(); }
    ::RoleEntity& EntityManager() { return m_Managers.Get<::RoleEntity>(); }
    ::RoleGiff& GiffManager() { return m_Managers.Get<::RoleGiff>(); }
    ::RoleCharm& CharmManager() { return m_Managers.Get<::RoleCharm>(); }
    ::RoleRank& RankManager() { return m_Managers.Get<::RoleRank>(); }
    ::RoleQuery& QueryManager() { return m_Managers.Get<::RoleQuery>(); }
    ::RoleTable& TableManager() { return m_Managers.Get<::RoleTable>(); }
    ::RoleTitle& TitleManager() { return m_Managers.Get<::RoleTitle>(); }
    ::RoleChest& ChestManager() { return m_Managers.Get<::RoleChest>(); }
    ::RoleShop& ShopManager() { return m_Managers.Get<::RoleShop>(); }
    ::RoleOnlineReward& RoleOnlineReward() { return m_Managers.Get<::RoleOnlineReward>(); }
    ::RoleGameData& RoleGameData() { return m_Managers.Get<::RoleGameData>(); }
    ::RolePackage& RolePackage() { return m_Managers.Get<::RolePackage>(); }
    ::RoleLauncher& RoleLauncher() { return m_Managers.Get<::RoleLauncher>(); }
    ::RoleMessage& RoleMessage() { return m_Managers.Get<::RoleMessage>(); }
    ::RoleRecharge& RoleRecharge() { return m_Managers.Get<::RoleRecharge>(); }
    ::RoleAnnouncement& RoleAnnouncement() { return m_Managers.Get<::RoleAnnouncement>(); }
    ::RoleOperate& RoleOperate() { return m_Managers.Get<::RoleOperate>(); }
    ::RoleStatesMessage& RoleStatesMessage() { return m_Managers.Get<::RoleStatesMessage>(); }
    ::RoleExChange& RoleExChange() { return m_Managers.Get<::RoleExChange>(); }
    ::RoleLottery& RoleLottery() { return m_Managers.Get<::RoleLottery>(); }
    ::RoleVip& RoleVip() { return m_Managers.Get<::RoleVip>(); }
    ::RoleMonthCard& RoleMonthCard() { return m_Managers.Get<::RoleMonthCard>(); }
    ::RoleMiNiGame& RoleMiNiGame() { return m_Managers.Get<::RoleMiNiGame>(); }
    ::RoleChar& RoleChar() { return m_Managers.Get<::RoleChar>(); }
    ::RoleRelationRequest& RoleRelationRequest() { return m_Managers.Get<::RoleRelationRequest>(); }
    ::RoleForge& RoleForge() { return m_Managers.Get<::RoleForge>(); }
    ManagerSet& Managers() { return m_Managers; }

    // Advances the tasks, achievements and activities that count this event.
    void HandleEvent(EventTargetType EventID, u32 BindParam, u64 Param);
    // Reports the present totals again, so that goals which wait for a total are judged at once.
    void UpdateRoleEventHandle();

    // Turns the local player's catch into game events, lottery score, statistics and experience.
    void HandeCatchFishData(const CatchedData& cd);
    // Nothing in the model depends on a shot: its price arrives as a debit of the seat.
    void HandleLaunchBullet(ClientSeatId, u8 /*bulletType*/, u8 /*rateIndex*/) {}
    // Credits or debits a seat in the currency of the room. False when refused, which changes nothing.
    bool OnAddUserGlobelByCatchedData(ClientSeatId Seat, i64 GlobelSum);
    // The balance and the diamonds that a seat's cannon shows; 0 for an empty seat.
    i64 GetPlayerGlobelBySeat(ClientSeatId clientSeat);
    u32 GetPlayerDiamondlBySeat(ClientSeatId Seat);

    // Each raises the role's change event, unless the amount is 0.
    void OnAddUserExp(u32 Exp);
    void AddGlobel(i64 amount);
    void AddFishCoin(i64 amount);
    void AddCrystal(i64 amount);

    void OnUserLeaveTable();
    void OnUserLogout();
    // After the server has sent the whole record again: the managers forget their lists and open windows reload.
    void OnRoleResetOtherInfo();
    void UpdateDayByServer();

private:
    ManagerSet m_Managers;
    std::unique_ptr<ClientMsgHandle> m_NetMsgHandle;
};
