#include <gmock/gmock.h>

#include "base/random.h"
#include "tests/support/expected_errors.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    ExpectedErrors::WatchTheLog();
    Random::Shared().Seed(1);
    return RUN_ALL_TESTS();
}

// Keeps the GL driver loaded to the end. Once it is unloaded, the leak checker no longer sees the driver's globals and
// reports all that they hold.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// The sanitizer guesses the bounds of the GL driver's thread-local blocks, now and then wrongly, and its leak checker
// then crashes at the exit. Leaks are still found without that guess.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
