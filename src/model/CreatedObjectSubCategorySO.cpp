/*
 * Binds the two fields of a catalogue page to the names that content uses for them.
 */
#include "model/CreatedObjectSubCategorySO.h"

#include "platform/render/Sprite.h"

namespace model {

void CreatedObjectSubCategorySO::Describe(Schema<CreatedObjectSubCategorySO>& schema) {
    schema.Field("ItemsData", &CreatedObjectSubCategorySO::ItemsData);
    schema.Field("SubCategoryIcon", &CreatedObjectSubCategorySO::SubCategoryIcon);
}

}
