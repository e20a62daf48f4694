/*
 * Switches on a panel that the scene holds, for VotePanelCall or through the named action, and
 * does nothing if no panel is set.
 */
#pragma once

#include "Prelude.h"

namespace services {

/// Opens its scene's vote panel.
class VotePanelOpener final : public Component {
public:
    static void Describe(Schema<VotePanelOpener>& schema) {
        schema.Field("_votePanel", &VotePanelOpener::_votePanel);
        schema.Action("ShowVotePanel", &VotePanelOpener::ShowVotePanel);
    }

    void ShowVotePanel() {
        if (_votePanel) _votePanel->SetActive(true);
    }

private:
    Ref<SceneObject> _votePanel;
};

}
