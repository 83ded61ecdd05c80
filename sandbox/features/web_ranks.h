// The web service's two leader boards: the richest players, and this week's biggest winners with the time at which
// that board starts again (next Monday at midnight).
#pragma once

#include "sandbox/feature.h"

namespace sandbox {

class WebRanks final : public Feature {
public:
    explicit WebRanks(Sandbox& sandbox);

    // The players that a board lists, as the web service sends them. A benchmark asks for a longer one.
    std::size_t RowsShown = 50;

private:
    WebReply SendRichest(Account&, const Json&);
    WebReply SendWinners(Account&, const Json&);

    template <class Score>
    Json Board(Score score);
};

}  // namespace sandbox
