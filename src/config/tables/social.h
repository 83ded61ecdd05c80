#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/types.h"

// The limits and texts of what players do with each other: gifts, friends, mail, titles, notices and sharing.

struct tagGiffConfig {
    u8 LimitDay{};
    u8 SendSumLimitByDay{};
    u8 AcceptSubLimitByDay{};
    u8 SendOnceUserLimitByDay{};
    u16 RewardID{};
    u8 MaxUserGiffSum{};
};

// A gift that raises or lowers the receiver's charm.
struct tagCharmOnce {
    u32 UserGlobel{};
    u32 UserMedal{};
    u32 UserCurrcey{};
    u8 Index{};
    i32 ChangeCharmValue{};
    u32 ItemID{};
    u32 ItemSum{};
    std::string PicName;
};

struct tagCharmConfig {
    u8 CharmMaxItem{};
    OrderedMap<u8, tagCharmOnce> CharmIndexMap;
};

struct tagRoleRelation {
    u8 MaxRelationSum{};
};

struct tagMailConfig {
    u8 MailLimitDay{};
    u8 MaxUserMailSum{};
    u8 ClientShowMailSum{};  // The client asks for more mail only while it holds fewer titles than this.
};

struct tagTitleConfig {
    u8 TitleID{};
    std::string TitleName;
};

struct tagTitleMap {
    OrderedMap<u8, tagTitleConfig> m_TileMap;
};

// How many seconds one kind of scrolling notice stays up.
struct Broadcasttime {
    f32 normal{};
    f32 fast{};  // Applies while more than `maxnormal` notices wait.
    f32 maxnormal{};
    f32 lengthTime{};  // Added for a text that has to scroll.
};

struct NotiyTime {
    OrderedMap<u8, Broadcasttime> m_NotiyTime;
};

struct tagShareConfig {
    OrderedMap<std::string, bool> PackageMap;
};

// The share texts of one agent's package.
struct tagAgentPackageShareInfo {
    std::string MainID;
    std::string RandomSubID;
    std::string Title;
    std::string Context;
    std::string Webpage;
};

struct tagShareInfo {
    std::string Title;
    std::string Context;
    std::string Webpage;
    std::vector<tagAgentPackageShareInfo> AgentInfo_Android;
};

// The texts of the promotion window.
struct ExtensionsystemInfo {
    std::string serviceTime;
    std::string minMoney;
    std::string MaxMoney;
    std::string PublicNumber;
    std::string QQ;
    std::string levelAgent1;
    std::string levelAgent2;
    std::string levelAgent3;
    std::string url;
    std::string ShoruUrl;
};
