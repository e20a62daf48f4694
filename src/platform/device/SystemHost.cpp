/*
 * Answers questions about the machine through SDL and the system's interface list. Each query asks
 * afresh and keeps no state, and a failed one gives a plain fallback instead of an exception.
 */
#include "platform/device/SystemHost.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <memory>

#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr const char* kFallbackLanguage = "en";

bool IsConnected(const ifaddrs& interface) {
    const bool isRunning = (interface.ifa_flags & IFF_RUNNING) != 0 && (interface.ifa_flags & IFF_LOOPBACK) == 0;
    const sockaddr* address = interface.ifa_addr;
    // An interface can have no address at all, hence the null check. Entries of other families,
    // such as link-layer ones, do not count, so a link without an IP address is not a connection.
    return isRunning && address && (address->sa_family == AF_INET || address->sa_family == AF_INET6);
}

}

std::string SystemHost::Language() const {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    // The list is in order of preference, so its first entry decides.
    const bool isKnown = locales && locales->language && SDL_islower(locales->language[0]);  // not "C" or "POSIX"
    return isKnown ? locales->language : kFallbackLanguage;
}

bool SystemHost::IsNetworkReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (IsConnected(*interface)) return true;
    }
    return false;
}

void SystemHost::OpenLink(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) LogWarning("Could not open {}: {}", address, SDL_GetError());
}

}
