/*
 * Holds the GLSL sources as text. Program puts kCommon in front of each body, so the uniform block
 * and the colour helpers are known in both stages. Defines choose variants and must suit both
 * stages, since a fragment input needs a matching vertex output. Lit solids and the sky are
 * reckoned in linear light and end in toDisplay, while outlines, screens and flat things write
 * their colours directly.
 */
#include "platform/render/gl/Shaders.h"

namespace platform::gl::shaders {

// Fields must match FrameUniforms::Block in order and type, as the bytes are copied over whole;
// haze and pixel share one 16-byte slot. In toDisplay a light of 1.8 lands on 0.8 + 1 / 5 = 1.
// Haziness reaches a half one haze distance past the start: depth 1 gives 1 - exp2(-1) = 0.5.
const std::string_view kCommon = R"(
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;
precision highp sampler2DArray;

layout(std140) uniform Frame {
    mat4 worldToClip;
    mat4 worldToShadow;  // to the near shadow map: x and y from -1 to 1, depth from 0 to 1
    vec4 farShadow;      // from there to the far map: offset, scale
    vec4 shadowTexel;    // size in the near map and in the far one; texels along a map's side
    vec4 eye;
    vec4 viewRight;      // with the next two: from the eye to the picture's edges, one unit away
    vec4 viewUp;
    vec4 viewForward;
    vec4 lens;           // half the picture's extent one unit away; near plane; far plane
    vec4 toSun;
    vec4 sunLight;
    vec4 skyLight;
    vec4 groundLight;
    vec4 zenith;
    vec4 horizon;
    vec4 cloud;          // colour; cover
    vec2 haze;           // start; one over the distance
    vec2 pixel;          // one over the picture's size
    vec4 time;
};

// Gamma 2 both ways: cheap, and a colour in a light of 1 comes out exactly as it was painted.
vec3 toLinear(vec3 color) { return color * color; }

// Rolls the brightest tones off instead of clipping them.
vec3 toDisplay(vec3 light) {
    vec3 over = max(light - 0.8, 0.0);
    return sqrt(min(light, 0.8) + over / (1.0 + 4.0 * over));
}

float haziness(float range) {
    float depth = max(range - haze.x, 0.0) * haze.y;
    return 1.0 - exp2(-depth * (0.5 + 0.5 * depth));
}
)";

// A vector times the transposed matrix is a dot product with each row, so toWorld[0].w and
// toWorld[2].w are the solid's x and z offsets; pattern.w scales how far they shift the pattern.
// The matrix fills locations 6 to 8, hence tint at 9. When swollen, a vertex moves along its swell
// as seen on the screen, and 1e-12 avoids dividing by zero when that has no length. The shift is
// multiplied by w to outlast the perspective division: at w 5 the width is full, at w 20 it is
// min(20, 10) / 20, a half.
const std::string_view kSolidVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in float finish;
layout(location = 4) in vec4 pattern;
layout(location = 5) in vec3 swell;
layout(location = 6) in mat3x4 toWorld;  // transposed
layout(location = 9) in vec4 tint;       // for an outline: its colour, and its width as a share of the picture

out vec3 vPosition;
out vec4 vNormal;  // and the finish
out vec4 vColor;
out vec3 vPattern;

// By the cofactors, which stay true under uneven scale; a mirrored solid flips them.
vec3 turn(vec3 direction) {
    mat3 rows = mat3(toWorld);
    mat3 cofactors = mat3(cross(rows[1], rows[2]), cross(rows[2], rows[0]), cross(rows[0], rows[1]));
    return direction * cofactors * sign(dot(rows[0], cofactors[0]));
}

void main() {
    vPosition = vec4(position, 1.0) * toWorld;
    gl_Position = worldToClip * vec4(vPosition, 1.0);
#ifdef SWOLLEN
    vec3 ahead = (worldToClip * vec4(swell * mat3(toWorld), 0.0)).xyw;
    vec2 outwards = (ahead.xy * gl_Position.w - gl_Position.xy * ahead.z) / pixel;
    outwards *= inversesqrt(dot(outwards, outwards) + 1e-12);
    // Constant on the screen nearby, and thinning in the distance so that it never swamps the figure.
    gl_Position.xy += outwards * pixel / pixel.y * 2.0 * tint.a * min(gl_Position.w, 5.0 + 0.25 * gl_Position.w);
    vColor = vec4(tint.rgb, 1.0);
#else
    vNormal = vec4(normalize(turn(normal)), finish);
    vColor = vec4(toLinear(color.rgb * tint.rgb), color.a * tint.a);
#endif
#ifdef PATTERNED
    const float water = 3.0;
    vec2 drift = pattern.z == water ? time.x * vec2(0.03, 0.02) : vec2(0.0);
    vPattern = vec3(pattern.xy + pattern.w * vec2(toWorld[0].w, toWorld[2].w) + drift, pattern.z);
#endif
}
)";

// The finish packs three things: 0 to 1 is gloss, the part above 1 is metal and the part below 0
// is glow, so 1.5 means full gloss and metal 0.5. Shadow lookups are shifted along the normal and
// towards the sun by texels of the chosen map, which keeps a surface from shading itself. Near the
// far map's edge `beyond` rises to 1, so what lies outside counts as sunlit. The tap weights add
// up to 4 along each axis, hence the division by 16. Pattern values of 0.5 leave the paint alone:
// 4 * 0.5 * 0.5 = 1.
const std::string_view kLitFragment = R"(
uniform sampler2DShadow shadows;
uniform sampler2DArray patterns;

in vec3 vPosition;
in vec4 vNormal;
in vec4 vColor;
#ifdef PATTERNED
in vec3 vPattern;
#endif
out vec4 result;

// How much of the sun arrives. The two maps lie side by side in one texture.
float sunshine(vec3 normal) {
    vec3 point = (worldToShadow * vec4(vPosition, 1.0)).xyz;
    bool near = max(abs(point.x), abs(point.y)) < 0.98;
    point += mat3(worldToShadow) * (normal * 2.0 + toSun.xyz) * (near ? shadowTexel.x : shadowTexel.y);
    vec2 onMap = near ? point.xy : point.xy * farShadow.z + farShadow.xy;
    float beyond = near ? 0.0 : smoothstep(0.85, 0.99, max(abs(onMap.x), abs(onMap.y)));

#ifdef ROUGH
    return max(texture(shadows, vec3(onMap * vec2(0.25, 0.5) + vec2(near ? 0.25 : 0.75, 0.5), point.z)), beyond);
#else
    // Four filtered taps, placed and weighted to make a tent over four by four texels.
    vec2 texel = (onMap * 0.5 + vec2(near ? 0.5 : 1.5, 0.5)) * shadowTexel.z + 0.5;
    vec2 within = fract(texel);
    vec2 lowWeight = 3.0 - 2.0 * within;
    vec2 highWeight = 1.0 + 2.0 * within;
    vec2 scale = vec2(0.5, 1.0) / shadowTexel.z;
    vec2 low = (floor(texel) - 1.5 + (2.0 - within) / lowWeight) * scale;
    vec2 high = (floor(texel) + 0.5 + within / highWeight) * scale;
    float lit = lowWeight.x * lowWeight.y * texture(shadows, vec3(low, point.z)) +
                highWeight.x * lowWeight.y * texture(shadows, vec3(high.x, low.y, point.z)) +
                lowWeight.x * highWeight.y * texture(shadows, vec3(low.x, high.y, point.z)) +
                highWeight.x * highWeight.y * texture(shadows, vec3(high, point.z));
    return max(lit / 16.0, beyond);
#endif
}

void main() {
    vec3 paint = vColor.rgb;
#ifdef PATTERNED
    const mat2 spread = mat2(0.043, 0.025, -0.025, 0.043);
    vec3 fine = texture(patterns, vPattern, -0.75).rgb;
    float broad = textureLod(patterns, vec3(spread * vPattern.xy, vPattern.z), 0.0).a;
    paint *= toLinear(4.0 * fine * broad);
#endif
    float gloss = clamp(vNormal.w, 0.0, 1.0), metal = max(vNormal.w - 1.0, 0.0), glow = max(-vNormal.w, 0.0);
    vec3 normal = normalize(vNormal.xyz);
    vec3 toEye = eye.xyz - vPosition;
    float range = length(toEye);
    toEye /= range;

    float facing = dot(normal, toSun.xyz);
    float sun = sunshine(normal) * smoothstep(-0.02, 0.22, facing);
    // The shade is lit a little from opposite the sun too, so that walls in it can be told apart.
    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5) *
                   (1.0 - 0.16 * dot(normal.xz, toSun.xz) + 0.08 * dot(normal.xz, vec2(toSun.z, -toSun.x)));
    vec3 light = paint * (ambient + sunLight.rgb * sun * (0.3 + 0.75 * facing));

    // Light that has bounced off the paint itself keeps the shade colourful instead of grey.
    light += paint * paint * groundLight.rgb * 0.3 * (1.0 - sun * facing);

    float square = max(dot(normal, toEye), 0.0);
    float mirrorHeight = 2.0 * square * normal.y - toEye.y;
    vec3 mirrored = mix(groundLight.rgb * 0.6, horizon.rgb, smoothstep(-0.2, 0.15, mirrorHeight));
    light = mix(light, paint * mirrored * (1.1 + 0.4 * sun), 0.5 * metal);
    float rim = (1.0 - square) * (1.0 - square) * (1.0 - square);
    light += mirrored * (0.25 + paint) * rim * gloss * 0.6;

    float highlight = pow(max(dot(normal, normalize(toSun.xyz + toEye)), 0.0), 12.0 + 90.0 * gloss * gloss);
    light += sunLight.rgb * mix(vec3(1.0), 0.3 + paint, metal) * highlight * sun * gloss * (0.3 + 0.6 * gloss);

    light = mix(light, paint * 1.3, glow);
    result = vec4(toDisplay(mix(light, horizon.rgb, haziness(range))), 1.0) * vColor.a;
}
)";

// Writes no colour; the depth is stored without the shader's help.
const std::string_view kDepthFragment = R"(
void main() {}
)";

// Expects the SWOLLEN vertex variant, whose colour is the bare tint with alpha 1.
const std::string_view kOutlineFragment = R"(
in vec4 vColor;
out vec4 result;

void main() { result = vColor; }
)";

// Looks the picture up by the fragment's place in the target, not on the solid, which so acts as a
// window onto it. `pixel` must therefore belong to the target being drawn to.
const std::string_view kScreenFragment = R"(
uniform sampler2D picture;
out vec4 result;

void main() { result = vec4(texture(picture, gl_FragCoord.xy * pixel).rgb, 1.0); }
)";

// position.w is no homogeneous coordinate: 1 takes its place in the transform, and it travels on
// as vUv.z.
const std::string_view kFlatVertex = R"(
layout(location = 0) in vec4 position;  // w: 1 to draw only the picture's silhouette
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;     // premultiplied

out vec3 vUv;
out vec4 vColor;

void main() {
    gl_Position = worldToClip * vec4(position.xyz, 1.0);
    vUv = vec3(uv, position.w);
    vColor = color;
}
)";

// A discarded fragment writes no depth either, so things behind the holes of a cut-out stay
// visible. For a silhouette the alpha replaces the colour, which makes premultiplied white for
// vColor to tint.
const std::string_view kFlatFragment = R"(
uniform sampler2D picture;

in vec3 vUv;
in vec4 vColor;
out vec4 result;

void main() {
    vec4 texel = texture(picture, vUv.xy, -0.5);
#ifdef CUT_OUT
    if (texel.a < 0.3) discard;
    texel.rgb = mix(texel.rgb, texel.aaa, vUv.z);
#endif
    result = texel * vColor;
}
)";

// Makes one triangle from the vertex number alone, so no buffer is needed. Its corners (-1, 1),
// (3, 1) and (-1, -3) enclose the whole picture, across which vPoint runs from -1 to 1. Its depth
// is 1, the farthest there is.
const std::string_view kCoverVertex = R"(
out vec2 vPoint;

void main() {
    vPoint = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? -3.0 : 1.0);
    gl_Position = vec4(vPoint, 1.0, 1.0);
}
)";

// viewRight and viewUp already reach to the picture's edges, so vPoint picks the ray of each
// pixel. More cover lowers the threshold that the cloud texture must pass: 0.79 with none, 0.54 at
// a half, 0.29 at 1. Adding 0.42 keeps the dome's division finite at the horizon, where the clouds
// have faded out.
const std::string_view kSkyFragment = R"(
uniform sampler2D picture;

in vec2 vPoint;
out vec4 result;

void main() {
    vec3 ray = normalize(viewForward.xyz + vPoint.x * viewRight.xyz + vPoint.y * viewUp.xyz);
    float height = max(ray.y, 0.0);
    float low = (1.0 - height) * (1.0 - height);
    vec3 light = toLinear(mix(sqrt(zenith.rgb), sqrt(horizon.rgb), low * low));

    float fromSun = 1.0 - dot(ray, toSun.xyz);
    light = mix(light, horizon.rgb, 0.55 * exp2(-8.0 * fromSun));
    light += sunLight.rgb * 0.8 * exp2(-130.0 * fromSun);
    light += (sunLight.rgb + 0.5) * 2.0 * (1.0 - smoothstep(0.0007, 0.001, fromSun));

    // The clouds lie on a shallow dome. A second look, lower down, finds their shaded undersides.
    vec2 onDome = ray.xz / (height + 0.42) * 0.42;
    vec2 wind = time.x * vec2(0.0012, 0.0005);
    float threshold = 0.79 - 0.5 * cloud.a;
    float thickness = texture(picture, onDome + wind).r - threshold;
    float above = texture(picture, onDome * 0.965 + wind).r - threshold;
    vec3 shaded = cloud.rgb * (0.28 + 0.55 * horizon.rgb + 0.22 * zenith.rgb);
    vec3 puff = mix(cloud.rgb * 1.25, shaded, smoothstep(-0.03, 0.2, above - 0.45 * thickness));
    light = mix(light, puff, smoothstep(0.0, 0.07, thickness) * smoothstep(0.0, 0.16, height) * 0.96);

    result = vec4(toDisplay(light), 1.0);
}
)";

const std::string_view kOcclusionFragment = R"(
uniform sampler2D picture;  // depth

in vec2 vPoint;
out vec4 result;

vec3 seenAt(ivec2 texel) {
    ivec2 size = textureSize(picture, 0);
    float depth = texelFetch(picture, clamp(texel, ivec2(0), size - 1), 0).r;
    float range = lens.z * lens.w / (lens.w - depth * (lens.w - lens.z));
    return vec3(((vec2(texel) + 0.5) * pixel * 2.0 - 1.0) * lens.xy, 1.0) * range;
}

// Towards whichever neighbour lies on the same surface.
vec3 slope(ivec2 texel, vec3 here, ivec2 step) {
    vec3 ahead = seenAt(texel + step) - here;
    vec3 behind = here - seenAt(texel - step);
    return abs(ahead.z) < abs(behind.z) ? ahead : behind;
}

void main() {
    const int taps = 12;
    ivec2 texel = ivec2((vPoint * 0.5 + 0.5) / pixel - 0.25);
    vec3 here = seenAt(texel);
    vec3 normal = normalize(cross(slope(texel, here, ivec2(0, 1)), slope(texel, here, ivec2(1, 0))));

    float reach = min(0.7 + 0.03 * here.z, 0.2 * here.z);
    float reachInPixels = reach / (here.z * lens.y * 2.0 * pixel.y);
    // Sixteen turns of one spiral, in a tile that the blur then evens out.
    ivec2 inTile = ivec2(gl_FragCoord.xy) & 3;
    float turn = float((inTile.x * 4 + inTile.y) * 7 % 16) / 16.0;

    float hidden = 0.0;
    for (int tap = 0; tap < taps; ++tap) {
        float angle = float(tap) * 2.4 + turn * 6.283;
        float along = (float(tap) + 0.2 + fract(turn * 5.0)) / float(taps);
        vec3 to = seenAt(texel + ivec2(vec2(cos(angle), sin(angle)) * (along * reachInPixels + 1.5))) - here;
        float range = length(to) + 1e-4;
        hidden += max(dot(to, normal) / range - 0.12, 0.0) * (1.0 - smoothstep(0.6 * reach, 1.6 * reach, range));
    }
    result = vec4(min(hidden / float(taps) * 2.2, 1.0) * (1.0 - smoothstep(50.0, 110.0, here.z)));
}
)";

// With linear filtering each tap averages 2 by 2 texels, so the four cover the 4 by 4 tile of
// turns in kOcclusionFragment. The output is a factor for the colour already there: 1 leaves it
// alone, and a fully hidden spot keeps 0.44, 0.46 and 0.56 of its red, green and blue.
const std::string_view kOcclusionBlurFragment = R"(
uniform sampler2D picture;

in vec2 vPoint;
out vec4 result;

void main() {
    vec2 texel = 1.0 / vec2(textureSize(picture, 0));
    // From a corner between texels, four filtered taps weigh a whole tile evenly.
    vec2 uv = ceil((vPoint * 0.5 + 0.5) / texel) * texel;
    vec2 across = vec2(texel.x, -texel.y);
    float hidden = texture(picture, uv + texel).r + texture(picture, uv - texel).r +
                   texture(picture, uv + across).r + texture(picture, uv - across).r;
    result = vec4(1.0 - hidden / 4.0 * vec3(0.56, 0.54, 0.44), 1.0);
}
)";

}
