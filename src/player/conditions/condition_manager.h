// What the managers of tasks, achievements and activities share: a list that is loaded on first use and fed every
// game event. Windows may empty the list from inside any event, so conditions are shared with whoever is using them.
#pragma once

#include <memory>
#include <vector>

#include "base/containers.h"
#include "base/ordered_map.h"
#include "net/protocol/int256.h"
#include "player/conditions/condition.h"
#include "player/managers/lazy_list.h"

template <class Family>
class ConditionManager {
public:
    using Ptr = std::shared_ptr<Condition<Family>>;
    using Map = OrderedMap<u8, Ptr>;

    void OnClear() { m_List.Clear(); }
    void ResetInfo() {
        OnClear();
        Raise<typename Family::ListChanged>();
    }

    bool IsAction(u8 id) const { return m_List.Held().contains(id); }

    // Every coin that lands is an event, so the snapshot's memory is kept; an event raised inside one takes its own.
    void OnHandleEvent(EventTargetType EventID, i32 BindParam, i64 Param) {
        std::vector<Ptr> snapshot = std::move(m_SpareSnapshot);
        snapshot.clear();
        for (const auto& [id, condition] : m_List.Held())
            snapshot.push_back(condition);
        for (const Ptr& condition : snapshot)
            condition->OnHandleEvent({EventID, BindParam, Param});
        snapshot.clear();
        m_SpareSnapshot = std::move(snapshot);
    }

protected:
    using Info = typename Family::Info;

    static constexpr WaitBox ClaimWait{"ohtertext72", "ohtertext73"};

    static bool HasBit(const int256* states, u8 id) { return states && int256Function::GetBitStates(*states, id); }

    // Null for an id that is not configured, or whose event this family does not count.
    static Ptr Create(const Info& info) {
        const auto* config = Family::FindConfig(info.*Family::Id);
        if (!config || !Family::Counts(Family::RuleOf(*config).Kind))
            return nullptr;
        Ptr condition = std::make_shared<Condition<Family>>(info, *config);
        condition->OnJoin();
        return condition;
    }

    Ptr Held(u8 id) const {
        const Ptr* condition = Find(m_List.Held(), id);
        return condition ? *condition : nullptr;
    }

    // Replaces a condition of the same id.
    bool Add(const Info& info) {
        const Ptr condition = Create(info);
        if (condition)
            m_List.Held().insert_or_assign(condition->GetID(), condition);
        return condition != nullptr;
    }

    bool Remove(u8 id) { return m_List.Held().erase(id) != 0; }

    // True when the part was the last.
    bool ReceivePart(const auto& part) {
        return m_List.Receive(part, [this](const Info& info) { Add(info); });
    }

    LazyList<Map, typename Family::ListRequest, OnRequest::Empty> m_List;
    std::vector<Ptr> m_SpareSnapshot;
};
