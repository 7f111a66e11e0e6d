/*
 * Holds the GLSL texts that Program compiles twice each, with VERTEX defined and VARYING as `out`
 * for the vertex stage, and VARYING as `in` for the fragment stage. `scene` works out sun, sky and
 * glow for each vertex, adds shadows, pools and spots for each pixel, and mixes in the fog last.
 * Its macros come from DefinesFor, where SPOTS also carries the number of spots. Colours leave
 * `scene` and `overlay` already multiplied by their opacity, which the blending has to expect.
 * Locations and uniform names must match the painters' calls, since a misspelt uniform is passed
 * over silently.
 */
#include "engine/render/gl/Shaders.h"

namespace kerbside::shaders {

// Faces are flat, so whatever depends only on the normal is worked out for each vertex.
const std::string_view scene = R"(
VARYING vec4 vShade;  // The colour where neither sun nor lamp shines, and the opacity.
VARYING vec4 vSun;    // What the sun adds, and the depth into the fog.
#ifdef TEXTURED
VARYING vec2 vUv;
#endif
#ifdef SHADOWS
VARYING vec3 vShadow;
#endif
#if defined(POOLS) || defined(SPOTS)
#define LAMPS
VARYING vec3 vAlbedo;
VARYING vec3 vPosition;
#endif
#ifdef SPOTS
VARYING vec2 vFacing;
uniform vec4 uSpotPlace[2];   // Position, and 1 / range squared.
uniform vec4 uSpotAim[2];     // Direction, and the cosine of the cone's edge.
uniform vec4 uSpotColour[2];  // Colour, and how quickly it rises inside the edge.
#endif

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;  // And the glow at night.
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aUv;

uniform mat4 uViewProjection;
uniform vec4 uFogPlane;
uniform vec3 uToSun, uSunColour, uSkyLight, uGroundLight;
uniform float uNight, uGlow;
uniform mat4 uShadowMatrix;
uniform float uShadowOffset;

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vShade = aColour;
    vSun = vec4(0.0, 0.0, 0.0, dot(uFogPlane, vec4(aPosition, 1.0)));
#ifdef TEXTURED
    vUv = aUv;
#endif

#ifdef LIT
    vec3 normal = aNormal.xyz;
    float glow = min(aNormal.w * uNight + uGlow, 1.0);
    vec3 albedo = aColour.rgb * (1.0 - glow);
    float towardsSun = dot(normal, uToSun);

    // The second factor tells the walls of a shaded corner apart.
    vec3 ambient = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5) * (1.0 + 0.1 * towardsSun);
    // Walls catch sunlight thrown back by the ground, which keeps their shaded sides cheerful.
    float thrownBack = 0.36 * (1.0 - abs(normal.y));
    float direct = sqrt(max(towardsSun, 0.0)) * smoothstep(0.0, 0.25, towardsSun);
    vShade.rgb = albedo * (ambient + uSunColour * thrownBack) + aColour.rgb * glow;
    vSun.rgb = albedo * uSunColour * direct * (1.0 - thrownBack * 0.6);
#ifdef SHADOWS
    vShadow = (uShadowMatrix * vec4(aPosition + normal * uShadowOffset, 1.0)).xyz;
#endif
#ifdef LAMPS
    // A share of grey lets a lamp show its own colour on dark asphalt and on grass.
    vAlbedo = (albedo * 0.75 + 0.14 * (1.0 - glow)) * (0.8 + 0.2 * normal.y);
    vPosition = aPosition;
#endif
#ifdef SPOTS
    // Generous to surfaces that are only grazed, or headlamps would not light the road.
    vFacing = clamp(0.8 + 2.0 * vec2(dot(normal, normalize(uSpotPlace[0].xyz - aPosition)),
                                     dot(normal, normalize(uSpotPlace[1].xyz - aPosition))),
                    0.0, 1.0);
#endif
#endif
}

#else

uniform vec4 uFog;       // Colour, and how much it can hide.
uniform float uCovering;  // 0 adds light to what lies behind, 1 covers it.
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform sampler2D uPools;
uniform vec4 uPoolArea;  // Corner x and z, 1 / side, and the height that alpha 0 stands for.
out vec4 fragment;

#ifdef SHADOWS
float Sunlight() {
#ifdef SOFT_SHADOWS
    vec3 a = vec3(0.9, 0.35, 0.0) * uShadowTexel;
    vec3 b = vec3(-a.y, a.x, 0.0);
    float light = 0.25 * (texture(uShadowMap, vShadow + a) + texture(uShadowMap, vShadow - a) +
                          texture(uShadowMap, vShadow + b) + texture(uShadowMap, vShadow - b));
#else
    float light = texture(uShadowMap, vShadow);
#endif
    vec2 fromCentre = abs(vShadow.xy - 0.5);
    return min(light + max(max(fromCentre.x, fromCentre.y) * 14.0 - 6.0, 0.0), 1.0);
}
#endif

#ifdef SPOTS
vec3 Spotlight(vec4 place, vec4 aim, vec4 colour) {
    vec3 ray = vPosition - place.xyz;
    float squared = dot(ray, ray);
    float cone = clamp((dot(ray, aim.xyz) * inversesqrt(squared) - aim.w) * colour.w, 0.0, 1.0);
    float reach = max(1.0 - squared * place.w, 0.0);
    return colour.rgb * (cone * reach * reach);
}
#endif

void main() {
    vec3 colour = vShade.rgb;
#ifdef SHADOWS
    colour += vSun.rgb * Sunlight();
#else
    colour += vSun.rgb;
#endif

#ifdef LAMPS
    vec3 lamps = vec3(0.0);
#ifdef POOLS
    vec4 pool = texture(uPools, (vPosition.xz - uPoolArea.xy) * uPoolArea.z);
    float aboveLamp = vPosition.y - (uPoolArea.w + pool.a * 64.0);
    lamps += pool.rgb * 2.0 * clamp(0.8 - aboveLamp * 0.2, 0.0, 1.0);
#endif
#ifdef SPOTS
    lamps += Spotlight(uSpotPlace[0], uSpotAim[0], uSpotColour[0]) * vFacing.x;
#if SPOTS > 1
    lamps += Spotlight(uSpotPlace[1], uSpotAim[1], uSpotColour[1]) * vFacing.y;
#endif
#endif
    // Light that would burn out is held back, so that pale things keep their colour.
    colour += vAlbedo * lamps * max(1.0 - 0.25 * lamps.g * vAlbedo.g, 0.5);
#endif

    float opacity = vShade.a;
    colour *= opacity;
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    colour *= texel.rgb;
    opacity *= texel.a;
#endif

    opacity *= uCovering;
    fragment = vec4(mix(colour, uFog.rgb * opacity, clamp(vSun.w, 0.0, 1.0) * uFog.a), opacity);
}

#endif
)";

// Fills the shadow map with depth alone, so the fragment stage has nothing to write. aPosition
// keeps location 0 as in `scene`, which lets both programs draw from the same vertex layouts; the
// other inputs are simply not read. ScenePainter::Prepare sets uViewProjection to the sun's view,
// the same matrix that SetLighting builds uShadowMatrix from, and the two must agree or shadows
// would fall in the wrong place. The normal offset is applied in `scene` and not here, because it
// has to separate the looked-up point from the stored surface. No texture is read, so a triangle
// casts its whole shape, even where its picture is transparent.
const std::string_view shadow = R"(
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#else
void main() {}
#endif
)";

// Positions are in pixels: on a screen 800 wide, x = 200 becomes 200 / 800 * 2 - 1 = -0.5. In a
// distance field, an alpha of 0.5 marks the edge of the shape. With 8 pixels to a unit of alpha
// and an outline 2 wide, a field of 0.5 gives inside = 0.5, a half covered pixel. At 0.25, two
// pixels further out, inside is -1.5 and outlined is min(0.5, 2) = 0.5, so the outline ends there
// just as softly. Where the field is 0, outlined is 0 too, whatever the width, which avoids a hard
// cut at the border of the glyph's picture.
const std::string_view overlay = R"(
VARYING vec2 vUv;
VARYING vec4 vColour;
#ifdef DISTANCE_FIELD
VARYING vec4 vOutline;
VARYING vec2 vEdge;  // Screen pixels to a unit of alpha, and the outline's width.
#endif

#ifdef VERTEX

layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in vec2 aEdge;
uniform vec2 uScreen;

void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColour = vec4(aColour.rgb, 1.0) * aColour.a;
#ifdef DISTANCE_FIELD
    vOutline = vec4(aOutline.rgb, 1.0) * aOutline.a * aColour.a;
    vEdge = aEdge;
#endif
}

#else

uniform sampler2D uTexture;
out vec4 fragment;

void main() {
#ifdef DISTANCE_FIELD
    float field = texture(uTexture, vUv).a;
    float inside = (field - 0.5) * vEdge.x + 0.5;
    // An outline cannot be wider than the field reaches.
    float outlined = clamp(min(inside + vEdge.y, field * vEdge.x), 0.0, 1.0);
    fragment = mix(vOutline * outlined, vColour, clamp(inside, 0.0, 1.0));
#else
    // The bias keeps to the sharper of two sizes.
    fragment = vColour * texture(uTexture, vUv, -0.6);
#endif
}

#endif
)";

}  // namespace kerbside::shaders
