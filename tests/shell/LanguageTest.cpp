/*
 * Checks which language a text is shown in, how a translation line must be shaped, and how a
 * button's binding names an action. The language cases each make their own world, since a choice
 * saved by one would decide the next.
 */
#include "platform/device/Preferences.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "shell/settings/Translations.h"
#include "support/TestWorld.h"

namespace support {
namespace {

TEST(Language, GoesByTheStoredChoiceOrElseTheSystem) {
    struct Case {
        std::string system;
        std::string stored;
        std::string shown;
        std::string storedAfter;
    };
    // With nothing stored, a system language without a translation, as de here, falls back to en,
    // and the outcome is saved. A stored code wins over the system even if it is unknown: xx stays
    // saved and shows the text as written.
    const Case cases[] = {
        {"ru", "", "Настройки", "ru"},     {"tr", "", "Ayarlar", "tr"},  {"es", "", "Ajustes", "es"},
        {"pt", "", "Configurações", "pt"}, {"de", "", "Settings", "en"}, {"ru", "fr", "Réglages", "fr"},
        {"ru", "xx", "Settings", "xx"},
    };
    for (const auto& [system, stored, shown, storedAfter] : cases) {
        TestWorld world;
        world.Host().language = system;
        auto& saved = world->Get<Preferences>();
        if (!stored.empty()) saved.SetString("Language", stored);
        EXPECT_EQ(world.Build("components: [Text: {text: Settings}, Language]").Require<Text>().GetText(), shown);
        EXPECT_EQ(world.Build("components: [Text: {text: 50%}, Language]").Require<Text>().GetText(), "50%");
        EXPECT_EQ(saved.GetString("Language"), storedAfter);
    }
}

TEST(Language, ALineNeedsExactlyFiveTranslations) {
    TestWorld world;
    // One too few, one too many, and five with the third empty.
    for (const char* yaml :
         {"texts: {No: [a, b, c, d]}", "texts: {No: [a, b, c, d, e, f]}", "texts: {No: [a, b, '', d, e]}"}) {
        EXPECT_THROW(world.Asset<shell::Translations>(yaml), ContentError) << yaml;
    }
}

TEST(Actions, TakeATextOnlyIfTheyAskForOne) {
    TestWorld world;
    // The text runs to the last bracket, so the pair inside the address survives.
    world.Build("components: [Restart, Button: {onClick: ['OpenSite(https://example.org/a_(b))']}]")
        .Require<Button>()
        .OnClick.Raise();
    EXPECT_THAT(world.Host().openedLinks, testing::ElementsAre("https://example.org/a_(b)"));
    // No text where one is needed, an unclosed bracket, a text for an action that takes none, and
    // a name that matches no action.
    for (const char* binding : {"OpenSite", "OpenSite(a", "ReviewButton(a)", "ReviewButtons"}) {
        EXPECT_THROW(world.Build(fmt::format("components: [Restart, Button: {{onClick: ['{}']}}]", binding)),
                     ContentError);
    }
}

}
}
