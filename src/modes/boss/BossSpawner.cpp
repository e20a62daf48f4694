/*
 * Brings on the bosses of a map one after another. OnFrame counts up to SpawnDelay and calls
 * SpawnBoss, which stops the count; OnBossDead starts it again and moves on to the next boss. The
 * index of that boss is kept in the preferences, so progress outlasts the scene.
 */
#include "modes/boss/BossSpawner.h"

#include <algorithm>

#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "model/CreatedObject_SO.h"
#include "modes/boss/Boss_UI.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Preferences.h"
#include "services/adverts/TimerAds.h"
#include "services/prompts/Review.h"

namespace modes {
namespace {

// A null entry fails the test too, so SpawnBoss can dereference the entries of a checked list.
bool IsBoss(const model::CreatedObject_SO* entry) {
    return entry != nullptr && entry->GetCreatedObjectType() == model::CreatedObjectType::Boss;
}

}

// A map without the advert countdown holds nothing back, rather than failing at every frame.
bool AreBossesHeldBack() { return services::TimerAds::Instance && services::TimerAds::Instance->IsStopped; }

void BossSpawner::Describe(Schema<BossSpawner>& schema) {
    schema.Field("playerTransform", &BossSpawner::playerTransform).Required();
    schema.Field("spawnPosition", &BossSpawner::spawnPosition);
    schema.Field("bossesSo", &BossSpawner::bossesSo).NotEmpty();
    schema.Field("_bossMusic", &BossSpawner::_bossMusic).Required();
    schema.Field("SpawnDelay", &BossSpawner::SpawnDelay).AtLeast(0);
    schema.Command("SpawnBoss", &BossSpawner::SpawnBoss);
    schema.Command("KillBoss", &BossSpawner::KillBoss);
    schema.Command("ClearBossPref", &BossSpawner::ClearBossPref);
    schema.Needs<Boss_UI>();
    schema.Check([](const BossSpawner& spawner) {
        return std::ranges::all_of(spawner.bossesSo, IsBoss) ? "" : "every entry of bossesSo must be of type Boss";
    });
}

void BossSpawner::Inject(Container& container) {
    _factory = container.Resolve<model::IFactory<model::CreatedObject>>();
}

void BossSpawner::OnCreate() { _bossUI = Require<Boss_UI>(); }

// The stored index is taken as it is; SpawnBoss clamps it before use, in case the list has become
// shorter.
void BossSpawner::OnStart() { CurrentBossIndex = GetWorld().Get<Preferences>().GetInt(kBossIndexKey); }

void BossSpawner::OnFrame() {
    // Time spent held back, or with a boss alive, is not counted. A pause after 4 of 10 seconds
    // leaves 6 to wait.
    if (!_canSpawn || AreBossesHeldBack()) return;
    _spawnDelayCounter += DeltaTime();
    if (_spawnDelayCounter >= SpawnDelay) SpawnBoss();
}

// With a BossCount() of 5, 7 becomes 4 and -1 becomes 0. The count must be at least 1, or the
// bounds would cross.
int BossSpawner::ClampedIndex(int index) const { return std::clamp(index, 0, BossCount() - 1); }

void BossSpawner::SpawnBoss() {
    CurrentBossIndex = ClampedIndex(CurrentBossIndex);
    const model::CreatedObject_SO& entry = *bossesSo[CurrentBossIndex];
    _currentBoss = _factory->Spawn(entry, *playerTransform);
    _currentBoss->Health->OnDead.Subscribe(*this, &BossSpawner::OnBossDead);
    // Spawn takes no position, so the boss is placed here, before listeners hear of it.
    _currentBoss->Object().SetPosition(spawnPosition);
    OnBossSpawn.Raise(*_currentBoss, entry.BossSettings);

    _spawnDelayCounter = 0;
    _canSpawn = false;
    _bossMusic->SetEnabled(true);
}

void BossSpawner::OnBossDead() {
    _canSpawn = true;
    _bossMusic->SetEnabled(false);
    _currentBoss = nullptr;

    // Wraps to the first boss after the last: with three, 2 is followed by 0. Saving at the death
    // means that an unfinished fight brings the same boss back.
    CurrentBossIndex = (CurrentBossIndex + 1) % BossCount();
    GetWorld().Get<Preferences>().SetInt(kBossIndexKey, CurrentBossIndex);
    // Already shows the next boss, numbered from 1.
    _bossUI->UpdateIcon(bossesSo[CurrentBossIndex]->BossSettings, CurrentBossIndex + 1);
    if (services::Review::Instance) services::Review::Instance->OnReview();
}

void BossSpawner::KillBoss() {
    if (!_currentBoss) return LogWarning("there is no boss to kill");
    _currentBoss->Health->Death();
}

// Leaves CurrentBossIndex as it is, and the next death of a boss writes the key again.
void BossSpawner::ClearBossPref() { GetWorld().Get<Preferences>().DeleteKey(kBossIndexKey); }

}
