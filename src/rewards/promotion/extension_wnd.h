// The promotion window of players who recruit others: a card with a QR code of their own registration link, the
// commission earned on the recruits' recharges, and the way to customer service.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "core/windows/view.h"
#include "engine/routine.h"

class Label;

struct MoneylistInfo {
    std::string accountname;
    std::string create_time;
    std::string agent_level;
    i32 return_charge = 0;  // In hundredths.
};

struct MoneyInfo {
    std::string all_score;
    std::string today_score;
    std::string score;
    std::string all_subs;
};

class ExtensionIteminfo final : public Component {
public:
    void Bind(Bindings& bindings) override;
    void Init(const std::string& varAccount, const std::string& varTime, const std::string& varLevel, i32 varMoney);

    // "ab*****yz", cut by characters.
    static std::string MaskAccount(std::string_view account);
    // "2019-05-12 10:20:30" as "19-05-12 10:20".
    static std::string ShortTime(std::string_view time);

private:
    Ref<Label> mAccount;
    Ref<Label> mTime;
    Ref<Label> mlevel;
    Ref<Label> mMoney;
};

class ExtensionWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/ExtensionWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static constexpr std::size_t RowsPerPage = 7;
    static constexpr std::size_t LongestLinkData = 512;

    // What the agent service answers, made safe to stand in a query value: controls, blanks, '#', '&' and what is not
    // ASCII are percent-encoded, an existing %XX stays. None when it is too long.
    static std::optional<std::string> QueryValue(std::string_view text);
    // Only http and https links go into a QR code.
    static bool IsWebLink(std::string_view text);
    static std::vector<MoneylistInfo> ReadEarnings(const Json& reply);
    // By level, lowest first; for equal levels the later time first.
    static void SortEarnings(std::vector<MoneylistInfo>& list);
    static std::size_t PageCount(std::size_t rows) { return (rows + RowsPerPage - 1) / RowsPerPage; }
    // A whole number of hundredths as an amount; 0 for what is not one.
    static f32 Hundredths(std::string_view text);

    const std::vector<MoneylistInfo>& Earnings() const { return listMoneyInfo; }
    const std::string& SavedPicture() const { return mpath; }

private:
    void OnCreate() override;

    void bg0Init(Ref<Node> page);
    void bg1Init(Ref<Node> page);
    void bg2Init(Ref<Node> page);
    void OnchangMoney();
    void OnchangWallet();
    void OnchangService();
    void OnClickDuiHuan();
    void Hide(u8 page);
    void OnClickGenrer();
    Routine GetParamrter(std::string path, u8 type);
    void dwCode(const std::string& text);
    void OnClickBaoCun();
    void OnClickShare();
    void ShareImage();
    Routine getScreenTexture(bool save);
    void HideNotiy(bool show);
    void OnClickLeft();
    void OnClickFight();
    void SetMoneyItemInfo();
    void SetMoney(const MoneyInfo& money);
    void SendFeedback();

    std::vector<Ref<Node>> mbg;
    std::vector<Ref<Label>> mGold;
    Ref<Node> mCard;
    Ref<Node> mItem;
    Ref<Node> mGrid;
    std::vector<Ref<Node>> mRows;
    std::vector<MoneylistInfo> listMoneyInfo;
    std::size_t FileCount = 1;
    std::string mpath;
    RoutineHandle m_Link;
    RoutineHandle m_Earnings;
};
