/*
 * Shuts a half down while its handles still work, then retires them.
 */
#include "core/logic/logic.h"

#include "base/callback.h"

void LogicHalf::End() {
    Guarded("shutting a stage down", [this] { Shutdown(); });
    RetireRefs();
}
