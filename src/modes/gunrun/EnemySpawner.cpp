/*
 * Keeps a limited number of enemies alive around the spawn points while a run is on. Events drive
 * it: the start of the mini game sets _canSpawn, kill counts unlock enemy types, deaths free
 * places, and claiming the last weapon clears the field. OnFrame spawns once both the delay and
 * the limit allow it. OnCreate must unlock the type for 0 kills before that, because SpawnEnemy
 * takes the last unlocked type without checking that there is one.
 */
#include "modes/gunrun/EnemySpawner.h"

#include <algorithm>

#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "model/CreatedObject_SO.h"
#include "modes/gunrun/GunRunDeathEffect.h"
#include "modes/gunrun/GunRunPlayerKillsCounter.h"
#include "modes/gunrun/GunRun_UI.h"
#include "modes/gunrun/HealthRestore.h"
#include "modes/gunrun/PlayerGunsSpawner.h"

namespace modes {
namespace {

using model::CreatedObject;
using model::CreatedObjectType;

/// Only these kinds carry their health and attack on the root that the spawner hands back.
bool CanBeEnemy(const GunRunCounterItem& item) {
    const CreatedObjectType type = item.KillsItemReward->GetCreatedObjectType();
    return type == CreatedObjectType::Entity || type == CreatedObjectType::Entity2D || type == CreatedObjectType::Boss;
}

}

void EnemySpawner::Describe(Schema<EnemySpawner>& schema) {
    schema.Field("gunRunPlayer", &EnemySpawner::gunRunPlayer).Required();
    schema.Field("healthRestorePrefab", &EnemySpawner::healthRestorePrefab).Required();
    schema.Field("spawnPointsParent", &EnemySpawner::spawnPointsParent).Required();
    schema.Field("enemyItems", &EnemySpawner::enemyItems).NotEmpty();
    schema.Field("spawnDelay", &EnemySpawner::spawnDelay).AtLeast(0);
    schema.Field("maxSpawnedEnemies", &EnemySpawner::maxSpawnedEnemies).Required().AtLeast(1);
    schema.Check(&EnemySpawner::WhyItCannotStart);
}

std::string EnemySpawner::WhyItCannotStart() const {
    if (spawnPointsParent->Children().empty()) return "spawnPointsParent needs a child to spawn at";
    if (std::ranges::count(enemyItems, 0, &GunRunCounterItem::KillsCount) == 0) {
        return "enemyItems needs an entry for 0 kills, or the run never starts";
    }
    return std::ranges::all_of(enemyItems, CanBeEnemy) ? "" : "an enemy must be of type Entity, Entity2D or Boss";
}

void EnemySpawner::Inject(Container& container) { _factory = container.Resolve<model::IFactory<CreatedObject>>(); }

void EnemySpawner::OnCreate() {
    GunRunPlayerKillsCounter::OnCounterChanged.Subscribe(*this, &EnemySpawner::OnCounterChanged);
    creatures::CreatedObjectHealth::OnEntityDied.Subscribe(*this, &EnemySpawner::OnEntityDied);
    GunRun_UI::OnMiniGameStarted.Subscribe(*this, &EnemySpawner::StartSpawn);
    PlayerGunsSpawner::OnAllWeaponsClaimed.Subscribe(*this, &EnemySpawner::OnAllWeaponsClaimed);
    _spawnPoints.assign(spawnPointsParent->Children().begin(), spawnPointsParent->Children().end());
    // The kills counter first reports 1, so the entry for 0 kills has to be claimed here.
    // Otherwise _enemiesToSpawn would be empty when SpawnEnemy calls back().
    OnCounterChanged(0);
}

void EnemySpawner::OnFrame() {
    if (!_canSpawn) return;
    _spawnDelayCounter += DeltaTime();
    // The counter keeps growing while the field is full, so a freed place can be filled on the
    // next frame if the delay has already passed.
    if (_spawnDelayCounter >= spawnDelay && std::ssize(_createdEnemies) < maxSpawnedEnemies) SpawnEnemy();
}

void EnemySpawner::SpawnEnemy() {
    SceneObject& spawnPoint = *GetRandom().Pick(_spawnPoints);
    _spawnDelayCounter = 0;

    // The last entry is the newest unlock; older types stay in the list but are no longer picked.
    CreatedObject& enemy = _factory->Spawn(*_enemiesToSpawn.back(), gunRunPlayer->Object());
    _createdEnemies.emplace_back(enemy);
    auto& deathEffect = enemy.Object().AddComponent<GunRunDeathEffect>();
    enemy.Require<creatures::CreatedEntityObjectAttack>().StartAttackSingleTarget(&gunRunPlayer->Object());
    // Must be set before the enemy can die, since the death effect instantiates this prefab
    // without a check.
    deathEffect.SetUpPrefab(healthRestorePrefab);

    enemy.Object().SetParent(&spawnPoint, Keep::LocalPlacement);
    // Set after the parent, because keeping the local placement moves the enemy in the world when
    // its parent changes.
    enemy.Object().SetPosition(spawnPoint.Position());
}

void EnemySpawner::OnCounterChanged(int kills) {
    // With entries at 0, 10 and 25, the tenth kill switches to the second type, and counts between
    // them change nothing. Of two entries for one count, only the first is claimed, as each count
    // is reported once.
    if (const auto* item = ClaimFirstAt(enemyItems, kills)) _enemiesToSpawn.push_back(item->KillsItemReward);
}

// A victim that is not in the list changes nothing here, though the kills counter still counts it.
void EnemySpawner::OnEntityDied(CreatedObject* victim) { std::erase(_createdEnemies, victim); }

void EnemySpawner::OnAllWeaponsClaimed() {
    for (const Ref<CreatedObject>& enemy : _createdEnemies) {
        // A reference may be empty if its enemy was destroyed without a reported death.
        if (enemy) enemy->Object().Destroy();
    }
    _canSpawn = false;
    _createdEnemies.clear();
}

}
