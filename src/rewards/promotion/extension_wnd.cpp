#include "rewards/promotion/extension_wnd.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "engine/net/http.h"
#include "engine/os/display.h"
#include "engine/render/qr_code.h"
#include "engine/render/rect.h"
#include "logon/account/name_windows.h"
#include "logon/account/phone_windows.h"
#include "net/protocol/commands/chat.h"
#include "platform/game_appliction.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/delivery/role_entity.h"
#include "ui/controls/text_input.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_SCRIPT(ExtensionIteminfo);
REGISTER_WINDOW(ExtensionWnd);

namespace {

constexpr std::size_t LongestFeedback = 256;
constexpr f32 QrSide = 125;
constexpr char HexDigits[] = "0123456789ABCDEF";

const ExtensionsystemInfo& Promotion() {
    return FishConfig::Instance().mExtemsFishConfig;
}

std::string UserId() {
    return Format("{0}", Me().GetUserID());
}

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
            ++length;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

i64 WholeOr0(std::string_view text) {
    return Parse<i64>(text).value_or(0);
}

}  // namespace

void ExtensionIteminfo::Bind(Bindings& bindings) {
    BIND_FIELD(mAccount);
    BIND_FIELD(mTime);
    BIND_FIELD(mlevel);
    BIND_FIELD(mMoney);
}

std::string ExtensionIteminfo::MaskAccount(std::string_view account) {
    const std::vector<std::string_view> characters = Characters(account);
    if (characters.size() < 2)
        return std::string(account) + "*****";
    std::string masked = std::string(characters[0]) + std::string(characters[1]) + "*****";
    if (characters.size() >= 4)
        masked += std::string(characters[characters.size() - 2]) + std::string(characters.back());
    return masked;
}

std::string ExtensionIteminfo::ShortTime(std::string_view time) {
    const std::vector<std::string_view> characters = Characters(time);
    if (characters.size() < 5)
        return std::string(time);
    std::string shown;
    for (std::size_t i = 2; i + 3 < characters.size(); ++i)
        shown += characters[i];
    return shown;
}

void ExtensionIteminfo::Init(const std::string& varAccount, const std::string& varTime, const std::string& varLevel,
                             i32 varMoney) {
    mAccount->SetText(MaskAccount(varAccount));
    mTime->SetText(ShortTime(varTime));
    mlevel->SetText(StringTable::Fill("promo_agent_level", varLevel));
    mMoney->SetText(StringTable::Fill("ohtertext234", static_cast<f32>(varMoney) * 0.01f));
}

std::optional<std::string> ExtensionWnd::QueryValue(std::string_view text) {
    if (text.size() > LongestLinkData)
        return std::nullopt;
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool escape = c == '%' && i + 2 < text.size() && IsHex(text[i + 1]) && IsHex(text[i + 2]);
        if (escape || (c > ' ' && c < 0x7F && c != '#' && c != '&' && c != '%'))
            value += static_cast<char>(c);
        else
            value += {'%', HexDigits[c >> 4], HexDigits[c & 0xF]};
    }
    return value;
}

bool ExtensionWnd::IsWebLink(std::string_view text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

std::vector<MoneylistInfo> ExtensionWnd::ReadEarnings(const Json& reply) {
    std::vector<MoneylistInfo> list;
    if (!reply.IsArray())
        return list;
    for (const Json& item : reply.Items()) {
        if (!item.IsObject())
            continue;
        list.push_back({item["accountname"].Text(), item["create_time"].Text(), item["agent_level"].Text(),
                        item["return_charge"].Number<i32>(0)});
    }
    return list;
}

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

void ExtensionWnd::OnCreate() {
    Node& root = GetNode();
    for (int page = 0; page < 3; ++page)
        mbg.push_back(root.Find(Format("Wnd/bg{0}", page)));
    for (int label = 0; label < 5; ++label)
        mGold.push_back(root.Find<Label>(Format("Wnd/bg1/1/Title/{0}", label)));
    mCard = root.Find("Wnd/bg0/Code");
    mItem = root.Find("Wnd/bg1/1/Scroll View/Grid/Item");
    mItem->SetActive(false);
    mGrid = root.Find("Wnd/bg1/1/Scroll View/Grid");
    OnClick("bg/Close", [] { WindowsManager::Instance().Close<ExtensionWnd>(); });
    OnClick("Btns/money", [this] { OnchangMoney(); });
    OnClick("Btns/wallet", [this] { OnchangWallet(); });
    OnClick("Btns/service", [this] { OnchangService(); });
    bg0Init(mbg[0]);
    bg1Init(mbg[1]);
    bg2Init(mbg[2]);
    Hide(0);
}

void ExtensionWnd::bg0Init(Ref<Node> page) {
    const ExtensionsystemInfo& promotion = Promotion();
    GameTools::SetLabelText(
        page, "Init/Levels",
        StringTable::Fill("kzv_system09", promotion.levelAgent1, promotion.levelAgent2, promotion.levelAgent3));
    GameTools::SetLabelText(page, "Code/GameID", StringTable::Fill("kzv_system14", Me().GetGameID()));
    OnClick("Wnd/bg0/Code/Close", [this] { mCard->SetActive(false); });
    OnClick("Wnd/bg0/Init/0", [this] { OnClickGenrer(); });
    OnClick("Wnd/bg0/Code/1", [this] { OnClickBaoCun(); });
    OnClick("Wnd/bg0/Code/2", [this] { OnClickShare(); });
    mCard->SetActive(false);
}

void ExtensionWnd::bg1Init(Ref<Node> page) {
    const ExtensionsystemInfo& promotion = Promotion();
    GameTools::SetLabelText(page, "2/Commd", StringTable::Fill("kzv_system10", promotion.PublicNumber));
    mGold[1]->SetText(StringTable::Fill("kzv_system04", promotion.minMoney, promotion.MaxMoney));
    OnClick("Wnd/bg1/1/DuiHuan", [this] { OnClickDuiHuan(); });
    OnClick("Wnd/bg1/Left", [this] { OnClickLeft(); });
    OnClick("Wnd/bg1/Right", [this] { OnClickFight(); });
    OnClick("Wnd/bg1/2/GetD",
            [] { GameAppliction::GetInstance().OpenWXQQApp(GameAppliction::LogonType::WX, Promotion().PublicNumber); });
    GameTools::SetActive(page, "1/Null", true);
    GameTools::SetActive(page, "Pager", false);
}

void ExtensionWnd::bg2Init(Ref<Node> page) {
    GameTools::SetLabelText(page, "0", Promotion().serviceTime);
    GameTools::SetLabelText(page, "1", FishConfig::Instance().m_SystemConfig.Telephone);
    OnClick("Wnd/bg2/Subi", [this] { SendFeedback(); });
    OnClick("Wnd/bg2/KeFu",
            [] { GameAppliction::GetInstance().OpenWXQQApp(GameAppliction::LogonType::QQ, Promotion().QQ); });
}

void ExtensionWnd::OnchangMoney() {
    Hide(0);
    mCard->SetActive(false);
}

void ExtensionWnd::OnchangWallet() {
    Hide(1);
    GameTools::SetActive(mbg[1], "1", true);
    GameTools::SetActive(mbg[1], "2", false);
    m_Earnings.Stop();
    m_Earnings = StartRoutine(GetParamrter("charge_list?userid=", 1));
}

void ExtensionWnd::OnchangService() {
    Hide(2);
}

void ExtensionWnd::OnClickDuiHuan() {
    GameTools::SetActive(mbg[1], "1", false);
    GameTools::SetActive(mbg[1], "2", true);
}

void ExtensionWnd::Hide(u8 page) {
    for (std::size_t i = 0; i < mbg.size(); ++i)
        mbg[i]->SetActive(i == page);
}

// The details are read at the tap, since they may arrive after the window opened.
void ExtensionWnd::OnClickGenrer() {
    const tagRoleAddressInfo* details = PlayerRole::Instance().EntityManager().GetRoleEntityInfo();
    if (!details)
        return;
    if (details->Phone == 0)
        return WindowsManager::Instance().Open<Logic_UpPrompt>();
    if (details->Phone == 1)
        return WindowsManager::Instance().Open<Logic_BDXY>();
    m_Link.Stop();
    m_Link = StartRoutine(GetParamrter("agent_data?userid=", 0));
    mCard->SetActive(true);
}

Routine ExtensionWnd::GetParamrter(std::string path, u8 type) {
    const ExtensionsystemInfo& promotion = Promotion();
    auto request = Http::Get(promotion.url + path + UserId());
    const HttpResponse reply = co_await request;
    if (!reply.Ok()) {
        LogError("promotion: {}", reply.Error);
        co_return;
    }
    if (type == 0) {
        const std::optional<std::string> data = QueryValue(reply.Body);
        if (!data) {
            LogError("promotion: the agent's data is too long for a link");
            dwCode("");
            co_return;
        }
        const std::string link = promotion.url + "register?data=" + *data;
        auto shortening = Http::Get(promotion.ShoruUrl + link);
        const HttpResponse shortened = co_await shortening;
        const std::optional<Json> json = shortened.Ok() ? Json::Parse(shortened.Body) : std::nullopt;
        if (!json || !json->IsObject())
            dwCode(link);
        else
            dwCode((*json)["url"].Text());
        co_return;
    }
    std::vector<MoneylistInfo> list = ReadEarnings(Json::Parse(reply.Body).value_or(Json()));
    listMoneyInfo = std::move(list);
    const std::size_t pages = std::max<std::size_t>(PageCount(listMoneyInfo.size()), 1);
    FileCount = std::clamp<std::size_t>(FileCount, 1, pages);
    GameTools::SetActive(mbg[1], "1/Null", listMoneyInfo.empty());
    GameTools::SetActive(mbg[1], "Pager", listMoneyInfo.size() > RowsPerPage);
    GameTools::SetLabelText(mbg[1], "Pager/Label", Format("{0}/{1}", FileCount, pages));
    SortEarnings(listMoneyInfo);
    SetMoneyItemInfo();

    auto totals = Http::Get(promotion.url + "charge_info?userid=" + UserId());
    const HttpResponse answer = co_await totals;
    const std::optional<Json> json = answer.Ok() ? Json::Parse(answer.Body) : std::nullopt;
    if (json && json->IsObject())
        SetMoney({(*json)["all_score"].Text(), (*json)["today_score"].Text(), (*json)["score"].Text(),
                  (*json)["all_subs"].Text()});
}

void ExtensionWnd::dwCode(const std::string& text) {
    const Ref<Sprite> qr = GetNode().Find<Sprite>("Wnd/bg0/Code/QR");
    const TexturePtr texture = IsWebLink(text) ? QrCode::ToTexture(text) : TexturePtr();
    qr->SetPicture(texture ? Picture(texture) : Picture());
    qr->SetSize(Vec2(QrSide * 2, QrSide * 2));
    GameTools::SetActive(mCard, "QR/Empty", !texture);
}

void ExtensionWnd::SetMoneyItemInfo() {
    const std::size_t first = RowsPerPage * (FileCount - 1);
    for (std::size_t slot = 0; slot < RowsPerPage; ++slot) {
        const std::size_t position = first + slot;
        if (position >= listMoneyInfo.size()) {
            for (std::size_t rest = slot; rest < mRows.size(); ++rest)
                mRows[rest]->SetActive(false);
            break;
        }
        if (slot == mRows.size()) {
            mRows.push_back(mItem->Clone(mGrid));
            mRows.back()->SetName(Format("{0}", slot));
        }
        const Ref<Node>& row = mRows[slot];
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
    GameTools::SetLabelText(mbg[1], "Pager/Label", Format("{0}/{1}", FileCount, PageCount(listMoneyInfo.size())));
}

void ExtensionWnd::OnClickFight() {
    if (RowsPerPage * FileCount >= listMoneyInfo.size())
        return;
    ++FileCount;
    SetMoneyItemInfo();
    GameTools::SetLabelText(mbg[1], "Pager/Label", Format("{0}/{1}", FileCount, PageCount(listMoneyInfo.size())));
}

void ExtensionWnd::SetMoney(const MoneyInfo& money) {
    mGold[0]->SetText(StringTable::Fill("ohtertext234", Hundredths(money.score)));
    mGold[1]->SetText(StringTable::Fill("kzv_system04", Promotion().minMoney, Promotion().MaxMoney));
    mGold[2]->SetText(StringTable::Fill("ohtertext234", Hundredths(money.all_score)));
    mGold[3]->SetText(StringTable::Fill("ohtertext234", Hundredths(money.today_score)));
    mGold[4]->SetText(StringTable::Fill("publictext51", WholeOr0(money.all_subs)));
}

void ExtensionWnd::SendFeedback() {
    const Ref<TextInput> input = GetNode().Find<TextInput>("Wnd/bg2/Input");
    if (input->Text().empty())
        return ShowKeyTip("ohtertext123", 3);
    CL_Cmd_SendFeedBack feedback;
    feedback.MessageInfo = Utf16Left(input->Text(), LongestFeedback);
    SendRequest(feedback);
    ShowKeyTip("ohtertext124", 3);
    input->SetText("");
}

void ExtensionWnd::OnClickBaoCun() {
    StartRoutine(getScreenTexture(true));
}

void ExtensionWnd::OnClickShare() {
    if (mpath.empty())
        StartRoutine(getScreenTexture(false));
    else
        ShareImage();
}

void ExtensionWnd::ShareImage() {
    ShareInfoDate share;
    share.shareType = ShareInfoDate::Picture;
    share.localimageurl = mpath;
    GameAppliction::GetInstance().Share(share);
}

void ExtensionWnd::HideNotiy(bool show) {
    EventsManager::UINotificationEvents(UIEvent::HideNotiy, show);
}

Routine ExtensionWnd::getScreenTexture(bool save) {
    GlobalHallUIMgr::Instance().CloseSystemTips();
    HideNotiy(false);
    co_await EndOfFrame();
    const int width = Display::Width(), height = Display::Height();
    const bool wide = width / 120 == 18;
    const f32 captureWidth = static_cast<f32>(wide ? width - 240 : width) / 3.64f;
    const f32 captureHeight = static_cast<f32>(height) / 1.42f;
    const f32 scaleX = static_cast<f32>(wide ? width - 240 : width) / 1280, scaleY = static_cast<f32>(height) / 720;
    const Vec3 card = mCard->WorldPosition();
    const Vec2 centre{width * 0.5f + card.x * scaleX, height * 0.5f + card.y * scaleY};
    const Rect pixels = Rect::Centered(centre, {std::floor(captureWidth), std::floor(captureHeight)});
    const std::string name = Format("KPShare{0}.jpg", Me().GetGameID());
    const std::filesystem::path file = GameAppliction::FullShareImagePathName().parent_path() / name;
    mpath.clear();
    if (GameTools::SaveScreenPart(pixels, file)) {
        mpath = file.string();
        if (save)
            GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::GetString("kzv_system05") + mpath, 2);
        GameAppliction::GetInstance().Refresh(mpath);
    }
    HideNotiy(true);
    if (!save && !mpath.empty())
        ShareImage();
}
