#include "core/windows/widget_table.h"

namespace {

// Filled before main, in whatever order the sources start.
std::vector<DeclaredTable>& Tables() {
    static std::vector<DeclaredTable> tables;
    return tables;
}

}  // namespace

bool detail::AddDeclaredTable(DeclaredTable table) {
    Tables().push_back(table);
    return true;
}

std::span<const DeclaredTable> DeclaredTables() {
    return Tables();
}
