#pragma once

#include <string>

namespace platform {

/// Pixels along each edge of the screen that a notch or a system bar covers.
struct CoveredEdges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// What the game asks of the operating system beyond a window.
class Host {
public:
    virtual ~Host() = default;

    /// The player's language as a lower-case ISO 639 code, such as "en".
    virtual std::string Language() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    virtual CoveredEdges ScreenCover() const = 0;
    /// Hands an address, already checked, to the browser or the store.
    virtual void OpenLink(const std::string& address) = 0;
};

}
