// The chains, and how the skill manager plays them over the sea.
#include "scene_skills/skills/lightning_chain.h"

#include "core/resolution.h"
#include "core/scene_obj_mgr.h"
#include "scene_skills/scene_skill_mgr.h"
#include "scene_skills/skills/haul.h"

namespace {

constexpr Vec2 HalfPanel{512, 288};
constexpr f32 PanelToUi = 1.25f;
constexpr f32 BoltLife = 2;
constexpr f32 SparkTravelTime = 0.3f;
constexpr f32 QueuedChainDelay = 1;
// A shot's chain: the distance between links, how long it shows, and how fast it runs out from the net.
constexpr f32 LinkSpacing = 28;
constexpr f32 ChainLife = 1.2f;
constexpr f32 SecondsPerLink = 0.012f;

// Hands the effect back so that the caller can stretch or move it. It is null when the effect
// manager has none to give, which callers must check before they touch it.
Ref<Node> ShowOnPanel(bool bolt, Vec3 position) {
    const Ref<Node> effect = SceneRuntime::EffectMgr().GetLightingFishEffect(bolt);
    if (effect)
        effect->SetParent(SceneObjMgr::Instance().UIPanelTransform());
    ShowEffectAt(effect, position, 0, BoltLife);
    return effect;
}

// Reads the fish's place at the moment of the call. For a queued chain that is when it plays, not
// when the fish was caught.
Vec3 PlaceInUi(const ChainedFish& fish) {
    return SceneSkillMgr::ScreenToCenterPoint(fish.ScreenPos()) * PanelToUi;
}

}  // namespace

ChainedFish::ChainedFish(Fish& fish) : m_Fish(&fish), m_CaughtAt(fish.ScreenPos()) {}

Vec3 ChainedFish::ScreenPos() const {
    return m_Fish ? m_Fish->ScreenPos() : m_CaughtAt;
}

// try_emplace leaves an entry that is already there as it is, so naming the same main fish twice
// keeps its sub fish and its first catch position.
CatchLithingData& CatchLithingList::AddMainFish(Fish& mainFish) {
    return LithingList.try_emplace(mainFish.FishID(), CatchLithingData{ChainedFish(mainFish), {}}).first->second;
}

// Goes through AddMainFish, so the main fish need not have been added before its first sub fish.
void CatchLithingList::AddSubFish(Fish* mainFish, Fish& subFish) {
    if (mainFish)
        AddMainFish(*mainFish).SubFish.emplace_back(subFish);
}

// Each stretch between two points is laid by itself, with a link on both of its ends. Points 280
// UI units apart give a count of 10 and so 11 links, the last one delayed by 10 * 0.012 = 0.12 s.
// With fewer than two points nothing is laid.
void ShowShotChain(std::span<const Vec3> screenPoints) {
    int links = 0;
    for (size_t end = 1; end < screenPoints.size(); ++end) {
        const Vec3 from = SceneSkillMgr::ScreenToCenterPoint(screenPoints[end - 1]) * PanelToUi;
        const Vec3 to = SceneSkillMgr::ScreenToCenterPoint(screenPoints[end]) * PanelToUi;
        const Vec3 reach = to - from;
        const f32 angle = glm::degrees(std::atan2(reach.y, reach.x));
        // At least 1, because the count divides the link's number below; two points closer than
        // LinkSpacing would otherwise divide by zero.
        const int count = std::max(1, static_cast<int>(glm::length(reach) / LinkSpacing));
        // links runs on across the stretches while link starts again, so the delay and the turn of
        // the links continue over a corner.
        for (int link = 0; link <= count; ++link, ++links) {
            const Ref<Node> node = SceneRuntime::EffectMgr().GetChainLink();
            if (!node)
                return;
            node->SetParent(SceneObjMgr::Instance().UIPanelTransform());
            node->SetAngle(angle);
            const bool faceOn = links % 2 == 0;
            node->Find("Face")->SetActive(faceOn);
            node->Find("Edge")->SetActive(!faceOn);
            ShowEffectAt(node, glm::mix(from, to, static_cast<f32>(link) / static_cast<f32>(count)),
                         static_cast<f32>(links) * SecondsPerLink, ChainLife);
        }
    }
}

// Maps the screen to a panel of 1024 by 576 with its origin in the middle. On a screen of 1920 by
// 1080 the point (1440, 270) is (480, -270) from the centre, half of the way out on both axes, and
// becomes (256, -144).
Vec3 SceneSkillMgr::ScreenToCenterPoint(Vec3 screen) {
    const Vec2 centre(Resolution::GetScreenWidth() / 2, Resolution::GetScreenHeight() / 2);
    return Vec3((Vec2(screen) - centre) / centre * HalfPanel, 0);
}

void SceneSkillMgr::ProcessLightingData(const CatchLithingList& chain) {
    for (const auto& [id, link] : chain.LithingList) {
        const Vec3 main = PlaceInUi(link.MainFish);
        ProcessLightingFishMain(main);
        ProcessLightingFish(link.SubFish, main);
    }
}

void SceneSkillMgr::ProcessLightingFishMain(Vec3 main) {
    ShowOnPanel(false, main);
}

// The main fish's place is passed in rather than looked up again, so all bolts of a catch leave
// from one point.
void SceneSkillMgr::ProcessLightingFish(std::span<const ChainedFish> subFish, Vec3 main) {
    for (const ChainedFish& fish : subFish) {
        const Vec3 end = PlaceInUi(fish);
        const Vec3 reach = end - main;
        if (const Ref<Node> bolt = ShowOnPanel(true, main)) {
            // The distance itself becomes the x scale, so the bolt has to be turned by the same
            // vector to end at the fish.
            bolt->SetScale({glm::length(reach), bolt->Scale().y, bolt->Scale().z});
            bolt->SetAngle(glm::degrees(std::atan2(reach.y, reach.x)));
        }
        // A spark that could not be made is stored all the same; MoveSparks drops it in its next
        // step.
        m_MoveList.push_back({ShowOnPanel(false, main), main, end});
    }
}

// Any DelayTime the caller has set is overwritten.
void SceneSkillMgr::QueueChain(CatchLithingList chain) {
    chain.DelayTime = QueuedChainDelay;
    m_LightinData.push_back(std::move(chain));
}

// The clamp puts the last step exactly on EndPos even when delta overshoots, and only then is the
// entry erased. That ends the movement alone: how long the spark shows was given to ShowEffectAt.
void SceneSkillMgr::MoveSparks(f32 delta) {
    for (LightingMoveData& spark : m_MoveList) {
        spark.Delta += delta;
        if (spark.Trans)
            spark.Trans->SetPosition(glm::mix(spark.StartPos, spark.EndPos, Clamp01(spark.Delta / SparkTravelTime)));
    }
    std::erase_if(m_MoveList, [](const auto& spark) { return !spark.Trans || spark.Delta >= SparkTravelTime; });
}

// Playing and erasing use the same test on DelayTime, so a chain plays once and is gone. Playing
// fills m_MoveList and leaves m_LightinData alone, which is being walked here.
void SceneSkillMgr::PlayDueChains(f32 delta) {
    for (CatchLithingList& chain : m_LightinData) {
        chain.DelayTime -= delta;
        if (chain.DelayTime <= 0)
            ProcessLightingData(chain);
    }
    std::erase_if(m_LightinData, [](const auto& chain) { return chain.DelayTime <= 0; });
}
