#pragma once

#include <string>
#include <vector>

#include "Prelude.h"

namespace services {

/// Shows the button of the promoted game whose stand the player is looking at.
class PromoRayCasy final : public Component {
public:
    static void Describe(Schema<PromoRayCasy>& schema);

    void ShowOtherGame(int whatGame) { _buttons.at(whatGame)->SetActive(true); }

private:
    void OnFrame() override;

    std::string FindProblem() const;

    Ref<SceneObject> _raycastTarget;  // the ray runs along its forward axis
    std::vector<std::string> _tags;   // of the stands, in the order of the buttons
    std::vector<Ref<SceneObject>> _buttons;
};

}
