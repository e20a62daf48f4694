#pragma once

#include <string_view>

#include "Prelude.h"

namespace shell {

struct Links;

/// The actions that scenes bind to buttons which restart something, or lead out of the game.
class Restart final : public Component {
public:
    static void Describe(Schema<Restart>& schema);

    void RestartScene(std::string_view sceneName);
    /// Restarts the scene that is being played, whichever it is.
    void RestartActiveScene();
    /// Forgets the player's consent and quits, so that the next launch asks again.
    void RestartApplication();

    void OpenSite(std::string_view url);
    void ReviewButton();
    void AnotherGameButtonAll();
    void TelegramLink();
    void DiscordLink();
    /// The store page of the promoted game with this tag, from a screen of the game.
    void AnotherGameButton(std::string_view tag);
    /// The same from the settings screen.
    void AnotherGameButtonSettings(std::string_view tag);

private:
    const Links& GetLinks() const;
    void OpenPromotedGame(std::string_view tag, std::string_view place);
    void OpenAndReport(std::string_view url, std::string_view whatLink);
};

}
