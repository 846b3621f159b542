/*
 * Builds the list of opponent identities once, and the UI pictures that display them. The build
 * functions create blank white pieces under a root object; the show functions later find those
 * pieces and recolour, reshape or hide them for one identity. The two sides must agree: flag
 * stripes are found by child order, portrait parts by name.
 */
#include "modes/player_name.h"

#include <algorithm>

#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace qv {

namespace {

constexpr Color kSkins[] = {{1, 0.85f, 0.7f, 1}, {0.87f, 0.67f, 0.5f, 1}, {0.6f, 0.42f, 0.3f, 1}, {0.4f, 0.27f, 0.18f, 1}};
constexpr Color kHair[] = {{0.1f, 0.08f, 0.06f, 1}, {0.45f, 0.28f, 0.1f, 1}, {0.95f, 0.8f, 0.4f, 1},
                           {0.75f, 0.3f, 0.1f, 1},  {0.7f, 0.7f, 0.72f, 1},  {0.3f, 0.5f, 0.9f, 1}};
constexpr Color kFlagColours[] = {{0.85f, 0.1f, 0.15f, 1}, {1, 1, 1, 1},          {0.1f, 0.3f, 0.7f, 1},
                                  {0.1f, 0.6f, 0.3f, 1},   {1, 0.8f, 0.1f, 1},    {0.05f, 0.05f, 0.05f, 1},
                                  {0.95f, 0.5f, 0.1f, 1},  {0.4f, 0.75f, 0.95f, 1}, {0.5f, 0.1f, 0.3f, 1}};

// The name list sets the length, and each pass adds one flag and one portrait, so the three lists
// stay aligned by index.
PlayerName makeAsset() {
  PlayerName asset;
  asset._PlayerName = {"Vexo",  "Marla_K", "Tobbe",  "Nyrix",  "DaxStone", "Ilka",    "Ruffo",
                       "Sanzu", "Kemi99",  "Oberon", "Lyss",   "PockeT",   "Zandr",   "Mirela",
                       "Juno_V", "Brakk",  "Tessa.R", "Quill", "Haroun",   "Wenzo",   "Yuki_M"};
  // Each flag and face is worked out from its index: three different stripe colours, varied faces.
  for (size_t i = 0; i < asset._PlayerName.size(); ++i) {
    // Index 2 gives a = 2 and b = 11 % 9 = 2, so b moves to 3; c = 19 % 9 = 1 already differs from
    // both. One shift is enough for b, which has one colour to avoid, while c has two and must be
    // checked again after a shift.
    size_t a = i % 9, b = (i * 4 + 3) % 9, c = (i * 7 + 5) % 9;
    if (b == a) b = (b + 1) % 9;
    while (c == a || c == b) c = (c + 1) % 9;
    asset._FlagImages.push_back({{kFlagColours[a], kFlagColours[b], kFlagColours[c]}, i % 3 != 1});
    // Skin and hair style share i % 4, so they vary together: index 7 takes the last skin with
    // style 3, hair colour 35 % 6 = 5 and shirt colour 0.
    asset._PlayerImages.push_back({kSkins[i % 4], kHair[(i * 5) % 6], static_cast<int>(i % 4), kFlagColours[(i + 2) % 9]});
  }
  return asset;
}

// The anchors are fractions of the parent and sizeDelta is zero, so a piece scales with its
// parent. It ignores raycasts and stays white until a show function tints it.
GameObject& piece(Engine& engine, GameObject& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Shape shape) {
  GameObject& o = engine.create(name, &parent);
  auto& rect = o.add<RectTransform>();
  rect.anchorMin = anchorMin;
  rect.anchorMax = anchorMax;
  rect.sizeDelta = {};
  o.add<Image>(Color{1, 1, 1, 1}, std::move(shape)).raycastTarget = false;
  return o;
}

}  // namespace

// Takes the shortest list, so an index below this size is valid in all three.
size_t PlayerName::size() const { return std::min({_PlayerName.size(), _FlagImages.size(), _PlayerImages.size()}); }

// Built on the first call and kept until the program ends, so callers may hold its address.
const PlayerName& playerNameAsset() {
  static const PlayerName asset = makeAsset();
  return asset;
}

// The stripes must stay the first three children, left to right, because showFlag picks them by
// index. They leave 4% of the black frame visible above and below.
GameObject& buildFlagImage(Engine& engine, GameObject* parent, Vec2 at, Vec2 size) {
  GameObject& flag = engine.create("Flag", parent);
  flag.add<RectTransform>(Vec2{0.5f, 0.5f}, Vec2{0.5f, 0.5f}, at, size);
  auto& frame = flag.add<Image>(Color{0, 0, 0, 1}, Shape::of(ShapeKind::Rectangle));
  frame.raycastTarget = false;
  for (int i = 0; i < 3; ++i) {
    float lo = static_cast<float>(i) / 3, hi = static_cast<float>(i + 1) / 3;
    piece(engine, flag, "Stripe", {lo, 0.04f}, {hi, 0.96f}, Shape::of(ShapeKind::Rectangle));
  }
  return flag;
}

// showPortrait looks these parts up by name, so renaming one leaves it white. Both eyes share a
// name and are tinted alike.
GameObject& buildPortraitImage(Engine& engine, GameObject* parent, Vec2 at, float size) {
  GameObject& face = engine.create("Portrait", parent);
  face.add<RectTransform>(Vec2{0.5f, 0.5f}, Vec2{0.5f, 0.5f}, at, Vec2{size, size});
  face.add<Image>(Color{0.15f, 0.18f, 0.25f, 1}, Shape::of(ShapeKind::Circle)).raycastTarget = false;
  piece(engine, face, "Shirt", {0.15f, -0.05f}, {0.85f, 0.3f}, Shape::of(ShapeKind::Circle));
  piece(engine, face, "Hair", {0.22f, 0.38f}, {0.78f, 0.92f}, Shape::of(ShapeKind::Circle));
  piece(engine, face, "Face", {0.28f, 0.3f}, {0.72f, 0.8f}, Shape::of(ShapeKind::Circle));
  piece(engine, face, "Eye", {0.38f, 0.55f}, {0.45f, 0.62f}, Shape::of(ShapeKind::Circle));
  piece(engine, face, "Eye", {0.55f, 0.55f}, {0.62f, 0.62f}, Shape::of(ShapeKind::Circle));
  piece(engine, face, "Mouth", {0.42f, 0.4f}, {0.58f, 0.44f}, Shape::of(ShapeKind::Capsule));
  return face;
}

void showFlag(GameObject& flagImage, const FlagImage& flag) {
  for (int i = 0; i < 3 && i < flagImage.childCount(); ++i) {
    GameObject& stripe = *flagImage.child(i);
    setTint(stripe, flag.stripes[static_cast<size_t>(i)]);
    auto* rect = stripe.get<RectTransform>();
    float lo = static_cast<float>(i) / 3, hi = static_cast<float>(i + 1) / 3;
    if (flag.vertical) {
      rect->anchorMin = {lo, 0.04f}, rect->anchorMax = {hi, 0.96f};
    } else {
      // Heights count from the bottom, so they are flipped to put the first colour on top: stripe
      // 0 spans 2/3 to 1.
      rect->anchorMin = {0.03f, 1 - hi}, rect->anchorMax = {0.97f, 1 - lo};
    }
  }
}

void showPortrait(GameObject& portraitImage, const PortraitImage& portrait) {
  constexpr Color kDark{0.08f, 0.08f, 0.1f, 1};
  for (int i = 0; i < portraitImage.childCount(); ++i) {
    GameObject& part = *portraitImage.child(i);
    const std::string& name = part.name();
    if (name == "Face") setTint(part, portrait.skin);
    if (name == "Eye" || name == "Mouth") setTint(part, kDark);
    if (name == "Shirt") setTint(part, portrait.shirt);
    if (name == "Hair") {
      auto* rect = part.get<RectTransform>();
      setTint(part, portrait.hair);
      // Style 3 hides the hair. The other styles switch it back on and set both anchors, so
      // nothing remains from the portrait shown before.
      part.setActive(portrait.hairStyle != 3);
      if (portrait.hairStyle == 1) rect->anchorMin = {0.18f, 0.2f}, rect->anchorMax = {0.82f, 0.92f};
      if (portrait.hairStyle == 2) rect->anchorMin = {0.2f, 0.4f}, rect->anchorMax = {0.8f, 1.0f};
      if (portrait.hairStyle == 0) rect->anchorMin = {0.22f, 0.38f}, rect->anchorMax = {0.78f, 0.92f};
      if (auto* image = part.get<Image>()) image->shape = Shape::of(portrait.hairStyle == 2 ? ShapeKind::Star : ShapeKind::Circle);
    }
  }
}

}  // namespace qv
