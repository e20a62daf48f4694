#pragma once

#include <string>

#include "Prelude.h"
#include "shell/settings/Language.h"

namespace shell {

/// Leaves its object showing only while one language is in use: the tick on a language button.
class LanguageMark final : public Component {
public:
    static void Describe(Schema<LanguageMark>& schema) { schema.Field("language", &LanguageMark::language).NotEmpty(); }

private:
    void OnCreate() override { Object().SetActive(Language::Current(GetWorld()) == language); }

    std::string language;
};

}
