#pragma once

#include <string>
#include <vector>

#include "Prelude.h"

namespace services {

/// Shows the button of the promoted game whose stand the player is looking at.
class PromoRayCasy final : public Component {
public:
    static void Describe(Schema<PromoRayCasy>& schema);

    /// The buttons share one place, and one that is showing already stays: this one goes over it.
    void ShowOtherGame(int whatGame);

private:
    void OnFrame() override;

    std::string FindProblem() const;

    Ref<SceneObject> _raycastTarget;  // the ray runs along its forward axis
    std::vector<std::string> _tags;   // of the stands, in the order of the buttons
    std::vector<Ref<SceneObject>> _buttons;
};

}
