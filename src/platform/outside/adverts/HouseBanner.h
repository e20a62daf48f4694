#pragma once

#include "platform/async/Task.h"
#include "platform/outside/adverts/Adverts.h"
#include "platform/scene/WorldMember.h"

namespace platform {

class AdvertStage;
class SceneObject;

/// The banner of the house adverts. It moves on to another game every so often, and with each new scene.
class HouseBanner final : public BannerView, public WorldMember {
public:
    explicit HouseBanner(AdvertStage& stage);
    ~HouseBanner() override { TakeDown(); }

    void SetVisible(bool visible) override;

private:
    void ShowNextGame();
    void TakeDown();

    Ref<AdvertStage> _stage;
    Ref<SceneObject> _shown;
    Task _change;
};

}
