/*
 * Casts a ray from the target each frame and turns the tag of what it hits into the index of a
 * button. The tags and buttons are parallel lists, and FindProblem checks the rules that this
 * depends on.
 */
#include "services/promotion/PromoRayCasy.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/WorldSettings.h"

namespace services {
namespace {

constexpr float kRayLength = 50;

}

void PromoRayCasy::Describe(Schema<PromoRayCasy>& schema) {
    schema.Field("_raycastTarget", &PromoRayCasy::_raycastTarget).Required();
    schema.Field("_tags", &PromoRayCasy::_tags).NotEmpty();
    schema.Field("_buttons", &PromoRayCasy::_buttons).NotEmpty();
    schema.Check(&PromoRayCasy::FindProblem);
}

std::string PromoRayCasy::FindProblem() const {
    if (_tags.size() != _buttons.size()) return "it needs one tag for each button";
    const std::vector<std::string>& known = GetWorld().GetContent().Settings<WorldSettings>().tags;
    for (const std::string& tag : _tags) {
        if (std::ranges::count(known, tag) == 0) return "there is no tag " + tag;
        // The search in OnFrame stops at the first match, so the second button of a shared tag
        // could never be shown.
        if (std::ranges::count(_tags, tag) > 1) return "two buttons have the tag " + tag;
    }
    return {};
}

void PromoRayCasy::ShowOtherGame(int whatGame) {
    SceneObject& button = *_buttons.at(whatGame);
    SceneObject* parent = button.Parent();
    // Taking the button out of its parent and putting it back makes it the last child. One that is
    // last already is left alone, which spares this work on every frame of a long look.
    if (parent != nullptr && parent->Children().back() != &button) {
        button.SetParent(nullptr, Keep::LocalPlacement);
        button.SetParent(parent, Keep::LocalPlacement);
    }
    button.SetActive(true);
}

void PromoRayCasy::OnFrame() {
    const Ray ray{_raycastTarget->Position(), _raycastTarget->Forward()};
    const std::optional<RayHit> hit = GetWorld().Get<Physics>().Raycast(ray, kRayLength);
    const auto tag = hit ? std::ranges::find(_tags, hit->collider->Object().Tag) : _tags.end();
    // With the tags A and B, a hit on B gives index 1 and so the second button.
    if (tag != _tags.end()) return ShowOtherGame(static_cast<int>(tag - _tags.begin()));
    // Reached when the ray hits nothing, or something whose tag is not listed.
    for (const Ref<SceneObject>& button : _buttons) button->SetActive(false);
}

}
