// One row of the mailbox's tabs: a game mail, a player's mail or a friend's daily gift. It keeps a copy of what it
// shows, since the managers replace their lists.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/windows/base_wnd.h"
#include "core/windows/widget_table.h"
#include "net/protocol/commands/giff.h"
#include "net/protocol/commands/mail.h"

class Label;
class Sprite;

class UIEmaillItemInfo final : public BaseWnd {
public:
    static std::span<const WidgetField<UIEmaillItemInfo>> DeclaredWidgets();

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
    void Bind(Ref<Node> row);
    void Caption(const std::string& title, u8 age, bool read);

    Ref<Label> m_Title;
    Ref<Label> m_Age;
    Ref<Node> m_Read;
};
