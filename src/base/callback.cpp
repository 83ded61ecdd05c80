/*
 * Logs on behalf of Guarded, so callback.h needs no log header.
 */
#include "base/callback.h"

#include "base/log.h"

void detail::LogEscapedError(std::string_view what, const std::exception& error) {
    LogError("{}: {}", what, error.what());
}
