/*
 * Keeps track of the playable creature in the crosshair and moves it to the blue or the red side
 * when a button is pressed. OnFrame looks for the creature and hands it to Select, which also
 * shows or hides the buttons' parent. The button handlers then work on that stored selection and
 * do no aiming of their own.
 */
#include "player/tools/PlayerTeamChanger.h"

#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "model/CreatedObjectsCollection.h"
#include "model/PlayableCreature.h"
#include "platform/ui/widgets/Button.h"
#include "player/PlayerUIController.h"

namespace player {

using model::CreatedObjectTeamType;

void PlayerTeamChanger::Describe(Schema<PlayerTeamChanger>& schema) {
    schema.Field("playerUIController", &PlayerTeamChanger::playerUIController).Required();
    schema.Field("entitiesLayer", &PlayerTeamChanger::entitiesLayer);
    schema.Field("rayLength", &PlayerTeamChanger::rayLength).AtLeast(0);
}

void PlayerTeamChanger::Inject(Container& container) {
    _createdObjectsCollection = container.Resolve<model::CreatedObjectsCollection>();
}

void PlayerTeamChanger::OnCreate() {
    _crosshair = Crosshair(GetWorld());
    playerUIController->BlueTeamButton->OnClick.Subscribe(*this, [this] { ChangeTeam(CreatedObjectTeamType::Blue); });
    playerUIController->RedTeamButton->OnClick.Subscribe(*this, [this] { ChangeTeam(CreatedObjectTeamType::Red); });
}

void PlayerTeamChanger::OnFrame() {
    const SceneObject* aimed = _crosshair.AimedObject(rayLength, entitiesLayer);
    if (aimed == nullptr) {
        Select(nullptr);
        return;
    }
    auto* creature = aimed->GetComponent<creatures::CreatedEntityObjectAttack>();
    // Aiming at something on the layer that is not a playable creature keeps the earlier selection
    // and its buttons; the selection is cleared when nothing is aimed at.
    if (creature != nullptr && IsPlayableCreature(creature->CreatedObject->CreatedObjectType)) Select(creature);
}

void PlayerTeamChanger::Select(creatures::CreatedEntityObjectAttack* creature) {
    _currentCreatedEntityObject = creature;
    playerUIController->ChangeTeamParent->SetActive(creature != nullptr);
}

void PlayerTeamChanger::ChangeTeam(CreatedObjectTeamType type) {
    if (!_createdObjectsCollection || !_currentCreatedEntityObject) return;
    model::CreatedObject& creature = *_currentCreatedEntityObject->CreatedObject;
    // The dead have left the sides; filing one again would set the living fighting a corpse.
    if (creature.Health->IsDeadFlag()) return;

    _currentCreatedEntityObject->ChangeTeamType(type);
    // The side is held twice, by the creature and by the collection, and both must change
    // together. Any type but Red is filed as blue, so callers pass one of those two.
    if (type == CreatedObjectTeamType::Red) {
        _createdObjectsCollection->AddRedEntity(creature);
    } else {
        _createdObjectsCollection->AddBlueEntity(creature);
    }
}

}
