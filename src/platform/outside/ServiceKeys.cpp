/*
 * Describes the service keys to the schema and checks their form when they are set. The messages
 * name the expected form and leave out the key itself.
 */
#include "platform/outside/ServiceKeys.h"

#include <algorithm>

namespace platform {
namespace {

/// Whether `key` is unset, or has one of `alphabet` for each x of `form` and is like it elsewhere.
bool HasForm(std::string_view key, std::string_view form, std::string_view alphabet) {
    // The lengths must match too, so a key that is one character short fails. With the form "xx-x"
    // and the digits as alphabet, "12-3" fits, while "1-23" fails at its second character.
    return key.empty() || std::ranges::equal(key, form, [alphabet](char given, char wanted) {
               return wanted == 'x' ? alphabet.find(given) != std::string_view::npos : given == wanted;
           });
}

}

void ServiceKeys::Describe(Schema<ServiceKeys>& schema) {
    schema.Field("analytics", &ServiceKeys::analytics);
    schema.Field("attribution", &ServiceKeys::attribution);
    schema.Check([](const ServiceKeys& keys) {
        const bool fits = HasForm(keys.analytics, "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", "0123456789abcdefABCDEF");
        return fits ? "" : "the analytics key must be a UUID";
    });
    schema.Check([](const ServiceKeys& keys) {
        const bool fits = HasForm(keys.attribution, std::string(32, 'x'), "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        return fits ? "" : "the attribution key must be 32 capital letters and digits";
    });
}

}
