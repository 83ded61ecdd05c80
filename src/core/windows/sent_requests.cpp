/*
 * Counts a request and keeps its name, unless an OfAWindow lives.
 */
#include "core/windows/sent_requests.h"

void SentRequests::Count(std::string_view what) {
    if (ms_WindowDepth > 0)
        return;
    ++ms_Total;
    ms_Last = what;
}
