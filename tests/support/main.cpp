/*
 * Starts GoogleMock, sets up the error check, then runs the tests.
 */
#include <gmock/gmock.h>

#include "support/ExpectedErrors.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    support::ExpectedErrors::FailTestsOnOthers();
    return RUN_ALL_TESTS();
}
