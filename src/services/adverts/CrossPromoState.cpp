/*
 * Loads the advert settings when the component is created and hands them to the classes that use
 * them. FetchDataAsync waits for the fetch to end, FetchComplete checks the outcome and activates
 * the values, and ApplyValues reads each into its field and then acts on it through AdInit,
 * TimerAds or Ads. Whichever of these does not exist at that moment is passed over, and the value
 * then stays in the field alone.
 */
#include "services/adverts/CrossPromoState.h"

#include <fmt/chrono.h>

#include "platform/outside/RemoteConfig.h"
#include "services/adverts/AdInit.h"
#include "services/adverts/Ads.h"
#include "services/adverts/TimerAds.h"

namespace services {
namespace {

// The type of the field picks the getter, so changing a field from bool to int also changes how
// its key is read.
template <class Value>
void ReadValue(const RemoteConfig& remote, std::string_view key, Value& value) {
    if constexpr (std::same_as<Value, bool>) {
        value = remote.GetBoolean(key);
    } else {
        value = static_cast<Value>(remote.GetInteger(key));
    }
    LogInfo("{}: {}", key, value);
}

}

Task CrossPromoState::FetchDataAsync() {
    LogInfo("Fetching data...");
    const Task fetchTask = GetWorld().Get<RemoteConfig>().Fetch(std::chrono::seconds(0));
    auto ended = Until([fetchTask] { return !fetchTask.IsRunning(); });
    co_await ended;
    const Task completion = FetchComplete(fetchTask);
    co_await completion;
}

Task CrossPromoState::FetchComplete(Task fetchTask) {
    // Two things are tested in turn: that the task ended as Done, and then that the fetch itself
    // reports Success.
    if (fetchTask.Status() != TaskStatus::Done) {
        LogError("Retrieval hasn't finished.");
        co_return;
    }
    auto& remote = GetWorld().Get<RemoteConfig>();
    const FetchInfo info = remote.LastFetch();
    if (info.status != FetchStatus::Success) {
        // The status serves as an index into its own names, and at() throws if it lies beyond
        // them.
        const std::string_view status = NamesOf(info.status).at(static_cast<size_t>(info.status));
        LogError("{} was unsuccessful\n{}: {}", "FetchComplete", "LastFetchStatus", status);
        co_return;
    }

    // Activation is awaited first, so that ApplyValues reads the values just fetched.
    const Task activation = remote.ActivateFetched();
    co_await activation;
    LogInfo("Remote data loaded and ready for use. Last fetch time {:%F %T}.", info.time);
    LogInfo("Android");
    ApplyValues(remote);
}

void CrossPromoState::ApplyValues(const RemoteConfig& remote) {
    ReadValue(remote, "general_ad_delay_android", general_ad_delay_android);
    if (AdInit::Singleton) AdInit::Singleton->Manager->Settings.minimumInterstitialInterval = general_ad_delay_android;

    ReadValue(remote, "ad_timer_max_android", ad_timer_max_android);
    ReadValue(remote, "need_ad_timer_android", need_ad_timer_android);
    ReadValue(remote, "ad_timer_start_value_android", ad_timer_start_value_android);
    if (TimerAds* countdown = TimerAds::Instance.Get()) {
        countdown->MaxTimer = ad_timer_max_android;
        countdown->NeedAdTimer = need_ad_timer_android;
        // This also resets the countdown under way: with a value of 25, a timer that is down to 10
        // goes back to 25.
        countdown->ChangeStartTimer(ad_timer_start_value_android);
    }

    ReadValue(remote, "need_banner_android", need_banner_android);
    if (need_banner_android) {
        if (Ads::Singleton) Ads::Singleton->BannerOnAfterStart();
    } else if (AdInit::Singleton) {
        AdInit::Singleton->BannerOffFromCrossPromo();
    }
}

}
