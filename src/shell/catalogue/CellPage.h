#pragma once

#include "Prelude.h"

namespace model {
class CreatedObject_SO;
}

namespace shell {

class ModellCellBase;

/// A page of the catalogue that makes cells for entries.
class CellPage : public Component {
public:
    static void Describe(Schema<CellPage>& schema);

protected:
    enum class WithoutIcon { Show, Skip };

    /// Makes the cells of each entry under `parent`: a link's, a panel's, or else a model's.
    /// False if it met an absent entry, and stopped there.
    bool CreateCells(const std::vector<const model::CreatedObject_SO*>& entries, SceneObject& parent,
                     WithoutIcon withoutIcon) const;

private:
    TemplateOf<ModellCellBase> modelCellBasePrefab;
    TemplateOf<ModellCellBase> urlCellPrefab;
    TemplateOf<ModellCellBase> panelCellPrefab;
};

}
