// The hall's mailbox on the game server: a tab of the game's mail, a tab of players' mail and the friends' daily
// gifts, the details of the chosen row with its attachments, and the buttons to claim, claim all and delete.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/windows/base_wnd.h"
#include "core/windows/view.h"
#include "net/protocol/commands/giff.h"
#include "net/protocol/commands/mail.h"
#include "player_data/mail/role_mail.h"

class Label;
class Sprite;
class Toggle;

// One row of a tab. It keeps a copy of what it shows, since the managers replace their lists.
class UIEmaillItemInfo final : public BaseWnd {
public:
    void CreateEmail(Ref<Node> row, const tagSystemMail& mail);
    void CreateEmail(Ref<Node> row, const tagNormalMail& mail);
    void CreateEmail(Ref<Node> row, const tagGiffClientInfo& gift);

    std::optional<tagSystemMail> m_SystemMail;
    std::optional<tagNormalMail> m_NormalMail;
    std::optional<tagGiffClientInfo> m_Gift;
    bool isGift = false;
    u32 GiffID = 0;
    // The row's two captions of its kind, dull and chosen.
    Ref<Sprite> m_YoujianSprite;
    Ref<Sprite> m_YoujianSpriteOn;

private:
    void Caption(const std::string& title, u8 age);
};

// One attachment of the details: its icon and count.
class UImailRewardEvent final : public BaseWnd {
public:
    void Attach(Ref<Node> row);
    void Init(std::string_view icon, u32 count);

    Ref<Sprite> m_IconSprite;
    Ref<Label> m_NumLabel;
};

// A row of the second layout, which lists placeholders.
class UIMailListItemElement final : public BaseWnd {
public:
    void UpdateMailListItem(Ref<Node> row);

    bool isInDeleteView = false;
    bool isNeedDelete = false;

private:
    Ref<Node> m_CoinIcon;
    Ref<Node> m_MailTime;
    Ref<Toggle> m_IsSelectButton;
};

class UIEmailWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/UIEmailWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall, WhenClosed::Hidden};
    static inline Ref<UIEmailWnd> Instance;

    // The text of a game mail from its template: the first pair of braces holds the id of a match (`match`) or of an
    // item sold in the gold shop, and becomes that name as it is. Empty when there is no such pair or no such name.
    static std::string Analysis(std::string_view text, bool match);
    // The decimal digits of the text, in order, as a number; 0 for none or for too many.
    static u32 Getnumbers(std::string_view text);
    // "X1000", "X2W".
    static std::string AttachmentCount(u32 count);

    void Updatemaill();
    void ShowSystemMaill();
    void ShouYuYouMaill();
    void ShowRed();

    bool IsMaill = true;
    bool IsGiff = false;
    u32 MailID = 0;
    u32 GiffID = 0;

    const std::vector<std::shared_ptr<UIEmaillItemInfo>>& SystemRows() const { return AllSystem; }
    const std::vector<std::shared_ptr<UImailRewardEvent>>& Attachments() const { return AllReward; }
    const std::vector<std::shared_ptr<UIEmaillItemInfo>>& FriendRows() const { return AllYuYou; }

private:
    void OnCreate() override;

    void OnDestroy() override;

    void SendGetMailItem();
    void GetAllMailItem();
    void FunBtnGet();
    void FunBtnOneKeyGet();
    void FunBtnOneKeyDel();
    void OpenRecords();
    void CloseCurrentWindow();

    void ShowSystemDetails(const tagSystemMail& mail);
    void ShowNormalDetails(const tagNormalMail& mail);
    void ShowGiftDetails(const tagGiffClientInfo& gift);
    void ShowAge(u8 age);
    void HideAttachments();
    // False, with an error line, when the resource lacks the attachment template.
    bool ShowAttachment(std::size_t index, u32 itemId, u32 count);
    void Btnstate(bool claim);
    void ShowEmpty(bool empty);
    void RemoveRows(std::vector<std::shared_ptr<UIEmaillItemInfo>>& rows);
    Ref<Node> MakeRow(std::size_t index);
    void ArrangeGrid(const Ref<Node>& grid);

    void UpdateMailAllList();
    void ManageMailClick();
    void AllSelectMailClick();
    void DeleteMailClick();
    void BackMailListClick();
    void GetRewardClick();
    void UpdateMailInfo();

    const RoleMail::NormalMails* pNormalList = nullptr;
    const RoleMail::SystemMails* pSystemList = nullptr;
    std::vector<std::shared_ptr<UIEmaillItemInfo>> AllSystem;
    std::vector<std::shared_ptr<UIEmaillItemInfo>> AllYuYou;
    std::vector<std::shared_ptr<UImailRewardEvent>> AllReward;
    std::vector<std::shared_ptr<UIMailListItemElement>> ListRows;
    bool isInDeleteView = false;
    bool isAllSelect = false;

    Ref<Node> m_NoneMail;
    Ref<Node> m_MaillInfo;
    Ref<Label> m_Title;
    Ref<Label> m_Context;
    Ref<Label> m_Time;
    Ref<Node> m_RewardTemplate;
    Ref<Node> m_RewardGrid;
    Ref<Node> m_ScrollView;
    Ref<Node> m_Item;
    Ref<Node> m_Grid;
    Ref<Node> m_ButtonGroup;
    Ref<Toggle> m_SystemToggle;
    Ref<Toggle> m_FriendToggle;
    Ref<Node> m_GiveBtn;
    Ref<Node> m_RedLeft;
    Ref<Node> m_RedRight;
    Ref<Label> m_Caption;
};
