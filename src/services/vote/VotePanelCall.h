#pragma once

#include "Prelude.h"
#include "services/vote/VotePanelOpener.h"

namespace services {

/// What the catalogue's vote cell creates. A cell makes its panel anew at every tap, and votes must not be lost that
/// way, so this only opens the panel that the scene keeps, and goes.
class VotePanelCall final : public Component {
private:
    void OnCreate() override {
        if (auto* opener = Object().GetScene().FindComponent<VotePanelOpener>()) opener->ShowVotePanel();
        Object().Destroy();
    }
};

}
