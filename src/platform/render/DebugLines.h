#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace platform {

class Clock;
struct Scenery;

/// Lines that help designers see volumes and rays. Players never see them: they are kept only while `Shown`.
class DebugLines {
public:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
        double until;
    };

    explicit DebugLines(const Clock& clock) : _clock(clock) {}

    /// It lasts for this frame and `duration` seconds.
    void Draw(Vec3 from, Vec3 to, Color color = kWhite, float duration = 0);
    const std::vector<Line>& Lines() const { return _lines; }

    void DropExpired();
    void AddTo(Scenery& scenery, Vec3 eye) const;

    bool Shown = false;

private:
    const Clock& _clock;
    std::vector<Line> _lines;
};

}
