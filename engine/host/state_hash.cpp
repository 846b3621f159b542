/*
 * Folds the engine's state into one running 64-bit value. Global values go in first, then four
 * draws from a copied generator, then each object in walk order with its body if it has one. The
 * result depends on the order of the calls, so adding, dropping or moving a field changes the hash
 * of every run.
 */
#include "engine/host/state_hash.h"

#include <cstdio>

#include "engine/engine.h"
#include "engine/physics/internal/box2d.h"
#include "engine/random.h"

namespace qv {

void StateHash::addBytes(const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) {
    // XOR first, then multiply, as FNV-1a requires. The product wraps modulo 2^64, which is well
    // defined for unsigned values.
    value_ ^= bytes[i];
    value_ *= 1099511628211ull;
  }
}

void StateHash::add(std::string_view text) {
  add(static_cast<uint64_t>(text.size()));
  addBytes(text.data(), text.size());
}

std::string StateHash::hex() const {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value_));
  return text;
}

namespace {

void addVec(StateHash& hash, Vec3 v) {
  hash.add(v.x);
  hash.add(v.y);
  hash.add(v.z);
}

// The generator's state is private; draws from a copy depend on all of it and leave the game's alone.
void addGenerator(StateHash& hash) {
  Random copy = gameRandom();
  for (int i = 0; i < 4; ++i) hash.add(copy.next());
}

void addBody(StateHash& hash, const Rigidbody2D& body) {
  const b2Body* b = body.native().body;
  // The flag goes in before the early return, so a missing native body still leaves its mark on
  // the hash.
  hash.add(b != nullptr);
  if (!b) return;
  const b2Transform& pose = b->GetTransform();
  hash.add(pose.p.x);
  hash.add(pose.p.y);
  hash.add(b->GetAngle());
  hash.add(b->GetLinearVelocity().x);
  hash.add(b->GetLinearVelocity().y);
  hash.add(b->GetAngularVelocity());
  hash.add(b->IsEnabled());
}

}  // namespace

void hashEngineState(const Engine& engine, StateHash& hash) {
  hash.add(engine.stepCount());
  hash.add(engine.time());
  hash.add(engine.timeScale());
  hash.add(std::string_view(engine.activeSceneName()));
  addGenerator(hash);
  engine.forEachObject([&hash](GameObject& object) {
    hash.add(std::string_view(object.name()));
    hash.add(object.activeSelf());
    hash.add(object.layer());
    addVec(hash, object.localPosition());
    hash.add(object.localRotation());
    addVec(hash, object.localScale());
    hash.add(static_cast<int>(object.components().size()));
    if (const Rigidbody2D* body = object.body()) addBody(hash, *body);
  });
}

}  // namespace qv
