#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace support {

/// Any logged error fails the test that is running, unless one of these is there to take it.
class ExpectedErrors final : public platform::Referable {
public:
    ExpectedErrors();

    /// Called once, for the whole run.
    static void FailTestsOnOthers();

    std::vector<std::string> messages;
};

}
