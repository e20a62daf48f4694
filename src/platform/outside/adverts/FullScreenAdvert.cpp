/*
 * Plays one full-screen advert: Play counts up in real time, moves the progress bar and raises
 * onSettled and then onWatched. Close may come at any moment and reports through OnClosed whether
 * Play had reached its end.
 */
#include "platform/outside/adverts/FullScreenAdvert.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "platform/scene/World.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"

namespace platform {

void FullScreenAdvert::Describe(Schema<FullScreenAdvert>& schema) {
    schema.Field("seconds", &FullScreenAdvert::seconds).Above(0);
    schema.Field("settleSeconds", &FullScreenAdvert::settleSeconds).AtLeast(0);
    schema.Field("onSettled", &FullScreenAdvert::onSettled);
    schema.Field("onWatched", &FullScreenAdvert::onWatched);
    schema.Field("progress", &FullScreenAdvert::progress).Required();
    schema.Field("secondsLeft", &FullScreenAdvert::secondsLeft).Required();
    schema.Action("Close", &FullScreenAdvert::Close);
    // Play's loop runs only while shown is below seconds, so a settle time equal to seconds would
    // never raise onSettled.
    schema.Check([](const FullScreenAdvert& advert) {
        return advert.settleSeconds < advert.seconds ? "" : "it must settle before it ends";
    });
}

Routine FullScreenAdvert::Play() {
    bool hasSettled = false;
    // Unscaled time, since GamePause sets the time scale to 0 while an advert is up.
    for (float shown = 0; shown < seconds; shown += GetWorld().Time().UnscaledDelta()) {
        progress->SetValue(shown / seconds);
        // Rounded up, so with 5 seconds the text begins at 5 and still says 1 when 0.8 are left.
        secondsLeft->SetText(fmt::format("{}", std::ceil(seconds - shown)));
        if (shown >= settleSeconds && !std::exchange(hasSettled, true)) onSettled.Raise();
        co_await NextFrame();
    }
    progress->SetValue(1);
    _isWatched = true;
    onWatched.Raise();
}

void FullScreenAdvert::Close() {
    // A second press finds the object inactive, so OnClosed is raised once.
    if (!Object().IsActive()) return;
    Object().SetActive(false);
    Object().Destroy();
    OnClosed.Raise(_isWatched);
}

}
