#include "platform/ui/desk/KeyHint.h"

#include "platform/device/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/desk/KeyBinding.h"
#include "platform/ui/widgets/Text.h"

namespace platform {
namespace {

std::string KeyCapOf(std::string_view key) {
    constexpr std::string_view kLeftHand = "Left ";
    if (key.starts_with(kLeftHand)) key.remove_prefix(kLeftHand.size());
    if (key == "Escape") return "Esc";
    if (key == "Return") return "Enter";
    return std::string(key);
}

}

void KeyHint::Describe(Schema<KeyHint>& schema) { schema.Field("label", &KeyHint::label).Required(); }

Appearance KeyHint::GetAppearance() const {
    return {.tint = kWhite.WithAlpha(GetWorld().Get<Input>().IsAtDesk() ? 1 : 0)};
}

void KeyHint::OnCreate() {
    if (!label->GetText().empty()) return;
    const auto* binding = Object().GetComponentInParent<KeyBinding>();
    if (binding != nullptr && !binding->Keys().empty()) {
        label->SetText(KeyCapOf(binding->Keys().front()));
    } else {
        Object().SetActive(false);
    }
}

}
