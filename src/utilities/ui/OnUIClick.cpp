/*
 * Plays a clip through the audio source beside it at each click of the button there.
 */
#include "utilities/ui/OnUIClick.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/widgets/Button.h"

namespace utilities {

void OnUIClick::Describe(Schema<OnUIClick>& schema) {
    schema.Field("clip", &OnUIClick::clip);
    schema.Needs<Button>();
    schema.Needs<AudioSource>();
}

void OnUIClick::OnCreate() {
    _source = Require<AudioSource>();
    // Keeps the source from sounding when it is enabled.
    _source->PlayOnEnable = false;
    Require<Button>().OnClick.Subscribe(*this, [this] { _source->PlayOneShot(clip); });
}

}
