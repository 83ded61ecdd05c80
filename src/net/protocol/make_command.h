// A command in one expression, from the values of all its fields in wire order:
//
//     MakeCommand<CL_Cmd_ChangeSignature>(userId, text)
#pragma once

template <class Record, class... Values>
Record MakeCommand(const Values&... values) {
    Record record;
    record.VisitFields([&](auto&... fields) { ((fields = values), ...); });
    return record;
}
