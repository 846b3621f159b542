/*
 * Builds arena pictures and inspects the sprites and labels among their children, without running
 * a fight. Piece positions are local to the picture, whose centre is the origin, so a picture 4
 * wide spans -2 to 2. The tests check the pieces' bounds, ground or pit at a chosen point, the
 * label of the random map, and that destroyed pictures leave no arena object behind.
 */
#include "content/arena_preview.h"

#include <gtest/gtest.h>

#include "core/arena_table.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text_label.h"

namespace qv {
namespace {

struct Menu {
  Engine engine;
  Menu() {
    Engine::resetStatics();
    engine.addScene("Menu", [](Engine&) {});
    engine.loadScene(0);
    engine.runFrame(0);
  }
  ~Menu() { Engine::resetStatics(); }
};

// Whether some piece of the picture covers the point (local units of the picture).
bool covered(GameObject& preview, Vec2 point) {
  for (GameObject* piece : preview.children()) {
    auto* sprite = piece->get<SpriteRenderer>();
    // The box test below holds only for upright pieces, so a turned one counts as covering
    // nothing.
    if (!sprite || piece->localRotation() != 0) continue;
    Vec2 d = point - piece->localPosition().xy();
    if (std::abs(d.x) <= sprite->size.x / 2 && std::abs(d.y) <= sprite->size.y / 2) return true;
  }
  return false;
}

TEST(ArenaPreview, EveryArenaDrawsItsGroundInsideTheFrameAndLeavesNothingBehind) {
  Menu menu;
  const Vec2 size{4, 2.25f};
  for (const ArenaDef& arena : arenaTable()) {
    SCOPED_TRACE(arena.name);
    GameObject& preview = buildArenaPreview(menu.engine, nullptr, arena.map, size);
    ASSERT_GT(preview.childCount(), 0);
    for (GameObject* piece : preview.children()) {
      auto* sprite = piece->get<SpriteRenderer>();
      ASSERT_NE(sprite, nullptr);
      if (piece->localRotation() != 0) continue;
      EXPECT_LE(std::abs(piece->localPosition().x) + sprite->size.x / 2, size.x / 2 + 1e-4f);
      EXPECT_LE(std::abs(piece->localPosition().y) + sprite->size.y / 2, size.y / 2 + 1e-4f);
    }
    menu.engine.destroy(&preview);
  }
  // The search for leftovers waits for one step after the destroy calls, so a removal that is
  // still pending does not count as a leftover.
  menu.engine.step();
  for (const ArenaDef& arena : arenaTable()) EXPECT_TRUE(menu.engine.findAll(arena.name).empty()) << arena.name;
}

TEST(ArenaPreview, AGapShowsItsPitAndAFieldIsWhole) {
  Menu menu;
  const Vec2 size{4, 2.25f};
  // Just under the ground's top, in the middle of the picture.
  float groundY = 9 * size.x / 56 - size.y / 2 - 0.05f;
  // groundY is 36/56 - 1.125 - 0.05, about -0.53. In map 1 that point must fall in the gap, while
  // in map 0 the same point must lie on the ground.
  EXPECT_FALSE(covered(buildArenaPreview(menu.engine, nullptr, 1, size), {0, groundY}));
  EXPECT_TRUE(covered(buildArenaPreview(menu.engine, nullptr, 0, size), {0, groundY}));
}

TEST(ArenaPreview, TheRandomMapIsAQuestionMark) {
  Menu menu;
  GameObject& preview = buildArenaPreview(menu.engine, nullptr, maps::kRandom, {4, 2});
  auto* label = preview.getInChildren<TextLabel>(true);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "?");
}

}  // namespace
}  // namespace qv
