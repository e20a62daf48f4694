/*
 * Four link strings in a settings asset, each filled from the content field of its own name; none
 * of them carries a Required or NotEmpty rule here.
 */
#pragma once

#include <string>

#include "Prelude.h"

namespace shell {

/// Where the buttons that lead out of the game go.
struct Links : Asset {
    static constexpr std::string_view kSection = "links";
    static void Describe(Schema<Links>& schema) {
        schema.Field("storePage", &Links::storePage);
        schema.Field("developerPage", &Links::developerPage);
        schema.Field("telegram", &Links::telegram);
        schema.Field("discord", &Links::discord);
    }

    std::string storePage;
    std::string developerPage;
    std::string telegram;
    std::string discord;
};

}
