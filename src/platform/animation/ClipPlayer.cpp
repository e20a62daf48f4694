/*
 * Runs a single clip on an object. OnCreate has to bind the rig first, since Rig::Mix looks the
 * clip up among the bound ones. While playing, Advance moves the time on, mixes the pose at full
 * weight and writes it to the objects; after a clip has run out it does nothing, so the last pose
 * stays.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/scene/World.h"

namespace platform {

void ClipPlayer::Describe(Schema<ClipPlayer>& schema) {
    schema.Field("clip", &ClipPlayer::clip).Required();
    schema.Field("playOnEnable", &ClipPlayer::playOnEnable);
    schema.Field("playsWhilePaused", &ClipPlayer::playsWhilePaused);
    schema.Field("speed", &ClipPlayer::speed).Above(0).AtMost(100);
    schema.Field("startAt", &ClipPlayer::startAt).AtLeast(0).AtMost(1);
    schema.Action("Play", &ClipPlayer::Play);
    schema.Action("Stop", &ClipPlayer::Stop);
    schema.Check([](const ClipPlayer& player) { return player.clip->ProblemWithEvents(player.Object()); });
}

void ClipPlayer::OnCreate() {
    if (clip != nullptr) _rig.Bind(*clip, Object());
    GetWorld().Get<Animation>().Add(*this);
}

void ClipPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void ClipPlayer::Play() {
    if (_isPlaying || clip == nullptr) return;
    _playback.emplace(*clip, startAt);
    _isPlaying = true;
}

void ClipPlayer::Stop() {
    if (!_isPlaying) return;
    _isPlaying = false;
    // Nothing has been mixed since the last Apply, so the offsets are zero and this writes the
    // rest pose.
    _rig.Apply();
}

void ClipPlayer::Advance(float seconds) {
    if (!_isPlaying) return;
    _playback->Advance(seconds * speed);
    _rig.Mix(*_playback, 1);
    _rig.Apply();
    // Settled before the events go out: if it came after them, a Stop called by an event's action
    // would be undone for a looping clip.
    _isPlaying = clip->loop || _playback->NormalizedTime() < 1;
    _playback->RaiseEvents(*this);
}

}
