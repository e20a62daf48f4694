/*
 * Describes the promoted games as settings and finds them by tag. The duplicate check relies on
 * Find returning the first match.
 */
#include "platform/outside/adverts/PromotedGames.h"

#include <algorithm>

#include "platform/assets/Content.h"
#include "platform/render/Sprite.h"

namespace platform {

void PromotedGame::Describe(Schema<PromotedGame>& schema) {
    schema.Field("tag", &PromotedGame::tag).NotEmpty();
    schema.Field("title", &PromotedGame::title).NotEmpty();
    schema.Field("slogan", &PromotedGame::slogan);
    schema.Field("storePage", &PromotedGame::storePage).NotEmpty();
    schema.Field("icon", &PromotedGame::icon).Required();
    schema.Field("color", &PromotedGame::color);
}

void PromotedGames::Describe(Schema<PromotedGames>& schema) {
    schema.Field("games", &PromotedGames::games);
    schema.Check([](const PromotedGames& promoted) {
        for (const PromotedGame& game : promoted.games) {
            // With the tags a, b, a, Find gives the first game for the third one's tag; the
            // addresses differ, and the tag is reported.
            if (promoted.Find(game.tag) != &game) return "two games have the tag " + game.tag;
        }
        return std::string();
    });
}

const PromotedGame* PromotedGames::Find(std::string_view tag) const {
    const auto found = std::ranges::find(games, tag, &PromotedGame::tag);
    // Points into games, so it holds only while that vector is left unchanged; null means no such
    // tag.
    return found != games.end() ? &*found : nullptr;
}

}
