// Makes empty records of one class for a caller that does not know the class. To go from a number to a record, ask
// NetCmdMapping instead.
#pragma once

#include <memory>

#include "net/protocol/net_cmd_base.h"

class ICmdFactory {
public:
    virtual ~ICmdFactory() = default;
    virtual std::unique_ptr<NetCmdBase> CreateNetCmd() const = 0;
};

template <class Record>
class CmdFactory final : public ICmdFactory {
public:
    std::unique_ptr<NetCmdBase> CreateNetCmd() const override { return std::make_unique<Record>(); }
};
