/*
 * Turns the written tracks of a clip into curves and evaluates them as offsets from rest. Read
 * makes a track for each target and passes its channels to ReadChannel, which gets the keys from
 * ReadMotion and files them under one axis or three. CloseLoop can then rework the keys for
 * looping, and AddTo adds the values at one moment to a pose. Reading leaves a motion with at
 * least one key, in order of time, and CloseLoop counts on that.
 */
#include "platform/animation/Track.h"

#include <algorithm>

namespace platform {
namespace {

/// In the order of Channel; the last one stands for the three before it.
const EnumNames kChannelNames{"x", "y", "z", "pitch", "yaw", "roll", "scaleX", "scaleY", "scaleZ", "scale"};

Track::Motion ReadMotion(const Node& node, const Reading& reading) {
    Track::Motion motion{.evenlySpaced = node.IsList()};
    std::vector<Vec2>& keys = motion.curve.keys;
    if (node.IsMap()) {
        for (const auto& [when, value] : node.Entries()) {
            const float time = ReadClipTime(when);
            if (!keys.empty() && time <= keys.back().x) when.FailExpecting("a time later than the last one");
            keys.emplace_back(time, ReadAs<float>(value, reading));
        }
    } else if (node.IsList()) {
        // The last value falls on time 1, so five values lie 0.25 apart. The lower bound of 1
        // keeps a list of one value from dividing by zero.
        const float gaps = std::max(static_cast<float>(node.Items().size()) - 1, 1.0F);
        for (const Node& value : node.Items()) {
            keys.emplace_back(static_cast<float>(keys.size()) / gaps, ReadAs<float>(value, reading));
        }
    } else {
        keys.emplace_back(0, ReadAs<float>(node, reading));
    }
    if (keys.empty()) node.FailExpecting("at least one key");
    return motion;
}

void ReadChannel(const Node::Entry& entry, Track& track, const Reading& reading) {
    const size_t index = ReadChoice(entry.key, kChannelNames);
    Track::Motion motion = ReadMotion(entry.value, reading);
    const auto add = [&](Channel channel) { track.motions.emplace_back(motion).channel = channel; };

    if (index >= static_cast<size_t>(Channel::ScaleX)) {
        // A factor of 1.2 becomes 0.2, so that 0 means rest here as in the other channels.
        for (Vec2& key : motion.curve.keys) key.y -= 1;  // written as a factor, kept as an offset
    }
    if (index + 1 < kChannelNames.size()) return add(static_cast<Channel>(index));
    // `scale` has no Channel of its own, so the three axes each get a copy of its motion.
    for (const Channel axis : {Channel::ScaleX, Channel::ScaleY, Channel::ScaleZ}) add(axis);
}

}

// Expects keys as they were read, so it may run only once: a second call would take the copies
// made here for keys of the clip.
void Track::CloseLoop() {
    for (Motion& motion : motions) {
        std::vector<Vec2> keys = motion.curve.keys;
        if (motion.evenlySpaced) {
            // Four values move from 0, 1/3, 2/3 and 1 to 0, 0.25, 0.5 and 0.75, which leaves time
            // to run from the last back to the first.
            for (size_t i = 0; i < keys.size(); ++i)
                keys[i].x = static_cast<float>(i) / static_cast<float>(keys.size());
        } else if (keys.front().x == 0 && keys.back().x == 1) {
            if (keys.front().y != keys.back().y) continue;
            // The first key of the next lap will stand at time 1, where this one would double it.
            keys.pop_back();
        }
        motion.curve.keys.clear();
        // A lap of copies on either side gives times near 0 and 1 neighbours both ways: keys at
        // 0.2 and 0.8 gain -0.8, -0.2, 1.2 and 1.8.
        for (const float lap : {-1.0F, 0.0F, 1.0F}) {
            for (const Vec2& key : keys) motion.curve.keys.emplace_back(key.x + lap, key.y);
        }
    }
}

void Track::AddTo(PoseOffset& offset, float time, float weight) const {
    for (const Motion& motion : motions) {
        offset[static_cast<size_t>(motion.channel)] += motion.curve.Evaluate(time) * weight;
    }
}

void Read(const Node& node, std::vector<Track>& tracks, const Reading& reading) {
    ContentError problems;
    for (const auto& [target, channels] : node.Entries()) {
        Track& track = tracks.emplace_back();
        track.target = target.Text();
        for (const Node::Entry& entry : channels.Entries()) {
            // A bad channel is noted and reading goes on, so that one load can report several.
            problems.Collect([&] { ReadChannel(entry, track, reading); });
        }
    }
    problems.ThrowIfAny();
}

float ReadClipTime(const Node& node) {
    if (!node.IsNumber() || node.Number() < 0 || node.Number() > 1) {
        node.FailExpecting("a time from 0 to 1, as a fraction of the clip");
    }
    return static_cast<float>(node.Number());
}

}
