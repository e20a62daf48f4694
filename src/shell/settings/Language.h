#pragma once

#include <string>
#include <string_view>

#include "Prelude.h"

namespace platform {
class Text;
}

namespace shell {

/// Turns the English words of its object's text into the player's language, once, when it is created.
/// Words that the table of translations lacks stay as they are.
class Language final : public Component {
public:
    static void Describe(Schema<Language>& schema);

    /// The stored code. On a first run it is the system's, which is stored from then on.
    static std::string Current(World& world);
    /// For words that code puts on the screen.
    static std::string Translate(World& world, std::string_view english);

    /// Stores the choice, and loads the scene again so that every text follows.
    void SetLanguage(std::string_view language);

private:
    void OnCreate() override;

    Ref<Text> _currentText;
};

}
