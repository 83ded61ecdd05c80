// Lets a feature keep a state of its own with a table or a seat, for as long as that lasts.
#pragma once

#include <any>
#include <map>
#include <typeindex>

namespace sandbox {

class Attachments {
public:
    // Made on first use.
    template <class Kept>
    Kept& State() {
        return std::any_cast<Kept&>(m_States.try_emplace(typeid(Kept), std::in_place_type<Kept>).first->second);
    }

private:
    std::map<std::type_index, std::any> m_States;
};

}  // namespace sandbox
