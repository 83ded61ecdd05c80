/*
 * Builds the pair of objects behind a stage. GetLogic sets the type and the resource group before
 * it calls CreateLogic, since that hook relies on a type already set. The forward and back
 * variants step the enum value by one, so the order of the LogicType values is the order of the
 * stages.
 */
#include "core/logic/logic_flow_manager.h"

#include "base/log.h"

namespace {

// By LogicType.
constexpr std::array ResourceGroups{ResType::GlobalRes, ResType::LogonRes, ResType::HallRes, ResType::SceneRes,
                                    ResType::GameRes};

LogicType Neighbour(LogicType type, int step) {
    return static_cast<LogicType>(ToUnderlying(type) + step);
}

}  // namespace

LogicPair LogicFlowManager::GetLogic(LogicType type) {
    auto pair = std::make_shared<LogicRuntimeData>();
    pair->Type = type;
    pair->LogicRes = AtOr(ResourceGroups, ToUnderlying(type));
    CreateLogic(*pair);
    return pair;
}

LogicPair LogicFlowManager::GetForwardLogic(LogicType type) {
    if (type <= LogicType::LOGIC_SCENE)
        return GetLogic(Neighbour(type, 1));
    LogError("GetForwardLogic failed.");
    return nullptr;
}

LogicPair LogicFlowManager::GetBackLogic(LogicType type) {
    if (type >= LogicType::LOGIC_HALL)
        return GetLogic(Neighbour(type, -1));
    LogError("GetBackLogic failed.");
    return nullptr;
}
