#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

class Graphic;
class Image;
class Text;
struct PromotedGame;

/// Fills the widgets below it with one promoted game. It does so before the game's own components wake, so those see
/// the words as if a designer had written them.
class Poster final : public BuiltInComponent {
public:
    static void Describe(Schema<Poster>& schema);

    /// For a poster that names no game: call it while its object is still inactive.
    void Present(const PromotedGame& promoted);

private:
    void OnCreate() override;
    void OpenStorePage();
    const PromotedGame* NamedGame() const;

    std::string game;  // a tag
    Ref<Text> title;
    Ref<Text> slogan;
    Ref<Image> icon;
    std::vector<Ref<Graphic>> painted;  // in the game's colour

    const PromotedGame* _presented = nullptr;
};

}
