/*
 * Leaves quoting and escaping to the JSON library, whose default handler would throw on broken
 * UTF-8.
 */
#include "platform/outside/Json.h"

#include <nlohmann/json.hpp>

namespace platform {

std::string JsonString(std::string_view text) {
    constexpr int kOneLine = -1;
    return nlohmann::json(text).dump(kOneLine, ' ', false, nlohmann::json::error_handler_t::replace);
}

}
