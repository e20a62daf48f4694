/*
 * Reads the default values from content and lays a fetched document over a copy of them. The type
 * a key gets in Read is the type OverriddenBy later demands of its new value.
 */
#include "platform/outside/RemoteDefaults.h"

#include <charconv>

namespace platform {
namespace {

RemoteValue ReadValue(const Node& node, bool isBoolean, const Reading& reading) {
    if (isBoolean) return ReadAs<bool>(node, reading);

    const std::string_view text = node.Text();
    std::int64_t integer = 0;
    // Parsing stops at the first character that does not fit: "12.5" yields 12 with end at the
    // point, so end must be checked as well as error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), integer);
    if (node.IsQuoted() || error != std::errc() || end != text.data() + text.size())
        node.FailExpecting("a whole number");
    return integer;
}

}

RemoteValues RemoteDefaults::OverriddenBy(const Node& document, const Reading& reading) const {
    RemoteValues result = values;
    if (document.IsNull()) return result;
    for (const Node::Entry& entry : document.Entries()) {
        const auto known = result.find(entry.key.Text());
        if (known == result.end()) continue;
        known->second = ReadValue(entry.value, std::holds_alternative<bool>(known->second), reading);
    }
    return result;
}

void Read(const Node& node, RemoteDefaults& defaults, const Reading& reading) {
    for (const Node::Entry& entry : node.Entries()) {
        // Whatever is not a number is read as a boolean, so other text fails here.
        defaults.values[entry.key.Text()] = ReadValue(entry.value, !entry.value.IsNumber(), reading);
    }
}

}
