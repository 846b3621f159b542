/*
 * Generates survival courses from many seeds and checks their layout. Course hands the generator
 * factories that create bare named objects, lets it run, then copies out names and positions, so
 * the checks can go on after the scene is gone. One test follows the ground from left to right as
 * a repeating pattern with gaps. The other gathers platforms and pads over 40 courses to check
 * their heights and how often pads appear.
 */
#include "modes/survivor_map_generation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "fighter/skinad.h"
#include "props_rig.h"

namespace qv {
namespace {

struct Piece {
  std::string name;
  Vec3 at;
};

// A course built from bare named pieces, read back from where the generator placed them.
struct Course {
  std::vector<Piece> pieces;  // by kind, then from left to right
  bool released = false;

  explicit Course(uint64_t seed) {
    test::PropScene s([seed](Engine& e) {
      // Replaces the fixed seed that PropScene sets before loading the scene; the course is drawn
      // after this.
      gameRandom().reseed(seed);
      // The inner lambda keeps just a pointer to the name, which is a literal and so outlives the
      // generator.
      auto piece = [](const char* name) {
        return [name](Engine& engine, GameObject* parent) -> GameObject& { return engine.create(name, parent); };
      };
      auto& course = e.create("SurvivalMap").add<SurvivorMapGeneration>();
      course.EscalierMonte = piece("up");
      course.EscalierStable = piece("flat");
      course.EscalierDescend = piece("down");
      course.Propulseur = piece("pad");
      course.Plateform = piece("platform");
      // A frozen fighter part, as the fight set-up leaves it.
      GameObject& part = e.create("Corps");
      Rigidbody2D::Settings frozen;
      frozen.constraints = freeze::kAll;
      part.add<Rigidbody2D>(frozen);
      part.add<skinad>();
    });
    s.steps(1);
    for (const char* name : {"up", "flat", "down", "pad", "platform"})
      for (GameObject* o : s.engine.findAll(name)) pieces.push_back({name, o->position()});
    // Read before the constructor returns, as the scene and its bodies are destroyed with it.
    released = s.engine.find("Corps")->body()->constraints() == freeze::kNone;
  }

  std::vector<Piece> ground() const {
    std::vector<Piece> g;
    for (const Piece& p : pieces)
      if (p.name == "up" || p.name == "flat" || p.name == "down") g.push_back(p);
    // Pieces are collected kind by kind, so sorting by x restores the order in which they lie
    // along the course.
    std::sort(g.begin(), g.end(), [](const Piece& a, const Piece& b) { return a.at.x < b.at.x; });
    return g;
  }
};

TEST(SurvivorMapGeneration, GroundRepeatsUpFlatDownThenAGapAndEndsOnAnUpStairPast240) {
  for (uint64_t seed : {1, 2, 3, 4, 5}) {
    Course c(seed);
    std::vector<Piece> ground = c.ground();
    ASSERT_GE(ground.size(), 4u);
    const char* cycle[] = {"up", "flat", "down"};
    EXPECT_NEAR(ground[0].at.x, SurvivorMapGeneration::kElementWidth, 1e-3f);
    for (size_t i = 0; i < ground.size(); ++i) {
      EXPECT_EQ(ground[i].name, cycle[i % 3]) << "seed " << seed << ", piece " << i;
      EXPECT_FLOAT_EQ(ground[i].at.y, SurvivorMapGeneration::kGroundY);
      EXPECT_FLOAT_EQ(ground[i].at.z, SurvivorMapGeneration::kDepth);
      if (i + 1 < ground.size()) {
        float step = ground[i + 1].at.x - ground[i].at.x;
        // A gap follows a down stair, with 30 to 59 between the two positions; inside a stretch
        // the pieces are exactly one element width apart.
        if (ground[i].name == "down") {
          EXPECT_GE(step, 30);
          EXPECT_LE(step, 59);
        } else {
          EXPECT_NEAR(step, SurvivorMapGeneration::kElementWidth, 1e-3f);
        }
      }
    }
    EXPECT_EQ(ground.back().name, "up");
    // The last up-stair is the first piece to reach 240, and nothing comes after it.
    EXPECT_GE(ground.back().at.x + SurvivorMapGeneration::kElementWidth, SurvivorMapGeneration::kCourseEnd);
    // The fourth piece from the end is the up stair before the last one (up, flat, down, up); had
    // it reached the end, the course would have stopped there. The size check above keeps this
    // index valid.
    EXPECT_LT(ground[ground.size() - 4].at.x, SurvivorMapGeneration::kCourseEnd);
    EXPECT_TRUE(c.released) << "the course releases the fighters' frozen bodies";
  }
}

TEST(SurvivorMapGeneration, PlatformsSitOnTheirThreeLevelsWithPadsAboveAndStopAt240) {
  int platforms = 0, platformPads = 0, flats = 0, groundPads = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Course c(seed);
    for (const Piece& p : c.pieces) {
      if (p.name == "platform") {
        ++platforms;
        EXPECT_TRUE(p.at.y == 15 || p.at.y == 30 || p.at.y == 45) << p.at.y;
        EXPECT_LT(p.at.x, SurvivorMapGeneration::kCourseEnd);
      }
      if (p.name == "flat") ++flats;
      if (p.name == "pad") {
        bool onGround = p.at.y == SurvivorMapGeneration::kGroundY + SurvivorMapGeneration::kPadAboveGround;
        bool onPlatform = false;
        // The sum isn't exact in float, hence the tolerance; a pad on the lowest platform belongs
        // at 15 + 4.7 = 19.7.
        for (float level : {15.0f, 30.0f, 45.0f}) onPlatform |= std::abs(p.at.y - (level + 4.7f)) < 1e-4f;
        EXPECT_TRUE(onGround || onPlatform) << p.at.y;
        (onGround ? groundPads : platformPads)++;
      }
    }
  }
  // Five flat stretches in six carry a pad, two platforms in three.
  EXPECT_NEAR(static_cast<double>(groundPads) / flats, 5.0 / 6, 0.08);
  // The tolerance allows for chance over 40 courses: 0.587 to 0.747 passes here, 0.753 to 0.913
  // for the pads on the ground.
  EXPECT_NEAR(static_cast<double>(platformPads) / platforms, 2.0 / 3, 0.08);
}

}  // namespace
}  // namespace qv
