#pragma once

#include <string>

namespace platform {

/// What the game asks of the operating system beyond a window.
class Host {
public:
    virtual ~Host() = default;

    /// The player's language as a lower-case ISO 639 code, such as "en".
    virtual std::string Language() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    /// Hands an address, already checked, to the browser or the store.
    virtual void OpenLink(const std::string& address) = 0;
};

}
