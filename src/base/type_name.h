// The name of a C++ type as its source spells it, for messages and for the tables that tests print.
#pragma once

#include <string>
#include <typeinfo>

// With its namespaces, "(anonymous namespace)::" among them; the compiler's own spelling where it cannot be read.
std::string TypeName(const std::type_info& type);
