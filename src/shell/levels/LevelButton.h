#pragma once

#include "Prelude.h"
#include "platform/ui/widgets/Button.h"

namespace shell {

class ReverseTimer;

/// A button that leads to a scene. With a ReverseTimer beside it, it stays locked until that has run out once.
class LevelButton final : public Button {
public:
    static void Describe(Schema<LevelButton>& schema);

    int SceneIndex = 0;

    void SetIndex(int index) { SceneIndex = index; }
    void SetupTimer();

private:
    void OnCreate() override;
    void OnStart() override { SetupTimer(); }

    void OnTimeOut();
    void SetLocked(bool locked);
    std::string UnlockedKey() const { return "Map" + Object().Name + "unlocked"; }

    Ref<Image> lockedImage;
    float timerDelay = 0;  // seconds; 0 for no lock

    Ref<ReverseTimer> _timer;
};

}
