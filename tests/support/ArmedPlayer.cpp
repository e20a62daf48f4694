/*
 * Puts the shipped player into an arena and works it directly, by turning its camera and raising
 * its buttons' events, with a frame run after each aim or click so that the game answers.
 */
#include "support/ArmedPlayer.h"

#include "platform/ui/widgets/Button.h"
#include "player/controls/FixedTouchField.h"
#include "player/controls/JSCustomButton.h"
#include "services/analytics/AnalyticsInit.h"
#include "shell/catalogue/cells/ModelCell.h"
#include "support/Dummies.h"

namespace support {

ArmedPlayer::ArmedPlayer(TestWorldOptions options) : Arena(std::move(options)) {
    services::AnalyticsInit::Activate(**this);
    _body = Build("{template: templates/player/player, position: [0, 0, -10]}");
    // The arena's container fills in the player's services before the half second below is run.
    Services().InjectHierarchy(*_body);
    Get<player::FixedTouchField>().SetEnabled(false);
    Run(0.5F);
}

const model::CreatedObject_SO& ArmedPlayer::Dummy(model::CreatedObjectType kind) {
    const float speed = kind == model::CreatedObjectType::Boss ? 0 : 4;  // a boss would come for the player at once
    // Inside the class the bare name Dummy means this method, so the type needs its support::.
    return Entry(support::Dummy{.kind = kind, .speed = speed}.Entry());
}

model::CreatedObject& ArmedPlayer::FaceDummy(const Vec3& position, model::CreatedObjectType kind) {
    // Passes Body and not the arena's Player, which is a separate bare object at (0, 0, -20).
    model::CreatedObject& dummy = SpawnAt(Factory(), Dummy(kind), Body(), position);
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
    // The same pointer goes down and comes up, so the release belongs to this press.
    button.OnPointerDown(finger);
    Run(seconds);
    button.OnPointerUp(finger);
}

}
