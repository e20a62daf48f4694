/*
 * Binds named button actions to scene loads, quitting and the opening of links. The link actions
 * take their address from the Links settings or, for a promoted game, from PromotedGames by its
 * tag. They meet in OpenAndReport, which opens the address and then sends an analytics event,
 * while the bound OpenSite action opens an address without reporting it. Settings, scenes and
 * device are looked up through the world at each call, so the component holds no state of its own.
 */
#include "shell/settings/Restart.h"

#include "platform/device/Device.h"
#include "platform/outside/adverts/Adverts.h"
#include "platform/outside/adverts/PromotedGames.h"
#include "services/analytics/AnalyticsEventManager.h"
#include "shell/settings/Links.h"

namespace shell {

void Restart::Describe(Schema<Restart>& schema) {
    schema.Action("RestartScene", &Restart::RestartScene);
    schema.Action("RestartActiveScene", &Restart::RestartActiveScene);
    schema.Action("RestartApplication", &Restart::RestartApplication);
    schema.Action("OpenSite", &Restart::OpenSite);
    schema.Action("ReviewButton", &Restart::ReviewButton);
    schema.Action("AnotherGameButtonAll", &Restart::AnotherGameButtonAll);
    schema.Action("TelegramLink", &Restart::TelegramLink);
    schema.Action("DiscordLink", &Restart::DiscordLink);
    schema.Action("AnotherGameButton", &Restart::AnotherGameButton);
    schema.Action("AnotherGameButtonSettings", &Restart::AnotherGameButtonSettings);
}

void Restart::RestartScene(std::string_view sceneName) { GetWorld().Scenes().Load(sceneName, LoadMode::Single); }

void Restart::RestartActiveScene() { RestartScene(GetWorld().Scenes().Active().Name()); }

void Restart::RestartApplication() {
    // The consent is reset first, so that it is done by the time the device is asked to quit.
    GetWorld().Get<Adverts>().ResetConsent();
    GetWorld().Get<Device>().Quit();
}

void Restart::OpenSite(std::string_view url) { GetWorld().Get<Device>().OpenLink(url); }

void Restart::ReviewButton() { OpenAndReport(GetLinks().storePage, "ReviewLink"); }

void Restart::AnotherGameButtonAll() { OpenAndReport(GetLinks().developerPage, "AllGames"); }

void Restart::TelegramLink() { OpenAndReport(GetLinks().telegram, "Telegram"); }

void Restart::DiscordLink() { OpenAndReport(GetLinks().discord, "Discord"); }

void Restart::AnotherGameButton(std::string_view tag) { OpenPromotedGame(tag, GetWorld().Scenes().Active().Name()); }

void Restart::AnotherGameButtonSettings(std::string_view tag) { OpenPromotedGame(tag, "Settings"); }

const Links& Restart::GetLinks() const { return GetWorld().GetContent().Settings<Links>(); }

void Restart::OpenPromotedGame(std::string_view tag, std::string_view place) {
    const PromotedGame* game = GetWorld().GetContent().Settings<PromotedGames>().Find(tag);
    // An unknown tag stops here, before any page is opened or any event is sent.
    if (game == nullptr) throw std::invalid_argument(fmt::format("no promoted game has the tag {}", tag));
    // The place goes before the tag: a tag "chess" pressed in the settings is reported as
    // "Settings, chess".
    OpenAndReport(game->storePage, fmt::format("{}, {}", place, tag));
}

void Restart::OpenAndReport(std::string_view url, std::string_view whatLink) {
    OpenSite(url);
    services::AnalyticsEventManager::OnEvent("OpenLink", "WhatLink", whatLink);
}

}
