#include "platform/ui/desk/KeyBinding.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/device/KeyNames.h"

namespace platform {

void KeyBinding::Describe(Schema<KeyBinding>& schema) {
    schema.Field("keys", &KeyBinding::keys);
    schema.Check(&KeyBinding::UnknownKey);
}

std::string KeyBinding::UnknownKey() const {
    const auto unknown = std::ranges::find_if_not(keys, IsKeyName);
    return unknown != keys.end() ? fmt::format("there is no key '{}'", *unknown) : std::string();
}

}
