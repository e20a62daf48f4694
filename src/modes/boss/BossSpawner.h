#pragma once

#include <string_view>
#include <vector>

#include "Prelude.h"
#include "model/IFactory.h"
#include "model/settings/BossSettings.h"
#include "platform/inject/Container.h"

namespace platform {
class AudioSource;
}
namespace model {
class CreatedObject;
}

namespace modes {

class Boss_UI;

/// Sends a map's bosses one at a time, in order and round again. Only a death moves the order on, and that is stored.
class BossSpawner final : public Component, public IInjectable {
public:
    /// Holds the index of the next boss.
    static constexpr std::string_view kBossIndexKey = "BossIndex";

    static void Describe(Schema<BossSpawner>& schema);
    void Inject(Container& container) override;

    void SpawnBoss();
    void KillBoss();
    void ClearBossPref();

    int BossCount() const { return static_cast<int>(bossesSo.size()); }
    /// The nearest index that is in the list, which may have been shortened since one was stored.
    int ClampedIndex(int index) const;

    float SpawnDelay = 0;  // seconds before each boss
    int CurrentBossIndex = 0;
    Event<model::CreatedObject&, const model::BossSettings&> OnBossSpawn;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnBossDead();

    Ref<SceneObject> playerTransform;
    Vec3 spawnPosition{0};
    std::vector<const model::CreatedObject_SO*> bossesSo;
    Ref<AudioSource> _bossMusic;

    Ref<model::CreatedObject> _currentBoss;
    float _spawnDelayCounter = 0;
    bool _canSpawn = true;
    Ref<Boss_UI> _bossUI;
    Ref<model::IFactory<model::CreatedObject>> _factory;
};

/// Bosses and their countdown wait with the advert countdown, which is stopped until loading has ended.
bool AreBossesHeldBack();

}
