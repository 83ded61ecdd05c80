// Data that is asked of the server when it is first wanted, and may arrive in several parts.
#pragma once

#include <algorithm>
#include <span>
#include <type_traits>

#include "player/managers/requests.h"

// The records of a part: as many as it claims, but never more than it has.
template <class Part>
auto RecordsOf(const Part& part) {
    return std::span(part.Array).first(std::min<size_t>(part.Sum, part.Array.size()));
}

// Whether sending the request also throws away what was pushed before it.
enum class OnRequest { Keep, Empty };

// The request is sent once and never repeated until Clear, even when its reply is lost.
template <class Data, class Request, OnRequest Earlier = OnRequest::Keep>
class LazyList {
public:
    // The data once it is complete. Until then null, and the first such call sends the request.
    Data* Get() {
        if (m_IsLoad)
            return &m_Data;
        if (!m_IsLoadByServer) {
            m_IsLoadByServer = true;
            if constexpr (Earlier == OnRequest::Empty)
                m_Data = Data();
            SendRequest(Request());
        }
        return nullptr;
    }

    // What is there now, complete or not. Sends nothing.
    Data& Held() { return m_Data; }
    const Data& Held() const { return m_Data; }

    bool IsLoaded() const { return m_IsLoad; }
    bool IsRequested() const { return m_IsLoadByServer; }

    // Takes in one part, calling add(record) for each of its records. True when it was the last, on which the caller
    // raises its event. An `add` that returns false abandons the rest of the part, its last-part mark included.
    template <class Part, class Add>
    bool Receive(const Part& part, Add add) {
        if (part.IsFirstPart())
            m_Data = Data();
        for (const auto& record : RecordsOf(part)) {
            if constexpr (std::is_same_v<decltype(add(record)), bool>) {
                if (!add(record))
                    return false;
            } else {
                add(record);
            }
        }
        m_IsLoad |= part.IsLastPart();
        return part.IsLastPart();
    }

    // Takes in data that arrives in one piece.
    void ReceiveWhole(Data data) {
        m_Data = std::move(data);
        m_IsLoad = true;
    }

    void Clear() { *this = LazyList(); }

private:
    Data m_Data{};
    bool m_IsLoad = false;
    bool m_IsLoadByServer = false;
};
