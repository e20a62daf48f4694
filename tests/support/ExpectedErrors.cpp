/*
 * Hands each logged error to the newest `ExpectedErrors` while it lives, and otherwise fails the
 * running test.
 */
#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace support {
namespace {

platform::Ref<ExpectedErrors> taker;

}

ExpectedErrors::ExpectedErrors() { taker = this; }

void ExpectedErrors::FailTestsOnOthers() {
    // Static, so that the subscription's owner lives until the program ends.
    static const platform::Referable wholeRun;
    platform::OnLogged.Subscribe(wholeRun, [](platform::LogLevel level, std::string_view message) {
        if (level != platform::LogLevel::Error) return;
        if (taker) {
            taker->messages.emplace_back(message);
        } else {
            ADD_FAILURE() << "An error was logged: " << message;
        }
    });
}

}
