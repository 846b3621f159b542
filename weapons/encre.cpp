/*
 * Follows an ink blob from flight to one of three ends: a link to a struck part, a crate or a
 * steel bar. Enabling resets it to kFlying. A contact then links it or makes steel, and a flight
 * that lasts kCrateAfter steps makes a crate. A link keeps the object active but hidden, so
 * fixedUpdate can go on dragging the body; the other two switch it off and place an object from
 * the Solid pool along the line. The line's end, traitFin, serves both the drawing and that
 * placement.
 */
#include "weapons/encre.h"

#include <cmath>

#include "core/layers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "fighter/hit_resolution.h"
#include "fighter/player_direction.h"
#include "weapons/solid_ink.h"
#include "weapons/tether_line.h"

namespace qv {

namespace {

// Fighters, their weapons and the anchors: what a blob ties itself to.
bool linksTo(int layerNumber) {
  using namespace layer;
  for (int l : {kBlueBody, kBlueWeapon, kRedBody, kRedWeapon, kBlueAltWeapon, kRedAltWeapon, kAnchors})
    if (layerNumber == l) return true;
  return false;
}

Color crateColour(bool blue) { return blue ? ready::kBlue : ready::kRed; }

}  // namespace

void Encre::start() {
  if (!source) {
    GameObject* effects = engine().find("SoundEffect");
    source = effects ? effects->get<AudioSource>() : nullptr;
  }
  if (!TraitEncre) TraitEncre = object().get<LineRenderer>();
  if (!follow) follow = object().get<TetherLine>();
  // Joins the line again, because an endLineOn call made before follow was found only recorded the
  // end.
  endLineOn(traitFin.get());
}

// A blob can be enabled again after use, so whatever a link or a vanish left behind is undone
// here.
void Encre::onEnable() {
  showBlob(true);
  releaseLink();
  endLineOn(&object());
  state = kFlying;
  count = 0;
  Col = false;
}

void Encre::onDisable() {
  // The joint sits on Pinceau and not on the blob, so a blob that ended as a crate or bar leaves
  // it alone.
  if (state == kLinked) releaseLink();
  count = 0;
  Col = false;
}

DistanceJoint2D* Encre::joint() const { return Pinceau ? Pinceau->get<DistanceJoint2D>() : nullptr; }

void Encre::releaseLink() {
  if (DistanceJoint2D* j = joint()) {
    // Disabled before its body is cleared, the reverse of the order in link, so the joint is not
    // left enabled without a body.
    j->setEnabled(false);
    j->setConnectedBody(nullptr);
  }
  CorpsGrab = nullptr;
}

void Encre::showBlob(bool shown) {
  if (auto* collider = object().get<Collider2D>()) collider->setEnabled(shown);
  if (auto* sprite = object().get<SpriteRenderer>()) sprite->shown = shown;
}

void Encre::fixedUpdate() {
  ++count;
  if (count == kCrateAfter && state == kFlying) makeCrate();
  if (state != kLinked) return;
  if (traitFin && traitFin->activeInHierarchy()) {
    // Dist is the length measured when the link was made, so the drag does not change as the line
    // stretches or shortens.
    if (CorpsGrab && Dir) CorpsGrab->addForce(Dir->direction * (Dist * kDrag));
  } else {
    object().setActive(false);  // the struck part is gone: so is the link
  }
}

// The line runs from the brush tip to `end`, redrawn after each frame's last step.
void Encre::endLineOn(GameObject* end) {
  traitFin = end;
  if (follow) follow->join(encreOrigin.get(), end);
}

void Encre::onCollisionEnter(const Collision& contact) {
  // Contacts are ignored once linked, in the first steps after enabling, and after turning into a
  // crate.
  if (Col || count < kFirstContactStep || state == kCrate || !contact.object) return;
  GameObject& other = *contact.object;
  if (!linksTo(other.layer())) {
    // Untagged ground lets the blob fly on; other things outside the linkable layers turn it into
    // steel.
    if (other.compareTag("Untagged") && other.layer() == layer::kGround) return;
    makeSteel();
    return;
  }
  if (other.get<Encre>()) return;
  link(contact);
}

void Encre::link(const Collision& contact) {
  Rigidbody2D* body = contact.body;
  DistanceJoint2D* j = joint();
  // Checked before anything changes, so a contact that cannot be linked leaves the blob flying.
  if (!body || !j || !encreOrigin) return;
  play(PowerAbilityLink);
  state = kLinked;
  showBlob(false);
  j->setConnectedBody(body);  // connected first: an enabled joint without its body is an error
  j->setEnabled(true);
  CorpsGrab = body;
  endLineOn(contact.object);
  // Measured after endLineOn, which has just made traitFin the struck object. A length of 7.9 is
  // cut to 7 and takes 14 off time.
  float length = (traitFin->position().xy() - encreOrigin->position().xy()).length();
  // A longer line lasts longer.
  if (auto* life = object().get<DestroyerManager>()) life->time -= 2 * static_cast<int>(length);
  Dist = length;
  Col = true;
}

void Encre::vanish(State outcome, const std::string& clip) {
  // Set before the object is switched off, because onDisable reads state to decide whether to
  // release the joint.
  state = outcome;
  Col = true;
  showBlob(false);
  object().setActive(false);
  play(clip);
}

// A bar along the ink line from the first free object of the pool; none free leaves nothing.
GameObject* Encre::placeSolid() {
  if (!encreOrigin || !traitFin) return nullptr;
  for (Ref<GameObject>& ref : Solid) {
    GameObject* solid = ref.get();
    // An object still active in the scene is in use and is passed over.
    if (!solid || solid->activeInHierarchy()) continue;
    Vec2 from = encreOrigin->position().xy(), to = traitFin->position().xy();
    Vec2 span = to - from;
    // From (0, 0) to (4, 4) the bar is centred on (2, 2), turned to 45 degrees less angleRot, and
    // about 5.66 long. The kShortestBar floor keeps a very short line from giving a bar of almost
    // no length.
    float degrees = std::atan2(span.y, span.x) * kDegPerRad - angleRot;
    solid->setPositionAndRotation({(from + to) * 0.5f, solid->position().z}, degrees);
    solid->setLocalScale({std::max(span.length(), kShortestBar), 1, 1});
    return solid;
  }
  return nullptr;
}

void Encre::makeCrate() {
  // The blob goes first, so it disappears even when the pool has nothing free. traitFin is kept,
  // and placeSolid still needs it.
  vanish(kCrate, PowerAbilityCaisse);
  GameObject* crate = placeSolid();
  if (!crate) return;
  // The pooled object may have been a steel bar before, so its constraints, parts, hit counters,
  // colour and tag are all set again before it is activated.
  if (Rigidbody2D* body = crate->body()) body->setConstraints(freeze::kNone);
  if (auto* shaping = crate->get<solidInk>()) {
    shaping->setEnabled(true);
    if (shaping->Box) shaping->Box->setActive(true);
    if (shaping->barAcier) shaping->barAcier->setActive(false);
  }
  if (auto* hits = crate->get<WeaponCollisionManager>()) {
    hits->setEnabled(true);
    hits->TimeCollision = 0;
    hits->TimeReCollision = 0;
  }
  if (auto* sprite = crate->get<SpriteRenderer>()) sprite->setColor(crateColour(Isblue));
  crate->setTag("arme");
  crate->setActive(true);
  if (Rigidbody2D* body = crate->body()) {
    // Removes any motion left from an earlier use, which would send the new crate off on its own.
    body->setVelocity({});
    body->setAngularVelocity(0);
  }
  if (auto* life = crate->get<DestroyerManager>()) life->time = -kCrateExtraLife;
}

void Encre::makeSteel() {
  vanish(kSteel, PowerAbilitySolid);
  GameObject* bar = placeSolid();
  if (!bar) return;
  // Fully frozen, the bar stays where the line was, unlike the crate, which is free to move.
  if (Rigidbody2D* body = bar->body()) body->setConstraints(freeze::kAll);
  if (auto* shaping = bar->get<solidInk>()) {
    shaping->setEnabled(false);
    if (shaping->barAcier) shaping->barAcier->setActive(true);
    if (shaping->Box) shaping->Box->setActive(false);
  }
  // Off, and its counters high: contacts still reach it, but it neither hurts nor pushes.
  if (auto* hits = bar->get<WeaponCollisionManager>()) {
    hits->setEnabled(false);
    hits->TimeCollision = 20;
    hits->TimeReCollision = 20;
  }
  if (auto* sprite = bar->get<SpriteRenderer>()) sprite->setColor(ready::kBlack);
  bar->setTag("rebond");
  bar->setActive(true);
  if (auto* life = bar->get<DestroyerManager>()) life->time = -kSteelExtraLife;
}

void Encre::play(const std::string& clip) {
  if (source) source->playOneShot(clip, 1);
}

// Counts the blob and its pooled solids by their own active flags: a linked, hidden blob with two
// bars out gives 3.
int Encre::partsOut() const {
  int out = object().activeSelf() ? 1 : 0;
  for (const Ref<GameObject>& solid : Solid) out += solid && solid->activeSelf();
  return out;
}

}  // namespace qv
