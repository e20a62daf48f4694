/*
 * Declares a component that is added to an enemy at run time and given its prefab afterwards.
 */
#pragma once

#include "Prelude.h"

namespace creatures {
class CreatedObjectHealth;
}

namespace modes {

class HealthRestore;

/// Makes an enemy leave a health pickup where it dies.
class GunRunDeathEffect final : public Component {
public:
    // Call this right after adding the component, before the enemy can die: OnDead uses the prefab
    // as it is.
    void SetUpPrefab(TemplateOf<HealthRestore> healthRestore) { _healthRestorePrefab = healthRestore; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDead();

    TemplateOf<HealthRestore> _healthRestorePrefab;
    Ref<creatures::CreatedObjectHealth> _createdObjectHealth;
};

}
