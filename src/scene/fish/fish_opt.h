// An option is a small timed program that a catch or a skill attaches to one fish. It waits out its delay, runs every
// frame before the fish moves, and may end by killing the fish and reporting its catch:
//
//     auto death = std::make_shared<FishOptAction>(FishClipType::CLIP_SIWANG, 1.0f, true);
//     death->SetDeadData(0, false, record);  // A record of its own for each fish.
//     fish.ClearOpt();
//     fish.AddOpt(death);
#pragma once

#include <memory>

#include "player/catched_data.h"

enum class FishOptType : u8 { FOT_ACTION, FOT_REDUCTION, FOT_PATH, FOT_OFFSET, FOT_TIMER };

// How an option ends: harmlessly, with the death clip, or by removing the fish.
enum class FishDeadType : u8 { DEAD_NONE, DEAD_ACTION, DEAD_IMMEDIATE };

enum class FishOptState : u8 { FOS_DELAY, FOS_FIRST, FOS_UPDATE };

enum class OptStep : u8 { Running, Done, RemoveFish };

class IFishOpt {
public:
    explicit IFishOpt(FishOptType type) : m_OptType(type) {}
    virtual ~IFishOpt() = default;

    // Once, just before the first update.
    virtual void Init(Fish& /*fish*/) {}
    virtual OptStep Update(f32 delta, Fish& fish) = 0;

    FishOptType OptType() const { return m_OptType; }
    void SetDelay(f32 seconds);
    FishOptState CheckDelay(f32 delta);
    bool HasStarted() const { return m_Delay <= 0; }

    // Makes it kill. Set this before giving it to the fish.
    void SetDeadData(f32 delay, bool deadAction, std::shared_ptr<CatchedData> record);
    FishDeadType DeadType() const { return m_DeadType; }
    const std::shared_ptr<CatchedData>& CatchData() const { return m_CatchData; }

    // For an option that is dropped: credits the catch that it has yet to report, with no show. False if there was
    // none.
    bool SettleCatch(const Fish& fish);
    void ForgetCatch() { m_CatchData.reset(); }

protected:
    // The common end of every kind.
    OptStep Finish(Fish& fish);
    void ReportCatch(Fish& fish);

private:
    // Not 0, so that the first step counts as the start.
    static constexpr f32 NoDelay = 0.00001f;

    FishOptType m_OptType;
    f32 m_Delay = NoDelay;
    FishDeadType m_DeadType = FishDeadType::DEAD_NONE;
    std::shared_ptr<CatchedData> m_CatchData;  // Given up when it is reported, so that it cannot be reported again.
};
