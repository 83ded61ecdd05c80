// The promotion window of players who recruit others: a card with a QR code of their own registration link, the
// commission earned on the recruits' recharges, and the way to customer service.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/social.h"
#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "engine/render/image.h"
#include "engine/render/rect.h"
#include "engine/routine.h"
#include "platform/web/promotion_web.h"
#include "rewards/promotion/extension_item_info.h"
#include "rewards/promotion/qr_code_draw.h"

class Label;
class PositionTween;
class Sprite;
class TextInput;
class Toggle;

class ExtensionWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/ExtensionWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static constexpr u8 ItemCount = 7;  // Rows on a page of earnings.
    static constexpr f32 QrSide = 125;
    static constexpr std::string_view url1 = "agent_data?userid=";
    static constexpr std::string_view url2 = "register?data=";
    static constexpr std::string_view url3 = "charge_list?userid=";
    static constexpr std::string_view url4 = "charge_info?userid=";
    // The card picture's name, and the screenshot taken before it.
    static constexpr std::string_view CardPicture = "KPShare{0}.jpg";
    static constexpr std::string_view WholeScreenPicture = "KPShare.png";
    // Where a phone keeps the pictures that the player may see in its gallery.
    static constexpr std::string_view AndroidPictures = "/sdcard/Pictures";

    // By level, lowest first; for equal levels the later time first.
    static void SortEarnings(std::vector<MoneylistInfo>& list);
    static std::size_t PageCount(std::size_t rows) { return (rows + ItemCount - 1) / ItemCount; }
    // A whole number of hundredths as an amount; 0 for what is not one.
    static f32 Hundredths(std::string_view text);

    // The card's rectangle on a screen of that many pixels, whose lower left corner lies `point` units (of the 1280 by
    // 720 layout) away from the centre, cut to the screen.
    static Rect CardPixels(int width, int height, Vec2 point);
    static std::span<const WidgetField<ExtensionWnd>> DeclaredWidgets();
    // The folder of saved cards: a phone's pictures, the app's own folder elsewhere. The desktop host, which poses as
    // a phone, keeps the phone's folders inside its data folder.
    static std::filesystem::path PicturesFolder();

    const std::vector<MoneylistInfo>& Earnings() const { return listMoneyInfo; }
    const std::string& SavedPicture() const { return mpath; }
    Vec2 CapturedSize() const { return {capwidth, capheight}; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void bg0Init(Ref<Node> page);
    void bg1Init(Ref<Node> page);
    void bg2Init(Ref<Node> page);
    void OnchangMoney();
    void OnchangWallet();
    void OnchangService();
    void OnClickClose();
    void HideCard();
    void OpenPublicAccount();
    void OpenServiceChat();
    void OnClickDuiHuan();
    void Hide(u8 page);
    void OnClickGenrer();
    Routine GetParamrter(std::string path, u8 type);
    void dwCode(const std::string& text);
    void OnClickBaoCun();
    void OnClickShare();
    void ShareImage();
    Routine getScreenTexture(bool save);
    bool WriteCard(const Image& card, bool save);
    void HideNotiy(bool show);
    void OnClickLeft();
    void OnClickFight();
    void ShowEarnings(const std::string& reply);
    void ShowPager();
    void SetMoneyItemInfo();
    void SetMoney(const MoneyInfo& money);
    void SendFeedback();

    std::vector<Ref<Toggle>> mTog;
    std::vector<Ref<Node>> mbg;
    std::vector<Ref<Node>> mBtns;
    std::vector<Ref<Label>> mGold;
    Ref<Node> mKeFu;
    Ref<Node> mDuiHuan;
    Ref<Node> mItem;
    Ref<Node> mGrid;
    Ref<Sprite> mQRcode;
    Ref<Node> mCodeTran;
    Ref<Node> mDwTran;
    Ref<Node> mFile;
    Ref<Node> mLeft;
    Ref<Node> mRight;
    Ref<Label> mFileLabel;
    Ref<Node> mMoney1;
    Ref<Node> mMoney2;
    Ref<Node> mMoneyGetD;
    Ref<TextInput> mbg2Input;
    Ref<Node> mSubti;
    Ref<Label> mMoneyLabel;
    Ref<Node> mNull;
    Ref<Toggle> m_MoneyTab, m_WalletTab, m_ServiceTab;
    Ref<Node> m_CardCorner;
    Ref<Node> m_GenerateButton, m_SaveButton, m_ShareButton;
    Ref<Node> m_CardPage, m_EarningsPage, m_ServicePage;
    Ref<Label> m_BalanceLabel, m_LimitsLabel, m_AllTimeLabel, m_TodayLabel, m_RecruitsLabel;
    Ref<Label> m_LevelsLabel, m_GameIdLabel, m_ServiceHoursLabel, m_TelephoneLabel;
    Ref<Node> m_NoCodeLabel;
    Vec2 mPoint{};
    Ref<PositionTween> mCodeTweenP;
    i16 FileCount = 1;
    u16 FileAllCount = 0;
    i32 capwidth = 0;
    i32 capheight = 0;
    std::vector<MoneylistInfo> listMoneyInfo;
    std::vector<Ref<Node>> MoneyObjAll;
    u32 mUsid = 0;
    std::string mpath;
    ExtensionsystemInfo mFishInfo;
    bool bl1 = false;
    bool bl2 = false;
    SpendGuard m_SendingFeedback{"Feedback"};  // As the hall's feedback form has (HallFeedback::SendFrom).
    // The chat app stands in front at once; until it does, a second press opens it no second time.
    SpendGuard m_OpeningApp{"The chat app"};
};
