// The hall's lucky wheel. A spin costs coupons or medals, as the configuration says; the server picks one of eight
// slots, and the wheel turns there in two phases, speeding up and then slowing down, before it shows the prize. A win
// of goods can be shared as a picture of the screen. Beside the wheel other players' wins scroll upward without end.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "config/tables/items.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "net/protocol/commands/lucky.h"

class HitArea;
class Label;
class RotationTween;
class Sprite;
class Tween;
class Widget;

class HallLucky final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/LuckyRoullete";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static inline Ref<HallLucky> Instance;
    static std::span<const WidgetField<HallLucky>> DeclaredWidgets();

    enum class LuackyType : u8 { None = 0, Reward = 1, Entity = 2 };

    static constexpr std::size_t SlotCount = 8;
    // The angle at which the wheel stops for each result from 1. The slots lie 45 degrees apart in this order.
    static constexpr std::array<i32, SlotCount> rataion{-360, -315, -90, -180, -270, -225, -135, -45};
    // The ticker's rows are made once, from the first batch; more stored records only lengthen the cycle.
    static constexpr std::size_t RecordsKept = 100;
    static constexpr f32 TickerTop = 480;
    static constexpr f32 TickerStep = 0.2f;  // Units a frame, whatever the frame's length.
    // Over the last units before the window's top or bottom edge a row fades out, so that the edge never cuts one.
    static constexpr f32 TickerFade = 24;

    // The item whose count the hall's button bar shows as the wheel's red dot. 0 until it is first asked for.
    static inline u16 mLuackyID = 0;
    // Sets mLuackyID from the configuration if nothing has yet, and gives it.
    static u16 LuackyID();

    // The server's answer to a spin: the slot from 1, or 0 when it refused.
    void EndStartLuacky(u16 relust);
    void UpdateRecords(std::span<const tagLuckyDail> batch);

    bool IsSpinning() const { return toStart; }
    std::size_t RowCount() const { return Records.size(); }
    std::size_t StoredCount() const { return Info.size(); }

    // What a slot shows of its prize: the picture with its amount and the badge of goods at its corner, kept upright,
    // the empty picture of a slot with no prize, and the glow that lights the winning slot.
    struct PrizeParts {
        static std::span<const WidgetField<PrizeParts>> DeclaredWidgets();
        Ref<Node> Icon;
        Ref<Node> Badge;
        Ref<Sprite> Picture;
        Ref<Label> Amount;
        Ref<Node> Empty;
        Ref<Node> Glow;
        Ref<Tween> IconTween, BadgeTween, GlowTween;

        // Shows the prize, or the empty picture for none; the badge only for a prize of goods.
        void Show(const std::optional<tagItemOnce>& prize, bool goods);
        void KeepUpright();
        void StopTweens();
        // Lights the slot that the wheel has stopped at.
        void Light();
    };

    // A row of the ticker: who won, how much, and the picture of what.
    struct TickerRow {
        static std::span<const WidgetField<TickerRow>> DeclaredWidgets();
        Ref<Label> Name;
        Ref<Label> Amount;
        Ref<Sprite> Icon;
    };

private:
    struct RecordInfo {
        tagLuckyDail info;
        Ref<Node> clone;
        TickerRow parts;
    };

    void OnCreate() override;
    void OnShow() override;
    void OnUpdate(f32 delta) override;
    void OnLateUpdate(f32 delta) override;

    static constexpr f32 ShortTip = 2;
    static constexpr f32 LongTip = 3;
    static void Tip(std::string_view key, f32 seconds);
    static bool IsRedbagCoupons();
    static u32 Balance();
    void ShowLabel();
    void BuildSlots();
    void ShowCostIcons();
    void DrawSlot(std::size_t position);
    void StartLuacky();
    void callback();
    void ResetLuacky();
    Routine WaitDelay(u16 relust);
    void Relust(u16 relust);
    Routine RelustSet(u16 relust);
    void ShowResult(u16 relust);
    void PlayRelustEF(u16 relust, u16 rewardId, bool isReward);
    void EndSpin();
    void ShowPrizeOfGoods(const tagItemOnce& prize, const tagItemConfig& config);
    void ShowNoPrize();
    void BlurBehindResult();
    void ShowWhatSharingHides(bool shown);
    static bool FillRow(const TickerRow& row, const tagLuckyDail& record);
    void UpdateRecordInfo(RecordInfo& row);
    void FadeAtTheEdges(Node& row) const;

    void OnShare();
    void OnShared();
    void OnCancel();
    void OnResultTapped();
    void OnClose();

    std::vector<u16> m_Keys;
    OrderedMap<u16, Ref<Node>> luck;
    std::array<Ref<Node>, SlotCount> m_Slots;  // By position round the wheel, whatever the slots' ids.
    std::array<PrizeParts, SlotCount> m_Prizes;
    bool toStart = false;
    std::vector<tagLuckyDail> Info;
    std::vector<RecordInfo> Records;
    std::size_t mRecordIndex = 0;
    Ref<Node> item;
    Ref<Node> clone;
    struct TickerEdges {
        f32 Top = 0, Bottom = 0;  // In the rows' parent's units.
    };
    TickerEdges m_TickerWindow;
    Ref<Node> m_Wheel;
    Ref<RotationTween> mTweenRotation;
    Ref<Tween> mResultScale;
    Ref<Tween> mResultAlpha;
    Ref<Tween> mTween;
    Ref<Node> m_SlotsNode;
    Ref<Sprite> m_Mask;
    Ref<Widget> m_RecordWindow;
    Ref<Node> m_RecordRows;
    Ref<Node> m_ResultFlash;
    Ref<Sprite> m_SpinIcon, m_BalanceIcon;
    Ref<Label> m_SpinCost, m_Balance;
    Ref<HitArea> m_SpinButton;
    Ref<Node> m_StartBurst;
    Ref<Node> m_Rays;
    Ref<Node> m_BigPrize;
    Ref<Node> m_CloseButtons, m_Banner;  // Left out of a shared picture.
    Ref<Node> m_Result;
    Ref<Sprite> m_ResultIcon;
    Ref<Node> m_ResultEmpty;
    Ref<Label> m_ResultLabel;
    Ref<Node> m_ResultShare;
    Ref<Sprite> m_ResultBackdrop;
    Ref<Node> m_ResultCancel;
};
