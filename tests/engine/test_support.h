// Small fixtures shared by the engine tests.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "tests/support/log_guard.h"

namespace qv::test {

// Records every callback it receives as "name:event".
class Recorder : public Behaviour {
 public:
  // The log is borrowed and must outlive the recorder, because its disable and destroy callbacks
  // write there too.
  explicit Recorder(std::vector<std::string>* log, int order = 0) : log_(log), order_(order) {
    bind("ping", [this] { note("ping"); });
  }
  int executionOrder() const override { return order_; }
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void fixedUpdate() override {
    // Step and frame entries are off by default, so a test's expected list holds only one-off
    // events unless it asks for them.
    if (logSteps) note("step");
  }
  void update() override {
    if (logFrames) note("update");
  }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void onCollisionEnter(const Collision& c) override { note("hit:" + c.object->name()); }
  void onCollisionExit(const Collision& c) override { note("unhit:" + c.object->name()); }
  void onTriggerEnter(Collider2D& c) override { note("enter:" + c.object().name()); }
  void onTriggerStay(Collider2D& c) override { note("stay:" + c.object().name()); }
  void onTriggerExit(Collider2D& c) override { note("exit:" + c.object().name()); }
  void note(const std::string& what) { log_->push_back(object().name() + ":" + what); }

  bool logSteps = false;
  bool logFrames = false;

 private:
  std::vector<std::string>* log_;
  int order_;
};

// Captures log lines for the duration of a test.
struct LogCapture {
  std::vector<std::string> lines;
  LogCapture() {
    // The sink keeps a pointer to this object, so the capture must stay where it was built. Each
    // view is copied into a string that outlives the call.
    setLogSink([this](LogLevel, std::string_view m) { lines.emplace_back(m); });
  }
  // Runs while `lines` still exists, since members are destroyed after the destructor body.
  ~LogCapture() { restoreLogGuard(); }
  bool contains(std::string_view text) const {
    // Matches within one line only; text spread over two log calls is not found.
    for (auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
};

}  // namespace qv::test
