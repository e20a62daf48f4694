#pragma once

#include <cstdint>
#include <utility>

#include "platform/render/Bitmap.h"

namespace platform {

/// A bitmap to draw with. It needs no graphics context: the renderer uploads it when it is first drawn, and again
/// after each edit. Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
class Texture {
public:
    explicit Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

    const Bitmap& Pixels() const { return _bitmap; }
    /// The pixels, to change or to replace with a bitmap of another size. Ask again for each batch of changes.
    Bitmap& Edit() {
        _revision = NextRevision();
        return _bitmap;
    }

    /// Names these very pixels: no other texture, and no other state of this one, has the same number.
    std::uint64_t Revision() const { return _revision; }

private:
    static std::uint64_t NextRevision() {
        static std::uint64_t last = 0;
        return ++last;
    }

    Bitmap _bitmap;
    std::uint64_t _revision = NextRevision();
};

}
