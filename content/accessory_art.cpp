/*
 * Draws the head accessories as small groups of coloured shapes read from one static table. A
 * row's position in the table is its accessory number, and its shapes are measured in head radii,
 * so one description fits a head of any size. Drawing picks the row, puts its first shape on a
 * root object and hangs the others below it, converting their head-relative places into the root's
 * moved and turned frame. A shape's place in its row also sets its draw order, so reordering a row
 * changes both the root and what covers what.
 */
#include "content/accessory_art.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene/sprite.h"

namespace qv {

namespace {

using K = ShapeKind;

// One shape of an accessory, in head radii about the head's centre.
struct Part {
  // Polygons, rings and stars get an extra setting in paint(); the other kinds use the shape just
  // as Shape::of gives it.
  K kind;
  Vec2 at;
  // Full width and height. The head is 2 across in these units, so a band 2.1 wide sticks out 0.05
  // on either side.
  Vec2 size;
  Color color;
  // In degrees, relative to the head and not to the root piece; drawAccessory() works out the
  // difference for child pieces.
  float rotation = 0;
  // False for details laid on a larger shape, such as a hat's ribbon or the inside of an ear,
  // which then get no black edge.
  bool outlined = true;
};

// One table row. It needs at least one part, because drawAccessory() takes parts.front() without
// checking.
struct Look {
  const char* name;
  std::vector<Part> parts;
};

constexpr Color kBlack{0.08f, 0.08f, 0.1f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGold{1, 0.8f, 0.15f, 1};
constexpr Color kRed{0.85f, 0.15f, 0.15f, 1};
constexpr Color kBrown{0.5f, 0.32f, 0.15f, 1};
constexpr Color kGrey{0.62f, 0.64f, 0.68f, 1};
constexpr Color kPink{1, 0.6f, 0.75f, 1};
constexpr Color kPurple{0.45f, 0.2f, 0.65f, 1};
constexpr Color kGreen{0.2f, 0.7f, 0.3f, 1};
constexpr Color kBlue{0.2f, 0.45f, 0.9f, 1};
constexpr Color kOrange{1, 0.55f, 0.1f, 1};
constexpr Color kHorn{0.95f, 0.92f, 0.8f, 1};
// Fully transparent: the bare head still gets a root with a sprite like the other rows, only
// nothing of it shows.
constexpr Color kClear{0, 0, 0, 0};

Part tri(Vec2 at, Vec2 size, Color color, float rotation = 0) { return {K::Polygon, at, size, color, rotation}; }

// Rows are found by index alone, so their order is the numbering and there must be kAccessoryCount
// of them. The table is built on the first call and then kept, which lets callers hold references
// into it.
const std::vector<Look>& looks() {
  static const std::vector<Look> all = {
      {"NONE", {{K::Circle, {0, 0}, {0.1f, 0.1f}, kClear, 0, false}}},
      {"HEADBAND", {{K::RoundedRectangle, {0, 0.45f}, {2.1f, 0.38f}, kWhite}}},
      {"CAP", {{K::Circle, {0, 0.62f}, {1.9f, 1.2f}, kRed}, {K::RoundedRectangle, {0.75f, 0.55f}, {1.2f, 0.22f}, kRed}}},
      {"TOP HAT",
       {{K::Rectangle, {0, 1.45f}, {1.3f, 1.5f}, kBlack},
        {K::RoundedRectangle, {0, 0.72f}, {2.2f, 0.25f}, kBlack},
        {K::Rectangle, {0, 0.95f}, {1.3f, 0.22f}, kRed, 0, false}}},
      {"CROWN",
       {{K::Rectangle, {0, 0.95f}, {1.6f, 0.5f}, kGold},
        tri({-0.55f, 1.35f}, {0.5f, 0.6f}, kGold),
        tri({0, 1.45f}, {0.5f, 0.8f}, kGold),
        tri({0.55f, 1.35f}, {0.5f, 0.6f}, kGold),
        {K::Circle, {0, 0.95f}, {0.25f, 0.25f}, kRed}}},
      {"PARTY HAT", {tri({0, 1.45f}, {1.3f, 1.7f}, kPurple), {K::Circle, {0, 2.32f}, {0.4f, 0.4f}, kGold}}},
      {"BEANIE",
       {{K::Circle, {0, 0.55f}, {2.05f, 1.4f}, kGreen},
        {K::RoundedRectangle, {0, 0.35f}, {2.15f, 0.35f}, kWhite},
        {K::Circle, {0, 1.3f}, {0.5f, 0.5f}, kWhite}}},
      {"COWBOY HAT",
       {{K::RoundedRectangle, {0, 1.15f}, {1.4f, 0.9f}, kBrown},
        {K::Capsule, {0, 0.72f}, {2.8f, 0.3f}, kBrown},
        {K::Rectangle, {0, 0.85f}, {1.4f, 0.18f}, kBlack, 0, false}}},
      {"VIKING HELMET",
       {{K::Circle, {0, 0.5f}, {2.1f, 1.5f}, kGrey},
        tri({-1.1f, 1.05f}, {0.45f, 1.0f}, kHorn, 30),
        tri({1.1f, 1.05f}, {0.45f, 1.0f}, kHorn, -30)}},
      {"HALO", {{K::Ring, {0, 1.5f}, {1.6f, 0.45f}, kGold}}},
      {"DEVIL HORNS", {tri({-0.55f, 1.05f}, {0.45f, 0.8f}, kRed, 15), tri({0.55f, 1.05f}, {0.45f, 0.8f}, kRed, -15)}},
      {"BUNNY EARS",
       {{K::Capsule, {-0.4f, 1.55f}, {0.45f, 1.5f}, kWhite, 8},
        {K::Capsule, {0.4f, 1.55f}, {0.45f, 1.5f}, kWhite, -8},
        {K::Capsule, {-0.4f, 1.55f}, {0.2f, 1.0f}, kPink, 8, false},
        {K::Capsule, {0.4f, 1.55f}, {0.2f, 1.0f}, kPink, -8, false}}},
      {"CAT EARS", {tri({-0.6f, 1.0f}, {0.7f, 0.7f}, kBlack, 20), tri({0.6f, 1.0f}, {0.7f, 0.7f}, kBlack, -20)}},
      {"SUNGLASSES",
       {{K::RoundedRectangle, {0.2f, 0.15f}, {0.75f, 0.45f}, kBlack},
        {K::RoundedRectangle, {0.75f, 0.15f}, {0.55f, 0.45f}, kBlack},
        {K::Rectangle, {-0.3f, 0.2f}, {0.9f, 0.1f}, kBlack}}},
      {"EYE MASK", {{K::Capsule, {0.15f, 0.15f}, {2.05f, 0.55f}, kBlue}, {K::Circle, {0.55f, 0.15f}, {0.3f, 0.25f}, kWhite}}},
      {"NINJA BAND",
       {{K::Rectangle, {0, 0.2f}, {2.05f, 0.5f}, kBlack},
        {K::Capsule, {-1.2f, 0.1f}, {0.9f, 0.22f}, kBlack, -25},
        {K::Rectangle, {0.55f, 0.2f}, {0.6f, 0.18f}, kWhite, 0, false}}},
      {"EYEPATCH", {{K::Rectangle, {0, 0.35f}, {2.05f, 0.1f}, kBlack, 20}, {K::Circle, {0.5f, 0.15f}, {0.5f, 0.45f}, kBlack}}},
      {"MOHAWK",
       {tri({-0.4f, 1.0f}, {0.4f, 0.7f}, kPink, 20), tri({0, 1.15f}, {0.4f, 0.8f}, kPink), tri({0.4f, 1.0f}, {0.4f, 0.7f}, kPink, -20)}},
      {"AFRO", {{K::Circle, {0, 0.75f}, {2.8f, 2.2f}, kBrown}}},
      {"CHEF HAT",
       {{K::Rectangle, {0, 1.0f}, {1.4f, 0.8f}, kWhite},
        {K::Circle, {-0.45f, 1.55f}, {0.9f, 0.8f}, kWhite},
        {K::Circle, {0.45f, 1.55f}, {0.9f, 0.8f}, kWhite},
        {K::Circle, {0, 1.75f}, {1.0f, 0.9f}, kWhite}}},
      {"WIZARD HAT",
       {tri({0, 1.75f}, {1.5f, 2.2f}, kBlue, -8), {K::Capsule, {0, 0.72f}, {2.6f, 0.3f}, kBlue}, {K::Star, {0.05f, 1.55f}, {0.5f, 0.5f}, kGold}}},
      {"KNIGHT HELMET",
       {{K::Circle, {0, 0.1f}, {2.3f, 2.4f}, kGrey},
        {K::Rectangle, {0.55f, 0.15f}, {0.9f, 0.14f}, kBlack, 0, false},
        {K::Rectangle, {0.55f, -0.2f}, {0.9f, 0.1f}, kBlack, 0, false},
        tri({-0.2f, 1.45f}, {0.4f, 0.8f}, kRed, 25)}},
      {"TIARA", {{K::Capsule, {0, 0.85f}, {1.6f, 0.22f}, kGold}, {K::Star, {0, 1.1f}, {0.6f, 0.6f}, kPink}}},
      {"ANTENNAE",
       {{K::Capsule, {-0.35f, 1.3f}, {0.1f, 0.9f}, kBlack, 15},
        {K::Capsule, {0.35f, 1.3f}, {0.1f, 0.9f}, kBlack, -15},
        {K::Circle, {-0.48f, 1.75f}, {0.32f, 0.32f}, kGreen},
        {K::Circle, {0.48f, 1.75f}, {0.32f, 0.32f}, kGreen}}},
      {"PROPELLER CAP",
       {{K::Circle, {0, 0.6f}, {1.95f, 1.3f}, kBlue},
        {K::Rectangle, {0, 1.35f}, {0.1f, 0.35f}, kBlack},
        {K::Capsule, {0, 1.55f}, {1.6f, 0.18f}, kRed}}},
      {"FLOWER",
       {{K::Star, {0.55f, 0.95f}, {0.9f, 0.9f}, kPink}, {K::Circle, {0.55f, 0.95f}, {0.3f, 0.3f}, kGold}}},
      {"MOUSTACHE", {{K::Capsule, {0.55f, -0.3f}, {0.9f, 0.22f}, kBrown, 8}}},
      {"CLOWN NOSE", {{K::Circle, {1.0f, 0.0f}, {0.5f, 0.5f}, kRed}, {K::Circle, {0, 0.9f}, {0.6f, 0.5f}, kOrange}}},
      {"GRAD CAP",
       {{K::Polygon, {0, 1.0f}, {2.2f, 0.5f}, kBlack},
        {K::Rectangle, {0, 0.72f}, {1.3f, 0.4f}, kBlack},
        {K::Capsule, {0.85f, 0.6f}, {0.08f, 0.7f}, kGold}}},
      {"SCARF",
       {{K::Capsule, {0, -1.05f}, {1.9f, 0.45f}, kRed}, {K::Capsule, {-0.55f, -1.5f}, {0.35f, 0.9f}, kRed, -10}}},
  };
  return all;
}

// A triangle pointing up, or the diamond of the mortarboard's top.
std::vector<Vec2> polygonFor(const Look& look, size_t index) {
  // The diamond is chosen by the row's name and the part's position, so renaming that row or
  // moving its first part would turn the board into a triangle. The points span -0.5 to 0.5,
  // leaving the real size to the sprite.
  if (std::string(look.name) == "GRAD CAP" && index == 0) return {{-0.5f, 0}, {0, 0.5f}, {0.5f, 0}, {0, -0.5f}};
  return {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
}

// Puts part `index` on an object that the caller has already placed and turned; only the size is
// scaled by `r` here, while the outline width stays fixed. The index is added to `order`, so later
// parts cover earlier ones: with order 6, the top hat's brim draws at 7 and its ribbon at 8.
void paint(GameObject& o, const Look& look, size_t index, float r, int order) {
  const Part& part = look.parts[index];
  Shape shape = Shape::of(part.kind);
  if (part.kind == K::Polygon) shape.polygon = polygonFor(look, index);
  if (part.kind == K::Ring) shape.thickness = 0.18f;
  if (part.kind == K::Star) shape.innerRatio = 0.45f;
  auto& sprite = o.add<SpriteRenderer>(shape, part.size * r, part.color);
  if (part.outlined) sprite.outline = {true, {0, 0, 0, 1}, 0.05f};
  sprite.setOrderInLayer(order + static_cast<int>(index));
}

}  // namespace

// A number outside the table gives "?" here, whereas drawAccessory() falls back to row 0.
const char* accessoryName(int num) {
  if (num < 0 || num >= kAccessoryCount) return "?";
  return looks()[static_cast<size_t>(num)].name;
}

GameObject& drawAccessory(Engine& engine, GameObject* parent, int num, float headRadius, int order) {
  // A number out of range, such as -1 or 30, draws the bare head instead of reading past the
  // table.
  const Look& look = looks()[static_cast<size_t>(num >= 0 && num < kAccessoryCount ? num : 0)];
  GameObject& root = engine.create(std::string("Accessory ") + look.name, parent);
  const float r = headRadius;
  const Part& first = look.parts.front();
  // The root sits at the first part's place, not at the head's centre, so moving or turning the
  // root carries the whole accessory along.
  root.setLocalPosition({first.at * r, -0.01f});
  root.setLocalRotation(first.rotation);
  paint(root, look, 0, r, order);
  // Starts at 1 because part 0 is already painted on the root itself.
  for (size_t i = 1; i < look.parts.size(); ++i) {
    const Part& part = look.parts[i];
    GameObject& piece = engine.create("Part", &root);
    // Children sit in the root's frame: undo its offset and turn.
    Vec2 local = rotate((part.at - first.at) * r, -first.rotation);
    // For the devil horns the second horn lies (1.1, 0) head radii from the first, and that offset
    // is turned by -15 to cancel the root's 15. The z step gives each piece a depth of its own.
    piece.setLocalPosition({local, -0.001f * static_cast<float>(i)});
    // The root's turn is added to its children, so it is taken off here: the second devil horn
    // gets -15 - 15 = -30, which under the root's 15 comes out at -15.
    piece.setLocalRotation(part.rotation - first.rotation);
    paint(piece, look, i, r, order);
  }
  return root;
}

}  // namespace qv
