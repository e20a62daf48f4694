#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/assets/Read.h"
#include "platform/core/Curve.h"

namespace platform {

/// One number of a placement that a clip can move.
enum class Channel { X, Y, Z, Pitch, Yaw, Roll, ScaleX, ScaleY, ScaleZ };

/// How far each channel is from the rest pose. All zero is at rest, so poses blend by weighted sums.
using PoseOffset = std::array<float, 9>;

/// What a clip does to one object. Its times are fractions of the clip's length.
struct Track {
    struct Motion {
        Channel channel = Channel::X;
        Curve curve;
        bool evenlySpaced = false;  // written as a list, without times
    };

    /// Lets each motion run smoothly from its last key round to its first.
    /// One that ends at time 1 on another value than it began with, such as a full turn, stays open.
    void CloseLoop();
    void AddTo(PoseOffset& offset, float time, float weight) const;

    std::string target;  // the name or path of an object below the animated one, or "." for that one itself
    std::vector<Motion> motions;
};

/// A map from each target to its channels, and from each channel to a number, a list of numbers or `{time: number}`.
void Read(const Node& node, std::vector<Track>& tracks, const Reading& reading);

/// A moment of a clip: a number from 0 to 1.
float ReadClipTime(const Node& node);

}
