#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Prelude.h"

namespace shell {

/// One text in each of the game's languages.
struct Wordings {
    /// English for a code that is none of the other five.
    const std::string& In(std::string_view language) const;

    std::string _ru;
    std::string _en;
    std::string _tr;
    std::string _es;
    std::string _pt;
    std::string _fr;
};

/// Every translated text, by its English words. Each is written `English: [ru, tr, es, pt, fr]`.
struct TranslationTable {
    std::map<std::string, Wordings, std::less<>> byEnglish;
};

void Read(const Node& node, TranslationTable& table, const Reading& reading);

struct Translations : Asset {
    static void Describe(Schema<Translations>& schema) { schema.Field("texts", &Translations::texts).Required(); }

    TranslationTable texts;
};

struct LanguageSettings : Asset {
    static constexpr std::string_view kSection = "language";
    static void Describe(Schema<LanguageSettings>& schema) {
        schema.Field("translations", &LanguageSettings::translations);
    }

    /// Null for words that have no translation, such as numbers and names.
    const Wordings* Find(std::string_view english) const;

    const Translations* translations = nullptr;
};

}
