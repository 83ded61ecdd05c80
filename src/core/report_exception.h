// Where errors go that the operator should hear of. There is no service to send them to, so it keeps nothing; they
// are written to the error log like any other.
#pragma once

#include <string_view>

#include "base/log.h"
#include "base/singleton.h"

class ReportException final : public Singleton<ReportException> {
public:
    void AddException(std::string_view text) { LogError("{}", text); }
};
