/*
 * Registers the components of the boss, coin, gun-run and pickup modes with the type registry that
 * the caller passes in.
 */
#include "modes/Types.h"

#include "modes/boss/BossSpawner.h"
#include "modes/boss/Boss_UI.h"
#include "modes/coins/Coin.h"
#include "modes/coins/CoinEffect.h"
#include "modes/coins/ItemRotation.h"
#include "modes/coins/Roulette.h"
#include "modes/coins/RouletteController.h"
#include "modes/gunrun/EnemySpawner.h"
#include "modes/gunrun/GunRunAutoShooting.h"
#include "modes/gunrun/GunRunPlayerKillsCounter.h"
#include "modes/gunrun/GunRunProgress_UI.h"
#include "modes/gunrun/GunRun_UI.h"
#include "modes/gunrun/HealthRestore.h"
#include "modes/gunrun/PlayerGunsSpawner.h"
#include "modes/pickups/PickableItem.h"

namespace modes {

// One call for each folder of components, save that the gun-run screens have their own. A new
// component needs its header included above and its name in one of these calls.
void AddModeTypes(TypeRegistry& types) {
    types.Add<BossSpawner, Boss_UI>();
    types.Add<Coin, CoinEffect, ItemRotation, Roulette, RouletteController>();
    types.Add<EnemySpawner, GunRunAutoShooting, GunRunPlayerKillsCounter, HealthRestore, PlayerGunsSpawner>();
    types.Add<GunRun_UI, GunRunProgress_UI>();
    types.Add<PickableItem>();
}

}
