#pragma once

#include <string>

#include "model/CreatedObjectType.h"

namespace model {

class CreatedObject_SO;

// What the set-up steps expect to find on their templates. It is checked as content loads, so a spawn need not.
// Each gives the missing parts as a list in words, which is empty for a sound template.

std::string MissingFromRoot(CreatedObjectType type, const Template& root);
/// The entry must have a model.
std::string MissingFromModel(const CreatedObject_SO& entry);

}
