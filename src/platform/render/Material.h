#pragma once

#include <memory>

#include "platform/assets/Read.h"

namespace platform {

/// A picture that a camera draws in place of the screen.
struct RenderTexture {
    int width = 0;
    int height = 0;
};

enum class Shader {
    Lit,
    ScreenCut,  // shows, at each pixel that it covers, the same pixel of its texture: a window onto another view.
};

inline EnumNames NamesOf(Shader) { return {"Lit", "ScreenCut"}; }

struct Material {
    Shader shader = Shader::Lit;
    std::shared_ptr<const RenderTexture> mainTexture;
};

}
