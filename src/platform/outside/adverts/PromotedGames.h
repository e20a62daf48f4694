#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/Schema.h"
#include "platform/core/Color.h"

namespace platform {

class Sprite;

struct PromotedGame {
    static void Describe(Schema<PromotedGame>& schema);

    std::string tag;  // its name in content and in analytics
    std::string title;
    std::string slogan;
    std::string storePage;
    const Sprite* icon = nullptr;
    Color color;
};

/// The maker's other games: what house adverts and promotion buttons lead to.
struct PromotedGames : Asset {
    static constexpr std::string_view kSection = "promotion";
    static void Describe(Schema<PromotedGames>& schema);

    /// Null if no game has this tag.
    const PromotedGame* Find(std::string_view tag) const;

    std::vector<PromotedGame> games;
};

}
