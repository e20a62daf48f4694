/*
 * Keeps the player's language as a two-letter code in the preferences, and looks up wordings by
 * their English text. A text is translated once, at creation, from the words it holds then. A
 * change of language therefore stores the new code first and loads the active scene again, so that
 * its texts are created anew and read that code.
 */
#include "shell/settings/Language.h"

#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/ui/widgets/Text.h"
#include "shell/settings/Translations.h"

namespace shell {
namespace {

constexpr std::string_view kLanguageKey = "Language";

std::string CodeOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Russian: return "ru";
        case SystemLanguage::Turkish: return "tr";
        case SystemLanguage::Spanish: return "es";
        case SystemLanguage::Portuguese: return "pt";
        case SystemLanguage::French: return "fr";
        // A system language outside the list starts in English, and that code is stored like the
        // others.
        default: return "en";
    }
}

}

void Language::Describe(Schema<Language>& schema) {
    schema.Action("SetLanguage", &Language::SetLanguage);
    schema.Needs<Text>();
}

std::string Language::Current(World& world) {
    auto& saved = world.Get<Preferences>();
    if (!saved.HasKey(kLanguageKey)) saved.SetString(kLanguageKey, CodeOf(world.Get<Device>().Language()));
    return saved.GetString(kLanguageKey);
}

std::string Language::Translate(World& world, std::string_view english) {
    const std::string language = Current(world);
    const Wordings* wordings = world.GetContent().Settings<LanguageSettings>().Find(english);
    return wordings != nullptr ? wordings->In(language) : std::string(english);
}

void Language::OnCreate() {
    _currentText = Require<Text>();
    // The text's own words are the lookup key, so they must still be the English ones when this
    // runs.
    _currentText->SetText(Translate(GetWorld(), _currentText->GetText()));
}

void Language::SetLanguage(std::string_view language) {
    GetWorld().Get<Preferences>().SetString(kLanguageKey, std::string(language));
    SceneLoader& scenes = GetWorld().Scenes();
    // Single mode replaces the scene behind the SceneController's back, which is why that class
    // reads the active scene's index again before it unloads.
    scenes.Load(scenes.Active().Name(), LoadMode::Single);
}

}
