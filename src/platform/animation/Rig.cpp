/*
 * Blends the poses of several clips on the objects that they share. Bind maps tracks to bones by
 * target name and records the rest placement, Mix adds weighted offsets to the bones, and Apply
 * writes rest plus offset and clears the sums. A clip must be bound before it is mixed, and it
 * must outlive the rig, which holds pointers and views into it.
 */
#include "platform/animation/Rig.h"

#include <algorithm>
#include <utility>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Playback.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void Rig::Bind(const AnimationClip& clip, SceneObject& root) {
    if (std::ranges::find(_bindings, &clip, &Binding::clip) != _bindings.end()) return;
    std::vector<size_t> boneOfTrack;
    for (const Track& track : clip.tracks) boneOfTrack.push_back(BoneFor(track, root));

    // A bone without an object is kept, so that `boneOfTrack` still has one entry for each track.
    // Only a clip that finds none of its objects is reported.
    const auto isMissing = [this](size_t bone) { return !_bones[bone].object; };
    if (!boneOfTrack.empty() && std::ranges::all_of(boneOfTrack, isMissing)) {
        LogWarning("{}: has none of the objects that the clip '{}' moves", root.Path(), clip.Path());
    }
    _bindings.push_back({&clip, std::move(boneOfTrack)});
}

size_t Rig::BoneFor(const Track& track, SceneObject& root) {
    const auto index = static_cast<size_t>(std::ranges::find(_bones, track.target, &Bone::name) - _bones.begin());
    if (index == _bones.size()) {
        SceneObject* object = track.target == "." ? &root : root.Find(track.target);
        // The rest is taken when a target is first met. Clips bound later share that bone and its
        // rest, even if the object has moved meanwhile.
        _bones.push_back({track.target, object, object != nullptr ? object->LocalTransform() : Transform()});
    }
    Bone& bone = _bones[index];
    for (const Track::Motion& motion : track.motions) {
        // Relies on the order of Channel. The flags add up over all bound clips, so a bone that
        // the present mix leaves alone is still written, and so returns to rest.
        bone.moves |= motion.channel <= Channel::Z;
        bone.turns |= motion.channel >= Channel::Pitch && motion.channel <= Channel::Roll;
        bone.scales |= motion.channel >= Channel::ScaleX;
    }
    return index;
}

void Rig::Mix(const Playback& playback, float weight) {
    const AnimationClip& clip = playback.Clip();
    const Binding& binding = *std::ranges::find(_bindings, &clip, &Binding::clip);
    const float phase = playback.Phase();
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        // Offsets of 0.4 at weight 0.25 and 0.2 at weight 0.75 add up to 0.25.
        clip.tracks[i].AddTo(_bones[binding.boneOfTrack[i]].offset, phase, weight);
    }
}

void Rig::Apply(float distanceScale) {
    for (Bone& bone : _bones) {
        // Cleared even where the object is missing, so that the next mix starts from zero.
        const auto [x, y, z, pitch, yaw, roll, scaleX, scaleY, scaleZ] = std::exchange(bone.offset, {});
        if (!bone.object) continue;
        Transform local = bone.object->LocalTransform();
        if (bone.moves) local.position = bone.rest.position + Vec3(x, y, z) * distanceScale;
        if (bone.turns) local.rotation = bone.rest.rotation * FromEuler({pitch, yaw, roll});
        // Scale is kept as an offset from 1: a sum of 0.5 gives 1.5 times the rest scale.
        if (bone.scales) local.scale = bone.rest.scale * (Vec3(scaleX, scaleY, scaleZ) + 1.0F);
        bone.object->SetLocalTransform(local);
    }
}

}
