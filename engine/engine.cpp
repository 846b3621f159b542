// The engine's construction and teardown, the current engine and the statics' resets.
#include "engine/engine.h"

#include "engine/input/touch_input.h"
#include "engine/internal/routines.h"
#include "engine/internal/scheduler.h"
#include "engine/log.h"
#include "engine/physics/physics_world.h"
#include "engine/settings.h"
#include "engine/ui/event_system.h"

namespace qv {

namespace {
Engine* g_current = nullptr;

// Built on first use, so a reset registered during static initialisation finds a constructed list
// whatever order the source files initialise in.
std::vector<std::function<void()>>& staticResets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

Engine::Engine(EngineConfig config) : config_(config) {
  if (g_current) logWarning("a second engine was created; the newest one is current");
  g_current = this;
  scheduler_ = std::make_unique<Scheduler>();
  routines_ = std::make_unique<Routines>(*this);
  physics_ = std::make_unique<PhysicsWorld>(*this);
  settings_ = Settings::inMemory();
  input_ = std::make_unique<TouchInput>();
  events_ = std::make_unique<EventSystem>(*this);
}

void Engine::setSettings(std::unique_ptr<Settings> settings) {
  // A null argument leaves the present settings in place, which keeps settings() safe to
  // dereference.
  if (settings) settings_ = std::move(settings);
}

Engine::~Engine() {
  // Tear down like a scene unload, but without callbacks: the game is over.
  unloading_ = true;
  routines_->destroyAll();
  scheduler_->clear();
  // These are plain pointers into components that objects_ owns, so they go before their owners
  // do.
  behaviours_.clear();
  // Each component hears destroying() before the first object is freed, and while physics_ and
  // events_ still exist, so its cleanup can still reach them.
  for (auto& o : objects_)
    for (auto& c : o->components_) c->destroying();
  objects_.clear();
  events_.reset();
  physics_.reset();
  // With two engines, destroying the older one must leave the newer one current.
  if (g_current == this) g_current = nullptr;
}

Engine* Engine::current() { return g_current; }

void Engine::registerStaticReset(std::function<void()> reset) { staticResets().push_back(std::move(reset)); }
void Engine::resetStatics() {
  for (auto& r : staticResets()) r();
}
}  // namespace qv
