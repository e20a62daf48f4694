#pragma once

#include <vector>

#include "Prelude.h"

namespace platform {
class Image;
class Sprite;
}

namespace services {

/// Shows its pictures in turn on its object's image, a second each.
class CrossShow final : public Component {
public:
    static void Describe(Schema<CrossShow>& schema);

private:
    void OnCreate() override;
    void OnFrame() override;

    std::vector<const Sprite*> _promos;

    Ref<Image> _image;
    size_t _promosCount = 0;  // the index of the one on show
    float _timer = 0;
};

}
