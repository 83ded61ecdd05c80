#include "base/hook.h"

#include <fmt/format.h>

namespace {

std::vector<const HookBase*>& DeclaredHooks() {
    static std::vector<const HookBase*> hooks;
    return hooks;
}

}  // namespace

HookBase::HookBase(std::source_location declaredAt) : m_DeclaredAt(declaredAt) {
    DeclaredHooks().push_back(this);
}

HookBase::~HookBase() {
    std::erase(DeclaredHooks(), this);
}

std::vector<std::string> HookBase::Unconnected() {
    std::vector<std::string> places;
    for (const HookBase* hook : DeclaredHooks()) {
        if (!hook->m_Connected)
            places.push_back(fmt::format("{}:{}", hook->m_DeclaredAt.file_name(), hook->m_DeclaredAt.line()));
    }
    return places;
}
