#pragma once

#include "engine/net/http.h"

// The real network, through libcurl.
HttpBackend& CurlHttp();
