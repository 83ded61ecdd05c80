#pragma once

#include "base/date_time.h"

// The moment that a schedule is asked about when its caller names none: the present by the server's clock.
DateTime ServerNow();
