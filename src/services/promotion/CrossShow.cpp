/*
 * Steps through a list of pictures, moving on whenever the timer has run out.
 */
#include "services/promotion/CrossShow.h"

#include "platform/render/Sprite.h"
#include "platform/ui/widgets/Image.h"

namespace services {
namespace {

constexpr float kPictureSeconds = 1;

}

void CrossShow::Describe(Schema<CrossShow>& schema) {
    schema.Field("_promos", &CrossShow::_promos).NotEmpty();
    schema.Needs<Image>();
}

void CrossShow::OnCreate() { _image = Require<Image>(); }

void CrossShow::OnFrame() {
    if (_timer > 0) {
        _timer -= DeltaTime();
        return;
    }
    // The index moves before the picture is set, so three pictures show as 1, 2, 0, 1. The
    // NotEmpty rule keeps the divisor from being zero.
    _promosCount = (_promosCount + 1) % _promos.size();
    _image->SetSprite(_promos[_promosCount]);
    _timer = kPictureSeconds;
}

}
