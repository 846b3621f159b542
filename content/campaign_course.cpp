/*
 * Turns a level number into an arena row and, when that row's template is spawned, into a playable
 * course. authoredCampaignMaps fills the table once; each template keeps only the number and hands
 * it to a short-lived CourseBuilder. The builder takes its plan from courseHazards, lays the
 * ground, places the hazards, then adds spawner, finish, interface and backdrop. Nothing in the
 * plan is random, so asking again gives the same one. The builder looks up the player and the
 * fight's set-up as it is constructed, so they should be in the scene by then.
 */
#include "content/campaign_course.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/arenas/arenas.h"
#include "content/campaign_fighters.h"
#include "content/campaign_hud.h"
#include "content/fighter_template.h"
#include "content/weapon_defs.h"
#include "content/weapon_parts.h"
#include "core/campaign_levels.h"
#include "core/layers.h"
#include "core/life_bar.h"
#include "core/round_go.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/animator.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text_label.h"
#include "fighter/destroyer_manager.h"
#include "fighter/low_zone.h"
#include "match/game_begin_manager.h"
#include "modes/campaign_level.h"
#include "modes/createrrain.h"
#include "modes/level_goal.h"
#include "modes/level_hazards.h"
#include "weapons/electricity.h"
#include "weapons/time_bomb.h"

namespace qv {

namespace {

constexpr float kStartLeft = -15;
constexpr float kPastTheLine = 10;  // ground beyond the end line, so the finish is not a drop
constexpr float kFirstHazard = 30;
// Used to count the slots. Rounding that count down can only widen the real gap, but levels from
// 26 on add two slots afterwards and stand closer than this.
constexpr float kHazardGap = 16;
constexpr float kKillZoneTop = -18;
constexpr float kCameraSize = 10;
// What hangs over the course (fences, lifts, shuttles) keeps this clear above the ground: a fighter a
// pickup made bigger still stands under it.
constexpr float kHeadroom = 5.5f;
// Our damage scale over the design's 0.15 for a mine's blast (as for the weapons' hits).
constexpr float kMineDamage = 0.054f;
constexpr float kBombDamage = 0.09f;

// Four levels share a look: 1-4 grass, 5-8 forest, and so on to 29-31 volcano.
const ArenaLook kLooks[] = {looks::kGrass, looks::kForest, looks::kDesert, looks::kDusk,
                            looks::kSnow,  looks::kCity,   looks::kNight,  looks::kVolcano};

const ArenaLook& lookOf(int level) { return kLooks[static_cast<size_t>((level - 1) / 4) % std::size(kLooks)]; }

// The kinds a level may hold: each band of five levels adds two.
std::vector<Hazard> kindsFor(int level) {
  // The order counts: courseHazards hands out kinds from the front. The list holds 2 kinds up to
  // level 5, then 6, 8, 10, and 12 from level 21.
  std::vector<Hazard> kinds{Hazard::Mine, Hazard::Wall};
  if (level >= 6) kinds.insert(kinds.end(), {Hazard::Crate, Hazard::Building, Hazard::Lift, Hazard::Shuttle});
  if (level >= 11) kinds.insert(kinds.end(), {Hazard::Crumble, Hazard::Bounce});
  if (level >= 16) kinds.insert(kinds.end(), {Hazard::TimeBomb, Hazard::Rockfall});
  if (level >= 21) kinds.insert(kinds.end(), {Hazard::Fence, Hazard::Bar});
  return kinds;
}

// A fixed scramble of (level, slot): the same course for the same level, every run.
unsigned scramble(int level, int slot) {
  unsigned h = static_cast<unsigned>(level) * 2654435761u ^ static_cast<unsigned>(slot) * 40503u;
  // The shifts fold high bits into the low ones. The caller takes a remainder, and with two kinds
  // the lowest bit alone decides. Changing a constant here moves hazards on existing courses.
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

// "Campaign 01" .. "Campaign 31".
std::string mapName(int level) {
  std::string number = std::to_string(level);
  return "Campaign " + (level < 10 ? "0" + number : number);
}

// What the course's builders reach outside the course: the player and the fight's set-up.
struct CourseLinks {
  WeaponLinks blast;  // a hazard's blast hurts the player only
  GameObject* enemies = nullptr;
  GameObject* partner = nullptr;
  GameObject* startPos = nullptr;
};

// Links may stay null: without "Perso" there is no torso, and without a GameBeginManager the
// spawner gets no partner or enemy parent and the finish no start position.
CourseLinks findLinks(Engine& engine) {
  CourseLinks links;
  GameObject* player = engine.find("Perso");
  GameObject* torso = player ? player->findInChildren("Corps") : nullptr;
  links.blast.otherTorso = torso ? torso->body() : nullptr;
  links.blast.otherLife = lifeBarOf(player);
  if (GameBeginManager* setup = GameBeginManager::instance.get()) {
    links.enemies = setup->parentOfEnemies.get();
    links.partner = setup->multiPlayer2.get();
    links.startPos = setup->startPos.get();
  }
  return links;
}

// Lives only for one build. The engine creates the objects, and their components point at each
// other, not at the builder, so it can be dropped afterwards.
class CourseBuilder {
 public:
  CourseBuilder(Engine& engine, GameObject& root, int level)
      : engine_(engine), root_(root), level_(level), length_(campaign::courseLength(level)), look_(lookOf(level)),
        links_(findLinks(engine)) {}

  void build();

 private:
  // Valid only once build() has set hazards_, so no hazard builder may run before that.
  GameObject& hazards() { return *hazards_; }
  void ground(const std::vector<PlacedHazard>& plan);
  GameObject& mine(float x, float y = 0);
  void wall(float x);
  void crate(float x, int n);
  void building(float x);
  void liftUp(float x);
  void shuttle(float x);
  void timeBomb(float x);
  void rockfall(float x);
  void fence(float x);
  void bar(float x);
  GameObject& blast(const char* name, float radius, float damage);
  void spawner();
  GameObject& endLine(float x);
  GameObject& flag(float x);
  GameObject& box(GameObject& parent, const char* name, Vec2 at, Vec2 size, Color color, int layer);

  Engine& engine_;
  GameObject& root_;
  int level_;
  float length_;
  const ArenaLook& look_;
  CourseLinks links_;
  GameObject* hazards_ = nullptr;
};

// Collider and drawn shape share one size, so what is seen is what is touched. No body is added;
// building, which needs one, adds its own.
GameObject& CourseBuilder::box(GameObject& parent, const char* name, Vec2 at, Vec2 size, Color color, int layer) {
  GameObject& o = engine_.create(name, &parent);
  o.setLayer(layer);
  o.setLocalPosition({at, 0.3f});
  o.add<BoxCollider2D>(size);
  auto& sprite = o.add<SpriteRenderer>(Shape::of(ShapeKind::RoundedRectangle), size, color);
  sprite.shape.cornerRadius = std::min(size.x, size.y) * 0.15f;
  sprite.outline = {true, {0.08f, 0.06f, 0.06f, 1}, 0.06f};
  return o;
}

// Lays pieces from left to right, so the plan must be sorted by x: `from` only moves forward. With
// no Crumble in the plan, one piece runs from -15 to 10 past the end line.
void CourseBuilder::ground(const std::vector<PlacedHazard>& plan) {
  // Solid ground but where a crumbling floor lies in the way.
  constexpr int kCrumbleBlocks = 3;
  const float crumbleWidth = kCrumbleBlocks * kCrumblingBlockSide;
  float from = kStartLeft;
  int piece = 0;
  auto solidTo = [&](float to) {
    groundBlock(engine_, root_, ("Ground " + std::to_string(piece++)).c_str(), from, to, 0, look_);
  };
  for (const PlacedHazard& h : plan) {
    if (h.kind != Hazard::Crumble) continue;
    // The gap is centred on the hazard. For blocks of side s it opens at x - 1.5s, and their
    // centres lie 0.5s, 1.5s and 2.5s further on, filling it edge to edge.
    float gapLeft = h.x - crumbleWidth / 2;
    solidTo(gapLeft);
    for (int b = 0; b < kCrumbleBlocks; ++b)
      crumblingBlock(engine_, root_, gapLeft + kCrumblingBlockSide * (static_cast<float>(b) + 0.5f), look_);
    from = gapLeft + crumbleWidth;
  }
  solidTo(length_ + kPastTheLine);
}

GameObject& CourseBuilder::blast(const char* name, float radius, float damage) {
  BlastTuning tuning;
  tuning.radius = radius;
  tuning.steps = 10;
  tuning.push = 600;
  tuning.hits.damage = damage;
  return addBlast(engine_, &hazards(), name, FighterSide::Red, links_.blast, tuning);
}

// y is the underside: the centre is raised by half the 0.3 height. The trap is returned so that
// crate can hide it.
GameObject& CourseBuilder::mine(float x, float y) {
  GameObject& trap = box(hazards(), "Mine", {x, y + 0.15f}, {0.9f, 0.3f}, {0.25f, 0.25f, 0.28f, 1}, layer::kDefault);
  GameObject& light = engine_.create("piege", &trap);
  light.setLocalPosition({0, 0.2f, -0.01f});
  light.add<SpriteRenderer>(Shape::of(ShapeKind::Circle), Vec2{0.3f, 0.3f}, Color{1, 1, 1, 1});
  auto& controller = trap.add<TrapController>();
  controller.piege = &light;
  controller.Explose = &blast("Mine Blast", 0.2f, kMineDamage);
  return trap;
}

void CourseBuilder::wall(float x) {
  GameObject& w = box(hazards(), "Breakable Wall", {x, 3}, {1.5f, 6}, {0.75f, 0.6f, 0.45f, 1}, layer::kDefault);
  w.setTag("mur");
  auto& blocker = w.add<BlockerController>();
  blocker.AppBlock = &w;
}

// n counts the crates along the course from 0: even ones hold a mine, odd ones a rock waiting at
// height 9.
void CourseBuilder::crate(float x, int n) {
  GameObject& c = box(hazards(), "Surprise Crate", {x, 0.6f}, {1.2f, 1.2f}, {0.8f, 0.55f, 0.25f, 1}, layer::kDefault);
  GameObject* inside = nullptr;
  if (n % 2 == 0) {
    inside = &mine(x);
  } else {
    GameObject& rock = engine_.spawn(fallingBlock(look_.ground), &hazards());
    rock.setLocalPosition({x, 9, 0.3f});
    inside = &rock;
  }
  // The content hangs under the hazards, not under the crate, so it has to be hidden by itself and
  // does not vanish with the crate.
  inside->setActive(false);
  c.add<AppTimerController>().ObjectApparaitre = inside;
}

// Centres at 1, 3, 5 and 7 make four 2 x 2 blocks touch, a tower 8 high.
void CourseBuilder::building(float x) {
  for (int floor = 0; floor < 4; ++floor) {
    GameObject& block = box(hazards(), "Building Block", {x, 1 + 2.0f * static_cast<float>(floor)}, {2, 2},
                            {0.55f, 0.55f, 0.62f, 1}, layer::kGround);
    block.setTag("sol");
    Rigidbody2D::Settings settings;
    // Kinematic, so gravity does not pull at the stack.
    settings.type = BodyType::Kinematic;
    block.add<Rigidbody2D>(settings);
    block.add<ForMapBatimenty>();
  }
}

// The lift hangs clear over the ground at its lowest, a jump pad under it, and rises to a platform
// that holds a pickup. Nothing that moves comes lower over the course: what stands beneath is never
// crushed into the ground.
void CourseBuilder::liftUp(float x) {
  // Half the arena's rise, so its platform stays in sight under the level's caption.
  constexpr float kSpeed = kLiftSpeed / 2;
  // The fixed platform below uses this same rise, so it stays level with the top of the lift's
  // travel if the speed or the steps change.
  constexpr float kRise = kSpeed * kLiftSteps * 0.02f;
  const float lowest = kHeadroom + kPlatformThickness;
  movingPlatform(engine_, hazards(), "Lift", {x, lowest}, look_, {0, kSpeed}, {0, -kSpeed}, kLiftSteps, 60);
  // Set one platform width and half a unit to the side, so that it is not in the lift's way.
  GameObject& top = floatingPlatform(engine_, hazards(), {x + kPlatformWidth + 0.5f, lowest + kRise}, look_);
  pickup(engine_, top, {0, kPlatformThickness / 2 + 0.9f});
  jumpPad(engine_, &hazards(), x, 0);
}

// A platform shuttles above head height over a jump pad that throws fighters up to it and its pickup.
void CourseBuilder::shuttle(float x) {
  constexpr float kSpeed = 2.5f;
  constexpr int kSteps = 120, kPause = 60;
  // 2.5 x 120 x 0.02 = 6 units of travel. Starting 3 to the left of x puts the jump pad under the
  // middle of the run.
  const float run = kSpeed * static_cast<float>(kSteps) * 0.02f;
  GameObject& p = movingPlatform(engine_, hazards(), "Shuttle", {x - run / 2, kHeadroom + kPlatformThickness}, look_,
                                 {kSpeed, 0}, {-kSpeed, 0}, kSteps, kPause);
  pickup(engine_, p, {0, kPlatformThickness / 2 + 0.9f});
  jumpPad(engine_, &hazards(), x, 0);
}

void CourseBuilder::timeBomb(float x) {
  GameObject& bomb = engine_.create("Time Bomb", &hazards());
  bomb.setLocalPosition({x, 0.5f, 0.3f});
  bomb.setLayer(layer::kDefault);
  bomb.add<Rigidbody2D>();
  bomb.add<CircleCollider2D>(0.5f);
  bomb.add<SpriteRenderer>(Shape::of(ShapeKind::Circle), Vec2{1, 1}, Color{0.12f, 0.12f, 0.14f, 1});
  GameObject& label = engine_.create("TimeBombe", &bomb);
  label.setLocalPosition({0, 1.1f, -0.02f});
  label.add<TextLabel>("", 0.7f, Color{1, 0.3f, 0.2f, 1}).style = TextStyle::Bold;
  GameObject& boom = blast("Bomb Blast", 0.5f, kBombDamage);
  // blast() has no parameter for this, so it is set afterwards; it relies on addBlast having given
  // the blast a DestroyerManager.
  boom.get<DestroyerManager>()->timeToDesactive = 10;
  auto& timer = bomb.add<TimeBomb>();
  timer.Explosion = &boom;
  timer.TimeBombe = &label;
  // The blast is not a child of the bomb, so it must be brought to the bomb's place by world
  // position.
  boom.setPosition(bomb.position());
}

void CourseBuilder::rockfall(float x) {
  GameObject& drops = engine_.create("Rockfall", &hazards());
  auto& spawner = drops.add<Createrrain>();
  // Brighter than the ground, so a falling rock can be told from the floor.
  spawner.bloc = fallingBlock({look_.ground.r * 1.4f, look_.ground.g * 1.3f, look_.ground.b * 1.3f, 1});
  spawner.MinPosition = x - 6;
  spawner.MaxPosition = x + 6;
  spawner.pooledAmount = 3;
  spawner.TimeDepartBloc = 4;
  spawner.fireTime = 5;
}

// The strip runs from 5.5 to 11 with its centre at 8.25. As a trigger it does not block a fighter,
// it only reports the contact.
void CourseBuilder::fence(float x) {
  // It hangs above head height: walking under it is safe, jumping into it is not.
  constexpr float kBottom = kHeadroom, kTop = kHeadroom + 5.5f;
  GameObject& strip = engine_.create("Electric Fence", &hazards());
  strip.setLocalPosition({x, (kBottom + kTop) / 2, 0.2f});
  strip.add<BoxCollider2D>(Vec2{0.5f, kTop - kBottom}).setTrigger(true);
  auto& sparks = strip.add<SpriteRenderer>(Shape::of(ShapeKind::Rectangle), Vec2{0.5f, kTop - kBottom},
                                           Color{0.4f, 0.95f, 1, 0.85f});
  sparks.outline = {true, {1, 1, 1, 0.9f}, 0.05f};
  strip.add<electricity>();
  strip.add<LowZone>();
}

// The hub is 8 up and the bar reaches 6 to either side, so when upright its tip comes down to
// about 2 above the ground.
void CourseBuilder::bar(float x) {
  constexpr float kHub = 8, kLength = 12;
  decor(engine_, hazards(), "Mast", {x, kHub / 2}, {0.8f, kHub}, look_.ground, 2);
  GameObject& b = engine_.create("Rotating Bar", &hazards());
  b.setTag("sol");
  b.setLayer(layer::kGround);
  b.setLocalPosition({x, kHub, 0.3f});
  Rigidbody2D::Settings settings;
  // Kinematic, so neither gravity nor a blow moves the bar off its hub.
  settings.type = BodyType::Kinematic;
  b.add<Rigidbody2D>(settings);
  b.add<BoxCollider2D>(Vec2{kLength, 0.7f});
  b.add<SpriteRenderer>(Shape::of(ShapeKind::RoundedRectangle), Vec2{kLength, 0.7f}, Color{0.55f, 0.35f, 0.2f, 1});
  b.add<roundGo>().turnSpeed = 1.2f;
}

void CourseBuilder::spawner() {
  GameObject& s = engine_.create("Spawner", &root_);
  auto& spawn = s.add<CampaignLevelWorking>();
  spawn.Enemies_obj = campaignEnemyTemplate();
  spawn.armEnemy = campaignArmoury();
  spawn.spawnTime = 3;
  spawn.spawnDelay = campaign::spawnDelay(level_);
  // The table covers the whole campaign, not just this level: entry n - 1 is level n's bound.
  for (int n = 1; n <= campaign::kLevels; ++n) spawn.NumberOfSpawning.push_back(campaign::spawnBound(n));
  // One point lies just before the first hazard at 30, the other at 60% of the course: 75 for a
  // length of 125.
  for (float x : {25.0f, 0.6f * length_}) {
    GameObject& point = engine_.create("Spawn Point", &s);
    point.setLocalPosition({x, 8, 0});
    spawn.instantiatePos.emplace_back(&point);
  }
  spawn.multiPlayer2 = links_.partner;
  spawn.parentOfEnemies = links_.enemies;
}

// Returned because the trigger still lacks its win panel, which build() fills in later.
GameObject& CourseBuilder::endLine(float x) {
  GameObject& line = engine_.create("EndLine", &root_);
  line.setLocalPosition({x, 15, 0.2f});
  // The finish reaches from the line to the end of the ground, so two players can both stand in it.
  constexpr float kBefore = 1.5f;
  // The box is 11.5 wide and centred 4.25 right of the line, so it covers x - 1.5 to x + 10, the
  // very edge of the ground. Centred at 15 and 30 high, it starts at the ground and reaches far
  // above a jump.
  line.add<BoxCollider2D>(Vec2{kPastTheLine + kBefore, 30}, Vec2{(kPastTheLine - kBefore) / 2, 0}).setTrigger(true);
  // Child 0: the chequered line.
  GameObject& look = engine_.create("Chequers", &line);
  // Cancels the parent's height of 15, so the rows count up from the ground: 12 of 0.5 make a
  // strip 6 high.
  look.setLocalPosition({0, -15, 0});
  for (int row = 0; row < 12; ++row)
    for (int col = 0; col < 2; ++col) {
      GameObject& square = engine_.create("Square", &look);
      square.setLocalPosition({-0.25f + 0.5f * static_cast<float>(col), 0.25f + 0.5f * static_cast<float>(row), 0});
      bool dark = (row + col) % 2 == 0;
      square.add<SpriteRenderer>(Shape::of(ShapeKind::Rectangle), Vec2{0.5f, 0.5f},
                                 dark ? Color{0.05f, 0.05f, 0.05f, 1} : Color{1, 1, 1, 1});
    }
  auto& trigger = line.add<EndLineTrigger>();
  trigger.startPos = links_.startPos;
  return line;
}

GameObject& CourseBuilder::flag(float x) {
  decor(engine_, root_, "Flag Pole", {x + 2, 3.5f}, {0.15f, 7}, Color{0.2f, 0.2f, 0.2f, 1}, 0.25f);
  GameObject& f = engine_.create("Flag", &root_);
  // The cloth is 1.8 wide, so with its centre at x + 2.9 its left edge meets the pole at x + 2.
  f.setLocalPosition({x + 2.9f, 6.3f, 0.2f});
  f.add<SpriteRenderer>(Shape::of(ShapeKind::Rectangle), Vec2{1.8f, 1.1f}, Color{0.95f, 0.2f, 0.2f, 1});
  auto& wave = f.add<Animator>();
  AnimationState waving{"waving", 0.8f, true};
  waving.scale = {{0, {1, 1, 1}}, {0.4f, {0.8f, 1.05f, 1}}, {0.8f, {1, 1, 1}}};
  wave.addState(waving);
  // Left stopped, so the flag hangs still until another script plays it.
  wave.stop();
  return f;
}

// The order matters: hazards_ must exist before the first hazard, and the line, checkpoint and
// flag before the interface, which takes pointers to them. One plan serves ground and hazards, so
// the crumbling gaps match it.
void CourseBuilder::build() {
  std::vector<PlacedHazard> plan = courseHazards(level_);
  ground(plan);
  hazards_ = &engine_.create("Hazards", &root_);
  int crates = 0;
  for (const PlacedHazard& h : plan) {
    switch (h.kind) {
      case Hazard::Mine: mine(h.x); break;
      case Hazard::Wall: wall(h.x); break;
      // The counter rises on crates only, so their contents alternate whatever lies between them.
      case Hazard::Crate: crate(h.x, crates++); break;
      case Hazard::Building: building(h.x); break;
      case Hazard::Lift: liftUp(h.x); break;
      case Hazard::Shuttle: shuttle(h.x); break;
      case Hazard::Crumble: break;  // part of the ground
      case Hazard::Bounce: bounceBlock(engine_, hazards(), h.x, 0); break;
      case Hazard::TimeBomb: timeBomb(h.x); break;
      case Hazard::Rockfall: rockfall(h.x); break;
      case Hazard::Fence: fence(h.x); break;
      case Hazard::Bar: bar(h.x); break;
    }
  }
  spawner();
  GameObject& line = endLine(length_);
  GameObject& checkpoint = engine_.create("Checkpoint", &root_);
  checkpoint.setLocalPosition({length_, 0, 0});
  GameObject& goal = flag(length_);
  CampaignHud hud = buildCampaignHud(engine_, root_, level_, checkpoint, line, &goal);
  // The interface needed the line first and makes the panel itself, so the two can be joined only
  // now.
  line.get<EndLineTrigger>()->winPanel = hud.winPanel;
  addParallax(engine_, root_, look_, level_);
  addAbyss(engine_, root_, look_, kKillZoneTop);
}

// Look, length and links are worked out afresh at each spawn, so a course picks up the fighters of
// the scene it is built in.
Template courseTemplate(int level) {
  return [level](Engine& engine, GameObject* parent) -> GameObject& {
    GameObject& root = arenaRoot(engine, parent, "", lookOf(level));
    root.setName(mapName(level));
    CourseBuilder(engine, root, level).build();
    return root;
  };
}

ArenaDef courseRow(int level) {
  float length = campaign::courseLength(level);
  // Static, so the pointer that c_str() gives the row stays valid after this call. The array never
  // moves its strings, and each level writes its own slot.
  static std::array<std::string, campaign::kLevels> names;
  names[static_cast<size_t>(level - 1)] = mapName(level);
  ArenaDef row{kCampaignMapBase + level, names[static_cast<size_t>(level - 1)].c_str(), "campaign",
               courseTemplate(level), {0, 0}, {6, 0}, length + 40, kKillZoneTop, kCameraSize};
  // The outer edges that ground() lays; crumbling stretches are not cut out.
  row.ground = {{kStartLeft, length + kPastTheLine}};
  return row;
}

}  // namespace

// Spreads the slots evenly from 30 towards 15 short of the end line. For a length of 125, 80 / 16
// gives 5 slots with a gap of 16: x = 30, 46, 62, 78 and 94. The rising x is what ground() relies
// on.
std::vector<PlacedHazard> courseHazards(int level) {
  const float length = campaign::courseLength(level);
  std::vector<Hazard> kinds = kindsFor(level);
  // The first level is short of hazards: its tutorial holds the game first.
  int slots = level == 1 ? 2 : static_cast<int>((length - kFirstHazard - 15) / kHazardGap);
  // Added before the gap is worked out, so the same stretch is cut finer: 7 slots over 80 units
  // stand about 11.4 apart.
  if (level >= 26) slots += 2;
  // The max avoids a division by zero on a course too short for a slot; its plan is then empty.
  float gap = (length - kFirstHazard - 15) / static_cast<float>(std::max(slots, 1));
  std::vector<PlacedHazard> plan;
  for (int i = 0; i < slots; ++i) {
    // Every kind of the level once, then a scramble of them.
    size_t pick = i < static_cast<int>(kinds.size()) ? static_cast<size_t>(i) : scramble(level, i) % kinds.size();
    // With two kinds, slot 0 is a mine, slot 1 a wall, and the scramble picks from slot 2 on.
    plan.push_back({kinds[pick], kFirstHazard + gap * static_cast<float>(i)});
  }
  return plan;
}

// The rows are built on the first call and kept, so the span stays valid for the rest of the run.
// Level n is at index n - 1. No scene object is made here.
std::span<const ArenaDef> authoredCampaignMaps() {
  static const std::vector<ArenaDef> rows = [] {
    std::vector<ArenaDef> all;
    for (int level = 1; level <= campaign::kLevels; ++level) all.push_back(courseRow(level));
    return all;
  }();
  return rows;
}

}  // namespace qv
