#pragma once

#include "Prelude.h"

namespace model {
class CreatedObject;
}

namespace platform {
class Button;
class Text;
}

namespace shell {

enum class CheatMenuItemType { Health, Damage, Speed };
inline EnumNames NamesOf(CheatMenuItemType) { return {"Health", "Damage", "Speed"}; }

/// One row of the tuning menu. It acts on the creature that it was last set up with, wherever the crosshair is by then.
class CheatMenuItem_UI final : public Component {
public:
    static void Describe(Schema<CheatMenuItem_UI>& schema);

    /// Reads the creature's value and gives it back through `UpdateUI`: a wounded creature is healed to its start
    /// health, and a value beyond the row's limits is pulled within them.
    void SetupEntity(model::CreatedObject& entity);
    void OnPlusButtonClick();
    void OnMinusButtonClick();
    /// Back to what the creature was spawned with.
    void ResetValues();
    /// Brings the value within the row's limits, shows it, and gives it to the creature.
    void UpdateUI();
    void UpdateEntityValues();

private:
    void OnCreate() override;

    void ReadEntityValue();
    void ShowValue();

    CheatMenuItemType itemType = CheatMenuItemType::Health;
    Ref<Text> itemText;
    Ref<Button> plusButton;
    Ref<Button> minusButton;
    float minValue = 0;
    float maxValue = 0;

    float ItemValue = 0;
    Ref<model::CreatedObject> _currentEntity;
};

}
