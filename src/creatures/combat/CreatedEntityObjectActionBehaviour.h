#pragma once

#include "Prelude.h"

namespace creatures {

class BotsSettings;
class CreatedEntityObjectAttack;
class CreatedEntityObjectMovement;
class CreatedObjectHealth;

/// Takes the player's commands to a creature, and makes it strike back when it is hit, even while switched off.
class CreatedEntityObjectActionBehaviour final : public Component {
public:
    void SetUpBotsSettings(BotsSettings& botsSettings);

    void OnIdleAction();
    void OnWalkToMeAction();
    void OnFightAction();

    void OnControl() { SetEnabled(false); }
    void OnControlCancel() { SetEnabled(true); }

private:
    void OnCreate() override;

    void OnDamageTaken(SceneObject* attacker);

    Ref<CreatedEntityObjectMovement> _createdEntityObjectMovement;
    Ref<CreatedEntityObjectAttack> _createdEntityObjectAttack;
    Ref<CreatedObjectHealth> _createdObjectHealth;
    Ref<BotsSettings> _botsSettings;
};

}
