#include "rewards/promotion/extension_wnd.h"

#include <algorithm>

#include "base/files.h"
#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/scene_main.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "engine/os/device.h"
#include "engine/os/display.h"
#include "engine/render/rect.h"
#include "engine/render/renderer.h"
#include "global_ui/notices/global_notice.h"
#include "logon/account/name_windows.h"
#include "logon/account/phone_windows.h"
#include "net/protocol/commands/chat.h"
#include "platform/game_appliction.h"
#include "platform/web/promotion_web.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/delivery/role_entity.h"
#include "ui/controls/text_input.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(ExtensionWnd);

namespace {

constexpr std::size_t LongestFeedback = 256;

i64 WholeOr0(std::string_view text) {
    return Parse<i64>(text).value_or(0);
}

}  // namespace

void ExtensionWnd::SortEarnings(std::vector<MoneylistInfo>& list) {
    // Times of one form compare as text; ties keep the order in which they came.
    std::stable_sort(list.begin(), list.end(), [](const MoneylistInfo& a, const MoneylistInfo& b) {
        const i64 levelA = WholeOr0(a.agent_level), levelB = WholeOr0(b.agent_level);
        if (levelA != levelB)
            return levelA < levelB;
        return a.create_time > b.create_time;
    });
}

f32 ExtensionWnd::Hundredths(std::string_view text) {
    if (text.empty())
        return 0;
    return static_cast<f32>(WholeOr0(text)) * 0.01f;
}

std::span<const WidgetField<ExtensionWnd>> ExtensionWnd::DeclaredWidgets() {
    static constexpr WidgetField<ExtensionWnd> widgets[]{
        WidgetAt<&ExtensionWnd::mCodeTran>("Wnd/bg0/Code"),
        WidgetAt<&ExtensionWnd::mDwTran>("Wnd/bg0/Init"),
        WidgetAt<&ExtensionWnd::mCodeTweenP>("Wnd/bg0/Code"),
        WidgetAt<&ExtensionWnd::mQRcode>("Wnd/bg0/Code/QRcode"),
        WidgetAt<&ExtensionWnd::mMoney1>("Wnd/bg1/1"),
        WidgetAt<&ExtensionWnd::mMoney2>("Wnd/bg1/2"),
        WidgetAt<&ExtensionWnd::mDuiHuan>("Wnd/bg1/1/DuiHuan"),
        WidgetAt<&ExtensionWnd::mItem>("Wnd/bg1/1/Scroll View/Item"),
        WidgetAt<&ExtensionWnd::mGrid>("Wnd/bg1/1/Scroll View/Grid"),
        WidgetAt<&ExtensionWnd::mNull>("Wnd/bg1/1/Null"),
        WidgetAt<&ExtensionWnd::mFile>("Wnd/bg1/1/File"),
        WidgetAt<&ExtensionWnd::mLeft>("Wnd/bg1/1/File/Left"),
        WidgetAt<&ExtensionWnd::mRight>("Wnd/bg1/1/File/Right"),
        WidgetAt<&ExtensionWnd::mFileLabel>("Wnd/bg1/1/File/Countbg/Label"),
        WidgetAt<&ExtensionWnd::mMoneyGetD>("Wnd/bg1/2/GetD"),
        WidgetAt<&ExtensionWnd::mMoneyLabel>("Wnd/bg1/2/Commd"),
        WidgetAt<&ExtensionWnd::mbg2Input>("Wnd/bg2/Input"),
        WidgetAt<&ExtensionWnd::mSubti>("Wnd/bg2/Subi"),
        WidgetAt<&ExtensionWnd::mKeFu>("Wnd/bg2/KeFu"),
        WidgetAt<&ExtensionWnd::m_MoneyTab>("Btns/money"),
        WidgetAt<&ExtensionWnd::m_WalletTab>("Btns/wallet"),
        WidgetAt<&ExtensionWnd::m_ServiceTab>("Btns/service"),
        WidgetAt<&ExtensionWnd::m_CardCorner>("Point"),
        WidgetAt<&ExtensionWnd::m_GenerateButton>("Wnd/bg0/Init/0"),
        WidgetAt<&ExtensionWnd::m_SaveButton>("Wnd/bg0/Code/1"),
        WidgetAt<&ExtensionWnd::m_ShareButton>("Wnd/bg0/Code/2"),
    };
    return widgets;
}

void ExtensionWnd::OnCreate() {
    Node& root = GetNode();
    BindWidgets(*this);
    mUsid = Me().GetUserID();
    for (int page = 0; page < 3; ++page)
        mbg.push_back(root.Find(Format("Wnd/bg{0}", page)));
    for (int label = 0; label < 5; ++label)
        mGold.push_back(root.Find<Label>(Format("Wnd/bg1/1/Title/{0}", label)));
    mTog = {m_MoneyTab, m_WalletTab, m_ServiceTab};
    mPoint = Vec2(m_CardCorner->Position());
    mTog[0]->Changed.Add(this, [this](bool on) {
        if (on)
            OnchangMoney();
    });
    mTog[1]->Changed.Add(this, [this](bool on) {
        if (on)
            OnchangWallet();
    });
    mTog[2]->Changed.Add(this, [this](bool on) {
        if (on)
            OnchangService();
    });
    OnClick("bg/Close", [] {
        WindowsManager::Instance().Close<ExtensionWnd>();
        QRcodeDraw::OnDel();
    });
    mFishInfo = FishConfig::Instance().mExtemsFishConfig;
    bg0Init(mbg[0]);
    bg1Init(mbg[1]);
    bg2Init(mbg[2]);
}

// Leaving the hall closes the window without its button, and takes the drawing object too.
void ExtensionWnd::OnDestroy() {
    View::OnDestroy();
    QRcodeDraw::OnDel();
}

void ExtensionWnd::bg0Init(Ref<Node> page) {
    GameTools::SetLabelText(
        page, "Init/Sprite (1)/Label (3)",
        StringTable::Fill("kzv_system09", mFishInfo.levelAgent1, mFishInfo.levelAgent2, mFishInfo.levelAgent3));
    GameTools::SetLabelText(page, "Code/GameID", StringTable::Fill("kzv_system14", Me().GetGameID()));
    mBtns = {m_GenerateButton, m_SaveButton, m_ShareButton};
    OnClick(mCodeTran, "Close", [this] { mCodeTran->SetActive(false); });
    OnClick(mDwTran, "0", [this] { OnClickGenrer(); });
    OnClick(mCodeTran, "1", [this] { OnClickBaoCun(); });
    OnClick(mCodeTran, "2", [this] { OnClickShare(); });
    mCodeTran->SetActive(false);
}

// Its parts are declared widgets.
void ExtensionWnd::bg1Init(Ref<Node> /*page*/) {
    mItem->SetActive(false);
    mMoneyLabel->SetText(StringTable::Fill("kzv_system10", mFishInfo.PublicNumber));
    mGold[1]->SetText(StringTable::Fill("kzv_system04", mFishInfo.minMoney, mFishInfo.MaxMoney));
    OnClick(mDuiHuan, [this] { OnClickDuiHuan(); });
    OnClick(mLeft, [this] { OnClickLeft(); });
    OnClick(mRight, [this] { OnClickFight(); });
    OnClick(mMoneyGetD, [this] {
        GameAppliction::GetInstance().OpenWXQQApp(GameAppliction::LogonType::WX, mFishInfo.PublicNumber);
    });
    mNull->SetActive(true);
    mFile->SetActive(false);
}

void ExtensionWnd::bg2Init(Ref<Node> page) {
    GameTools::SetLabelText(page, "0", mFishInfo.serviceTime);
    GameTools::SetLabelText(page, "1", FishConfig::Instance().m_SystemConfig.Telephone);
    OnClick(mSubti, [this] { SendFeedback(); });
    OnClick(mKeFu, [this] { GameAppliction::GetInstance().OpenWXQQApp(GameAppliction::LogonType::QQ, mFishInfo.QQ); });
}

void ExtensionWnd::OnchangMoney() {
    Hide(0);
    mDwTran->SetActive(true);
    mCodeTran->SetActive(false);
}

void ExtensionWnd::OnchangWallet() {
    Hide(1);
    mMoney1->SetActive(true);
    mMoney2->SetActive(false);
    StartRoutine(GetParamrter(std::string(url3), 1));
}

void ExtensionWnd::OnchangService() {
    Hide(2);
}

void ExtensionWnd::OnClickDuiHuan() {
    mMoney1->SetActive(false);
    mMoney2->SetActive(true);
}

void ExtensionWnd::Hide(u8 page) {
    for (std::size_t i = 0; i < mbg.size(); ++i)
        mbg[i]->SetActive(i == page);
}

Routine ExtensionWnd::GetParamrter(std::string path, u8 type) {
    const PromotionWeb web(mFishInfo.url, mFishInfo.ShoruUrl, mUsid);
    auto request = web.Get(path);
    const HttpResponse reply = co_await request;
    if (!reply.Ok()) {
        LogError("promotion: {}", reply.Error);
        co_return;
    }
    if (type == 0) {
        const std::optional<std::string> link = web.RegistrationLink(reply.Body);
        if (!link) {
            LogError("promotion: the agent's data is too long for a link");
            dwCode("");
            co_return;
        }
        auto shortening = web.Shorten(*link);
        const HttpResponse shortened = co_await shortening;
        const std::optional<dwUrl> answer = shortened.Ok() ? dwUrl::Read(shortened.Body) : std::nullopt;
        dwCode(answer ? answer->url : *link);
        co_return;
    }
    listMoneyInfo = PromotionWeb::ParseEarnings(reply.Body);
    // A shorter list than before leaves no page past its end.
    FileAllCount = static_cast<u16>(std::min<std::size_t>(PageCount(listMoneyInfo.size()), 0xFFFF));
    FileCount = static_cast<i16>(std::clamp<int>(FileCount, 1, std::max<int>(FileAllCount, 1)));
    mNull->SetActive(listMoneyInfo.empty());
    mFile->SetActive(listMoneyInfo.size() > ItemCount);
    ShowPager();
    SortEarnings(listMoneyInfo);
    SetMoneyItemInfo();

    auto totals = web.Get(url4);
    const HttpResponse answer = co_await totals;
    if (const std::optional<MoneyInfo> money = answer.Ok() ? PromotionWeb::ReadTotals(answer.Body) : std::nullopt)
        SetMoney(*money);
}

void ExtensionWnd::ShowPager() {
    mFileLabel->SetText(Format("{0}/{1}", FileCount, FileAllCount));
}

void ExtensionWnd::SetMoneyItemInfo() {
    const std::size_t first = std::size_t{ItemCount} * static_cast<std::size_t>(FileCount - 1);
    for (std::size_t slot = 0; slot < ItemCount; ++slot) {
        const std::size_t position = first + slot;
        if (position >= listMoneyInfo.size()) {
            for (std::size_t rest = slot; rest < MoneyObjAll.size(); ++rest)
                MoneyObjAll[rest]->SetActive(false);
            break;
        }
        if (slot == MoneyObjAll.size()) {
            MoneyObjAll.push_back(mItem->Clone(mGrid));
            MoneyObjAll.back()->SetName(Format("{0}", slot));
            MoneyObjAll.back()->SetPosition(Vec3(0));
        }
        const Ref<Node>& row = MoneyObjAll[slot];
        row->SetScale(1);
        row->SetActive(true);
        const MoneylistInfo& entry = listMoneyInfo[position];
        row->Get<ExtensionIteminfo>()->Init(entry.accountname, entry.create_time, entry.agent_level,
                                            entry.return_charge);
    }
    mGrid->Get<Grid>()->ArrangeLater();
}

void ExtensionWnd::OnClickLeft() {
    if (FileCount <= 1)
        return;
    --FileCount;
    SetMoneyItemInfo();
    ShowPager();
}

void ExtensionWnd::OnClickFight() {
    if (std::size_t{ItemCount} * static_cast<std::size_t>(FileCount) >= listMoneyInfo.size())
        return;
    ++FileCount;
    SetMoneyItemInfo();
    ShowPager();
}

void ExtensionWnd::SetMoney(const MoneyInfo& money) {
    mGold[0]->SetText(StringTable::Fill("ohtertext234", Hundredths(money.score)));
    mGold[1]->SetText(StringTable::Fill("kzv_system04", mFishInfo.minMoney, mFishInfo.MaxMoney));
    mGold[2]->SetText(StringTable::Fill("ohtertext234", Hundredths(money.all_score)));
    mGold[3]->SetText(StringTable::Fill("ohtertext234", Hundredths(money.today_score)));
    mGold[4]->SetText(StringTable::Fill("publictext51", WholeOr0(money.all_subs)));
}

void ExtensionWnd::SendFeedback() {
    if (mbg2Input->Text().empty())
        return ShowKeyTip("ohtertext123", 3);
    CL_Cmd_SendFeedBack feedback;
    feedback.MessageInfo = Utf16Left(mbg2Input->Text(), LongestFeedback);
    SendRequest(feedback);
    ShowKeyTip("ohtertext124", 3);
    mbg2Input->SetText("");
}
