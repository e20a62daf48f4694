/*
 * Holds the state of a gun run's enemy supply: what has been unlocked, who is alive and whether
 * spawning is on. Settings come from the schema, and the underscored members change through events
 * and OnFrame.
 */
#pragma once

#include <string>
#include <vector>

#include "Prelude.h"
#include "model/IFactory.h"
#include "modes/gunrun/GunRunCounterItem.h"
#include "platform/inject/Container.h"

namespace model {
class CreatedObject;
}

namespace modes {

class GunRunPlayerKillsCounter;
class HealthRestore;

/// Sends a gun run's enemies at the player, always of the type that was unlocked last, until the run is won.
class EnemySpawner final : public Component, public IInjectable {
public:
    static void Describe(Schema<EnemySpawner>& schema);
    void Inject(Container& container) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnCounterChanged(int kills);
    void OnEntityDied(model::CreatedObject* victim);
    void OnAllWeaponsClaimed();

    void StartSpawn() { _canSpawn = true; }
    void SpawnEnemy();
    std::string WhyItCannotStart() const;

    Ref<GunRunPlayerKillsCounter> gunRunPlayer;
    TemplateOf<HealthRestore> healthRestorePrefab;
    Ref<SceneObject> spawnPointsParent;
    std::vector<GunRunCounterItem> enemyItems;
    float spawnDelay = 0;  // seconds
    // The limit on enemies alive at one time, not on the total of a run.
    int maxSpawnedEnemies = 0;

    // Filled by SpawnEnemy, thinned out as deaths are reported, and emptied when the run is won.
    std::vector<Ref<model::CreatedObject>> _createdEnemies;
    // In order of unlocking. It must not be empty once spawning starts.
    std::vector<const model::CreatedObject_SO*> _enemiesToSpawn;
    std::vector<Ref<SceneObject>> _spawnPoints;
    // Seconds since the last spawn. It may run past spawnDelay while the limit is reached.
    float _spawnDelayCounter = 0;
    bool _canSpawn = false;
    Ref<model::IFactory<model::CreatedObject>> _factory;
};

}
