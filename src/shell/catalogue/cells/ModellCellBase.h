#pragma once

#include "Prelude.h"

namespace platform {
class Button;
}

namespace model {
class CreatedObject_SO;
}

namespace shell {

/// One tile of the catalogue: it shows an entry, and answers a tap.
class ModellCellBase : public Component {
public:
    static void Describe(Schema<ModellCellBase>& schema);

protected:
    void OnCreate() override;

    /// Keeps the entry, and names the cell's object after it.
    void SetEntry(const model::CreatedObject_SO& createdObjectSo);

    Ref<Button> _selectButton;
    const model::CreatedObject_SO* _createdObjectSo = nullptr;

private:
    virtual void OnCellClick() = 0;
};

}
