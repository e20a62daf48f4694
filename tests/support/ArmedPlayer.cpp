#include "support/ArmedPlayer.h"

#include "platform/ui/widgets/Button.h"
#include "player/controls/FixedTouchField.h"
#include "player/controls/JSCustomButton.h"
#include "services/analytics/AnalyticsInit.h"
#include "shell/catalogue/cells/ModelCell.h"

namespace support {

ArmedPlayer::ArmedPlayer() {
    services::AnalyticsInit::Activate(**this);
    _body = Build("{template: templates/player/player, position: [0, 0, -10]}");
    Services().InjectHierarchy(*_body);
    Get<player::FixedTouchField>().SetEnabled(false);
    Run(0.5F);
}

const model::CreatedObject_SO& ArmedPlayer::Dummy(std::string_view type) {
    return Entry(fmt::format(R"(
        modelName: Dummy
        createdObjectType: {}
        model:
          components:
            - AudioSource
            - Animator:
                controller:
                  parameters: [IsMove, IsAttack, IsDead, IsDamaged]
                  states: [{{name: Idle, clip: {{length: 1}}}}]
            - CreatedObjectsEvents: {{clips: [sounds/steps/light-1], attackClip: sounds/creatures/punch}}
            - RagdollOperations: {{refreshOnAwake: true}}
          children: [{{name: Hips, layer: Ragdoll, components: [RigidBody, SphereCollider]}}]
        ModelIcon: sprites/icons/creatures
        HealthSettings: {{StartHealth: 100}}
        MovementSettings: {{MovementSpeed: 4, AngularSpeed: 360, StoppingDistance: 1.5}})",
                             type));
}

model::CreatedObject& ArmedPlayer::FaceDummy(const Vec3& position, std::string_view type) {
    model::CreatedObject& dummy = SpawnAt(Factory(), Dummy(type), Body(), position);
    Run(1);
    AimAt(dummy.Object().Position() + kUp);
    return dummy;
}

void ArmedPlayer::Choose(const model::CreatedObject_SO& entry) { shell::ModelCell::OnCellSelected.Raise(entry); }

void ArmedPlayer::AimAt(const Vec3& point) {
    Part("MainCamera").LookAt(point);
    Step();
}

void ArmedPlayer::Click(std::string_view button) {
    Part(button).Require<Button>().OnClick.Raise();
    Step();
}

void ArmedPlayer::HoldFire(float seconds) {
    auto& button = *Get<player::PlayerUIController>().ShootButton;
    const auto finger = std::make_shared<Pointer>();
    button.OnPointerDown(finger);
    Run(seconds);
    button.OnPointerUp(finger);
}

}
