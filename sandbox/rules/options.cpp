/*
 * Returns the default folders for documents and assets, and builds the base address from the fixed
 * host and the HTTP port.
 */
#include "sandbox/rules/options.h"

#include <fmt/format.h>

namespace sandbox {

std::filesystem::path Options::ShippedDocuments() {
    return SHIPPED_DOCUMENTS;
}

std::filesystem::path Options::BakedAssets() {
    return BAKED_ASSETS;
}

std::string Options::HttpBase() const {
    return fmt::format("http://{}:{}", Host, HttpPort());
}

}  // namespace sandbox
