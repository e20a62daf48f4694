/*
 * Reads a scene's document into its persistent flag and its object recipes.
 */
#include "platform/scene/SceneFile.h"

#include "platform/scene/RecipeReader.h"

namespace platform {

void SceneFile::LoadFile(const std::filesystem::path&, Content& content) {
    const Node& document = content.Document(Node::MakeScalar({}, Path(), true));
    document.AllowOnlyKeys({"persistent", "objects"});
    // Without this key the flag keeps its default, false.
    if (const Node* flag = document.Find("persistent")) Read(*flag, persistent, {content});
    objects = RecipeReader(content).ReadObjects(document.At("objects"));
}

}
