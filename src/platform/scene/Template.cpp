/*
 * Fills a template's root recipe, either from the template's own document or from an object
 * written in place.
 */
#include "platform/scene/Template.h"

#include "platform/scene/RecipeReader.h"

namespace platform {

void Template::LoadFile(const std::filesystem::path&, Content& content) {
    _root = RecipeReader(content).ReadTemplate(Node::MakeScalar({}, Path(), true), nullptr);
}

void Read(const Node& node, Template& inPlace, const Reading& reading) {
    inPlace._root = RecipeReader(reading.content).ReadObject(node);
}

}
