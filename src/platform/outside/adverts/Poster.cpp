/*
 * Fills widgets with a promoted game's texts, icon and colour, and opens its store page on
 * request. The game is either named by tag and presented in OnCreate, or handed to Present from
 * outside, as AdvertStage does.
 */
#include "platform/outside/adverts/Poster.h"

#include "platform/device/Device.h"
#include "platform/outside/adverts/PromotedGames.h"
#include "platform/scene/World.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace platform {

void Poster::Describe(Schema<Poster>& schema) {
    schema.Field("game", &Poster::game);
    schema.Field("title", &Poster::title);
    schema.Field("slogan", &Poster::slogan);
    schema.Field("icon", &Poster::icon).Required();
    schema.Field("painted", &Poster::painted);
    schema.Action("OpenStorePage", &Poster::OpenStorePage);
    schema.Check([](const Poster& poster) {
        const bool isKnown = poster.game.empty() || poster.NamedGame() != nullptr;
        return isKnown ? std::string() : "no promoted game has the tag " + poster.game;
    });
}

void Poster::OnCreate() {
    // An empty tag matches no game, as PromotedGame requires its tag to be filled; such a poster
    // waits for a call to Present.
    if (const PromotedGame* named = NamedGame()) Present(*named);
}

void Poster::Present(const PromotedGame& promoted) {
    // Keeps a pointer, not a copy, so the game must stay where it is for as long as OpenStorePage
    // may be called.
    _presented = &promoted;
    if (title) title->SetText(promoted.title);
    if (slogan) slogan->SetText(promoted.slogan);
    icon->SetSprite(promoted.icon);
    for (const Ref<Graphic>& graphic : painted) graphic->Tint = promoted.color;
}

void Poster::OpenStorePage() {
    if (_presented != nullptr) GetWorld().Get<Device>().OpenLink(_presented->storePage);
}

const PromotedGame* Poster::NamedGame() const { return GetWorld().GetContent().Settings<PromotedGames>().Find(game); }

}
