#pragma once

#include <string_view>

/// The GLSL sources. A software renderer runs both sides of every branch, so variants are chosen by `#define`.
namespace platform::gl::shaders {

extern const std::string_view kCommon;

/// Variants: PATTERNED, ROUGH (shadows with harder edges), SWOLLEN (for outlines).
extern const std::string_view kSolidVertex;
extern const std::string_view kLitFragment;
extern const std::string_view kDepthFragment;
extern const std::string_view kOutlineFragment;
extern const std::string_view kScreenFragment;

/// Variant: CUT_OUT.
extern const std::string_view kFlatVertex;
extern const std::string_view kFlatFragment;

/// One triangle over the whole picture, at the far plane.
extern const std::string_view kCoverVertex;
extern const std::string_view kSkyFragment;
extern const std::string_view kOcclusionFragment;
extern const std::string_view kOcclusionBlurFragment;

}
