// Sends the player back to the hall, with a word, when a table's opening hours end.
#pragma once

#include <span>

#include "base/date_time.h"

struct tagDateOpenInfo;

class ClosingWatch {
public:
    void UpdateTableTime(u8 tableType);

    // Only the end of today's hours counts: a table that has not opened yet is the server's to refuse.
    static bool HasClosed(std::span<const tagDateOpenInfo> hours, DateTime now);

private:
    bool IsBomd = false;  // The player has been told.
};
