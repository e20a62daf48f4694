/*
 * Passes idle, follow and fight commands on to a creature's movement and attack, and turns a hit
 * into a target for the attack. Health is required, but the attack may be absent, and then fight
 * commands and hits have no effect here. SetUpBotsSettings has to come before the player's first
 * hit, which reads the settings without a check.
 */
#include "creatures/combat/CreatedEntityObjectActionBehaviour.h"

#include "creatures/CreatedEntityObjectMovement.h"
#include "creatures/combat/BotsSettings.h"
#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "player/movement/PlayerMovement.h"

namespace creatures {

void CreatedEntityObjectActionBehaviour::SetUpBotsSettings(BotsSettings& botsSettings) { _botsSettings = botsSettings; }

void CreatedEntityObjectActionBehaviour::OnIdleAction() { _createdEntityObjectMovement->OnIdleAction(); }

void CreatedEntityObjectActionBehaviour::OnWalkToMeAction() { _createdEntityObjectMovement->OnWalkToMeAction(); }

void CreatedEntityObjectActionBehaviour::OnFightAction() {
    if (_createdEntityObjectAttack) _createdEntityObjectAttack->OnAttackAction();
}

void CreatedEntityObjectActionBehaviour::OnCreate() {
    _createdEntityObjectMovement = GetComponent<CreatedEntityObjectMovement>();
    _createdEntityObjectAttack = GetComponent<CreatedEntityObjectAttack>();
    _createdObjectHealth = Require<CreatedObjectHealth>();
    _createdObjectHealth->OnDamageTaken.Subscribe(*this, &CreatedEntityObjectActionBehaviour::OnDamageTaken);
}

void CreatedEntityObjectActionBehaviour::OnDamageTaken(SceneObject* attacker) {
    if (!_createdEntityObjectAttack || attacker == nullptr) return;
    const bool isPlayer = attacker->GetComponent<player::PlayerMovement>() != nullptr;
    // The switch spares the player alone: a hit by anything else is answered even with
    // AggressiveBots off.
    if (!isPlayer || _botsSettings->AggressiveBots) _createdEntityObjectAttack->StartAttackSingleTarget(attacker);
}

}
