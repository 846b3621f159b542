// The pieces every duel arena is built from: its palette, ground blocks, the parallax hills behind,
// the abyss below and the anchor rings above. The arena families (one file each) assemble them.
#pragma once

#include "engine/engine.h"
#include "engine/math.h"

namespace qv {

// An arena's colours.
struct ArenaLook {
  Color sky;
  Color farHills, nearHills;
  Color ground, top;  // the ground's body and its top strip (grass, sand, snow...)
  Color abyss;
};

namespace looks {
inline constexpr ArenaLook kGrass{{0.6f, 0.82f, 0.97f, 1}, {0.62f, 0.75f, 0.85f, 1}, {0.45f, 0.66f, 0.45f, 1},
                                  {0.36f, 0.27f, 0.2f, 1}, {0.3f, 0.62f, 0.25f, 1}, {0.08f, 0.06f, 0.1f, 1}};
inline constexpr ArenaLook kDesert{{0.98f, 0.85f, 0.6f, 1}, {0.9f, 0.7f, 0.5f, 1}, {0.85f, 0.6f, 0.35f, 1},
                                   {0.7f, 0.5f, 0.3f, 1}, {0.95f, 0.82f, 0.5f, 1}, {0.2f, 0.1f, 0.05f, 1}};
inline constexpr ArenaLook kSnow{{0.82f, 0.9f, 0.97f, 1}, {0.7f, 0.78f, 0.88f, 1}, {0.88f, 0.92f, 0.97f, 1},
                                 {0.45f, 0.5f, 0.6f, 1}, {0.97f, 0.98f, 1, 1}, {0.1f, 0.12f, 0.2f, 1}};
inline constexpr ArenaLook kNight{{0.08f, 0.1f, 0.25f, 1}, {0.15f, 0.17f, 0.35f, 1}, {0.1f, 0.2f, 0.2f, 1},
                                  {0.2f, 0.17f, 0.2f, 1}, {0.2f, 0.4f, 0.3f, 1}, {0.02f, 0.02f, 0.05f, 1}};
inline constexpr ArenaLook kDusk{{0.95f, 0.6f, 0.5f, 1}, {0.7f, 0.45f, 0.55f, 1}, {0.45f, 0.3f, 0.4f, 1},
                                 {0.3f, 0.2f, 0.25f, 1}, {0.6f, 0.4f, 0.3f, 1}, {0.1f, 0.03f, 0.05f, 1}};
inline constexpr ArenaLook kForest{{0.7f, 0.88f, 0.8f, 1}, {0.35f, 0.55f, 0.45f, 1}, {0.15f, 0.4f, 0.25f, 1},
                                   {0.3f, 0.22f, 0.15f, 1}, {0.2f, 0.5f, 0.2f, 1}, {0.03f, 0.08f, 0.04f, 1}};
inline constexpr ArenaLook kVolcano{{0.35f, 0.15f, 0.15f, 1}, {0.45f, 0.2f, 0.15f, 1}, {0.25f, 0.12f, 0.1f, 1},
                                    {0.2f, 0.15f, 0.15f, 1}, {0.5f, 0.3f, 0.25f, 1}, {0.9f, 0.3f, 0.05f, 1}};
inline constexpr ArenaLook kCity{{0.75f, 0.78f, 0.82f, 1}, {0.55f, 0.58f, 0.65f, 1}, {0.4f, 0.42f, 0.48f, 1},
                                 {0.35f, 0.35f, 0.38f, 1}, {0.6f, 0.6f, 0.62f, 1}, {0.05f, 0.05f, 0.07f, 1}};
}  // namespace looks

inline constexpr float kGroundDepth = 6;  // ground blocks reach this far below their top

// The arena's root, named `name`; it paints the fight camera's sky with the arena's when it starts.
GameObject& arenaRoot(Engine& engine, GameObject* parent, const char* name, const ArenaLook& look);

// A static block of ground from x0 to x1 with its top at `top`, tagged "sol", with a strip of the
// top colour along its top edge.
GameObject& groundBlock(Engine& engine, GameObject& arena, const char* name, float x0, float x1, float top,
                        const ArenaLook& look, float depth = kGroundDepth);

// A sprite with no collider, for looks only: a box of `size` centred at `at`, drawn at depth z.
GameObject& decor(Engine& engine, GameObject& parent, const char* name, Vec2 at, Vec2 size, Color color, float z = 1);

// Far and near hills drifting against the camera; `seed` shapes their outline.
void addParallax(Engine& engine, GameObject& arena, const ArenaLook& look, int seed);

// The dark drop down to the kill zone, over the whole width of the fight.
void addAbyss(Engine& engine, GameObject& arena, const ArenaLook& look, float killZoneTop);

// A grappling anchor: a small ring on the anchors' layer.
GameObject& anchorRing(Engine& engine, GameObject& arena, Vec2 at);

// A jump pad on the ground at (x, top) of `parent`: tagged "rebond", with an upward push on the
// fighters' bodies.
GameObject& jumpPad(Engine& engine, GameObject* parent, float x, float top);

// A pickup floating at `at` of `parent` (a moving platform carries it): the first fighter to reach it,
// with the blue side's weapon or the red side's body, grows bigger.
GameObject& pickup(Engine& engine, GameObject& parent, Vec2 at);

}  // namespace qv
