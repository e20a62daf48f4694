/*
 * Counts the beginnings of what happens in a game. Deaths and takeovers arrive as events and are
 * counted as they come; lasting states are sampled by Look and passed through Note, which counts a
 * state only when it sets in.
 */
#include "playthroughs/monkey/Feats.h"

#include <utility>

#include "creatures/health/CreatedObjectHealth.h"
#include "platform/audio/Audio.h"
#include "platform/outside/adverts/FullScreenAdvert.h"
#include "player/PlayerBehaviour.h"
#include "player/health/PlayerHealth.h"
#include "player/possession/EntityController.h"
#include "player/tools/PlayerDragging.h"
#include "player/weapons/projectiles/WeaponProjectile.h"
#include "vehicles/boarding/PlayerCar.h"
#include "vehicles/boarding/PlayerHelicopter.h"

namespace support {

// These names must match the tally's keys letter for letter: scene names, the events of the
// constructor and the names given to Note. "roulette" and "winning" are tallied but not asked for.
std::vector<std::string> Feats::All() {
    return {"Menu",  "Meadow",  "Town",   "Fortress", "MiniGames",  "GunRun", "Workshop", "advert",     "carrying",
            "dying", "driving", "flying", "killing",  "possessing", "reward", "shooting", "teleporting"};
}

Feats::Feats(Playtest& game, Tally& tally) : _game(game), _tally(tally) {
    player::PlayerHealth::OnPlayerDeath.Subscribe(*this, [this] { ++_tally["dying"]; });
    player::EntityController::OnEntityGetControlled.Subscribe(*this, [this] { ++_tally["possessing"]; });
    creatures::CreatedObjectHealth::OnEntityDied.Subscribe(*this, [this](auto*) { ++_tally["killing"]; });
}

void Feats::Look() {
    World& world = _game.GetWorld();
    if (world.Scenes().IsChanging()) return;
    // Remembering the scene counts one arrival once, however many looks are taken there.
    if (_scene != &world.Scenes().Active()) {
        _scene = world.Scenes().Active();
        ++_tally[_scene->Name()];
    }
    Note("advert", world.FindComponent<FullScreenAdvert>() != nullptr);
    Note("reward", _game.CanTap("CollectReward"));
    // Too rare to insist on in a short run.
    Note("roulette", _game.CanTap("ClaimButton"));
    Note("winning", _game.CanTap("PlayAgainButton"));

    const auto player = player::PlayerBehaviour::Instance;
    // Some scenes have no player, and everything below needs one.
    if (!player) return;
    const SceneObject& body = player->Object();
    Note("shooting", world.FindComponent<player::WeaponProjectile>() != nullptr);
    Note("carrying", body.GetComponentInChildren<player::PlayerDragging>()->IsDragging());
    Note("driving", static_cast<bool>(body.Require<vehicles::PlayerCar>().CarController));
    Note("flying", static_cast<bool>(body.Require<vehicles::PlayerHelicopter>().HelicopterController));
    // Taking over a creature makes the same sound, with the player switched off.
    Note("teleporting", body.IsActive() && _game.Get<Audio>().CountPlaying("sounds/tools/teleport") > 0);
}

void Feats::Note(const std::string& feat, bool isGoingOn) {
    // The exchange stores the new state and gives back the old one. It must stand left of `&&`, or
    // an ended state would not be stored. Looks of no, yes, yes, no, yes count 2, and a feat not
    // seen before starts as no.
    if (!std::exchange(_isGoingOn[feat], isGoingOn) && isGoingOn) ++_tally[feat];
}

}
