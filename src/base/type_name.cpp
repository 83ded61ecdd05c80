/*
 * Asks the Itanium C++ ABI's demangler for the readable form of a type's name.
 */
#include "base/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

std::string TypeName(const std::type_info& type) {
    // The demangler's result comes from malloc, so the pointer releases it with free; a failure
    // gives null.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}
