#include <gmock/gmock.h>

#include "base/random.h"
#include "tests/support/expected_errors.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    ExpectedErrors::WatchTheLog();
    Random::Shared().Seed(1);
    return RUN_ALL_TESTS();
}
