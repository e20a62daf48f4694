#pragma once

#include <vector>

#include "Prelude.h"
#include "model/CreatedObject_SO.h"

namespace model {

/// One page of the catalogue: its entries in display order, and the picture on its tab.
class CreatedObjectSubCategorySO final : public Asset {
public:
    static void Describe(Schema<CreatedObjectSubCategorySO>& schema);

    std::vector<const CreatedObject_SO*> ItemsData;
    const Sprite* SubCategoryIcon = nullptr;
};

}
