/*
 * Filters raw pointer events into one consistent stream per finger, then feeds that stream to a
 * frame view and a step view. The contact list holds the fingers that are down now, including
 * those being ignored, and decides which events get through. Each view keeps its own records and
 * turns them into touches only when it is built, so one view can fall behind without affecting the
 * other. Records outlive their contacts, because an end still has to be reported after the finger
 * has gone.
 */
#include "engine/input/touch_input.h"

#include <cstdio>

#include "engine/log.h"
#include "engine/platform/events.h"

namespace qv {

namespace {

void logDropped(int finger, Vec2 p, const char* why) {
  // Checked before formatting, so a dropped touch costs little when debug messages are off.
  if (logLevel() > LogLevel::Debug) return;
  char line[160];
  std::snprintf(line, sizeof line, "touch on finger %d at (%.1f, %.1f) dropped: %s", finger, p.x, p.y, why);
  logDebug(line);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Ingestion: one clean stream of down, move and up per finger, shared by both views.

void TouchInput::setScreenSize(float width, float height) {
  width_ = width;
  height_ = height;
}

bool TouchInput::onScreen(Vec2 p) const {
  if (!isFinite(p)) return false;
  if (width_ <= 0 || height_ <= 0) return true;
  // The far edges are excluded: at a width of 800, x = 799.5 is inside and x = 800 is not.
  return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_;
}

TouchInput::Contact* TouchInput::contact(int finger) {
  for (int i = 0; i < contactCount_; ++i) {
    if (contacts_[static_cast<size_t>(i)].finger == finger) return &contacts_[static_cast<size_t>(i)];
  }
  return nullptr;
}

// The last contact fills the hole, so order is not kept and other Contact pointers may now refer
// to a different finger.
void TouchInput::forget(Contact* c) {
  *c = contacts_[static_cast<size_t>(contactCount_ - 1)];
  --contactCount_;
}

int TouchInput::fingersDown() const {
  int n = 0;
  for (int i = 0; i < contactCount_; ++i) n += contacts_[static_cast<size_t>(i)].dropped ? 0 : 1;
  return n;
}

void TouchInput::pointerDown(int finger, Vec2 position) {
  if (Contact* c = contact(finger)) {
    // A second down without an up: the source lost an event. Carry on as a move.
    if (!c->dropped) pointerMove(finger, position);
    return;
  }
  if (contactCount_ == kMaxTouches) {
    logDropped(finger, position, "too many fingers");
    return;
  }
  bool inside = onScreen(position);
  // A finger that lands outside is remembered too, so its later moves are recognised and ignored.
  // It takes up one of the kMaxTouches places until it lifts.
  contacts_[static_cast<size_t>(contactCount_++)] = {finger, !inside};
  if (!inside) {
    logDropped(finger, position, "outside the screen");
    return;
  }
  frame_.down(finger, position);
  step_.down(finger, position);
}

void TouchInput::pointerMove(int finger, Vec2 position) {
  Contact* c = contact(finger);
  if (!c || c->dropped || !isFinite(position)) return;
  frame_.move(finger, position);
  step_.move(finger, position);
}

void TouchInput::pointerUp(int finger, Vec2 position) {
  Contact* c = contact(finger);
  if (!c) return;
  // Copied first, because forget may overwrite this slot with another finger's contact.
  bool dropped = c->dropped;
  forget(c);
  if (dropped) return;
  // The touch must end even when the position is unusable, so the event is kept and (0, 0) stands
  // in.
  if (!isFinite(position)) position = {};
  frame_.up(finger, position);
  step_.up(finger, position);
}

void TouchInput::cancelAll() {
  // With the contacts gone, moves and ups from fingers still on the glass are ignored until they
  // go down again.
  contactCount_ = 0;
  frame_.cancelAll();
  step_.cancelAll();
}

bool TouchInput::handle(const PlatformEvent& event) {
  switch (event.type) {
    case PlatformEventType::PointerDown: pointerDown(event.finger, event.position); return true;
    case PlatformEventType::PointerMove: pointerMove(event.finger, event.position); return true;
    case PlatformEventType::PointerUp: pointerUp(event.finger, event.position); return true;
    case PlatformEventType::FocusLost: cancelAll(); return true;
    case PlatformEventType::Resized:
      setScreenSize(static_cast<float>(event.width), static_cast<float>(event.height));
      return true;
    default: return false;
  }
}

// ---------------------------------------------------------------------------------------------
// A view: what it has reported of each touch, and what it still owes.

TouchInput::View::Record* TouchInput::View::live(int finger) {
  // One finger can have several records: taps that have ended but are still waiting, and the
  // current touch. Skipping the ended ones keeps new movement out of an old tap.
  for (int i = 0; i < recordCount_; ++i) {
    Record& r = records_[static_cast<size_t>(i)];
    if (r.finger == finger && !r.ended) return &r;
  }
  return nullptr;
}

// Shifts the later records down instead of swapping, because down() takes the lowest index as the
// oldest.
void TouchInput::View::remove(int index) {
  for (int i = index; i + 1 < recordCount_; ++i) records_[static_cast<size_t>(i)] = records_[static_cast<size_t>(i + 1)];
  --recordCount_;
}

void TouchInput::View::down(int finger, Vec2 position) {
  if (recordCount_ == kCapacity) {
    // Full of taps no build has seen (a long stretch without this view being built): the
    // oldest such tap makes room, so the newest input still counts.
    int oldest = -1;
    for (int i = 0; i < recordCount_ && oldest < 0; ++i) {
      const Record& r = records_[static_cast<size_t>(i)];
      // Only a tap that is both unreported and over may go. Dropping a touch already reported as
      // Began would leave the reader without its end.
      if (!r.beganReported && r.ended) oldest = i;
    }
    if (oldest < 0) {
      logDropped(finger, position, "too many touches waiting");
      return;
    }
    remove(oldest);
  }
  Record& r = records_[static_cast<size_t>(recordCount_++)];
  r = Record{};
  r.finger = finger;
  r.began = r.position = r.reported = position;
}

void TouchInput::View::move(int finger, Vec2 position) {
  if (Record* r = live(finger)) r->position = position;
}

void TouchInput::View::up(int finger, Vec2 position) {
  if (Record* r = live(finger)) {
    r->position = position;
    r->ended = true;
  }
}

void TouchInput::View::cancelAll() {
  // Runs backwards because remove shifts the later records down; a forward loop would skip the one
  // after each removal.
  for (int i = recordCount_ - 1; i >= 0; --i) {
    Record& r = records_[static_cast<size_t>(i)];
    if (r.ended) continue;
    if (!r.beganReported) {
      remove(i);
    } else {
      // The game has seen this touch begin, so it stays until the next build reports it as
      // Canceled.
      r.ended = true;
      r.canceled = true;
    }
  }
}

void TouchInput::View::forgetUnseen() {
  for (int i = recordCount_ - 1; i >= 0; --i)
    if (!records_[static_cast<size_t>(i)].beganReported) remove(i);
}

// Each record gives one touch per build. A finger that lands at (10, 10) and slides to (14, 10)
// before the first build reads Began at (10, 10), then Moved at (14, 10) with delta (4, 0), then
// Stationary while it rests.
void TouchInput::View::build() {
  // Touches whose end went out last time leave the list now.
  for (int i = recordCount_ - 1; i >= 0; --i) {
    if (records_[static_cast<size_t>(i)].endReported) remove(i);
  }

  touchCount_ = 0;
  for (int i = 0; i < recordCount_; ++i) {
    Record& r = records_[static_cast<size_t>(i)];
    Touch& t = touches_[static_cast<size_t>(touchCount_++)];
    t.fingerId = r.finger;
    if (!r.beganReported) {
      // Where the finger landed; any movement since then reads as a move next time.
      t.phase = TouchPhase::Began;
      t.position = r.began;
      t.delta = {};
      // The next delta is measured from the landing point, so movement before this build is not
      // lost.
      r.reported = r.began;
      r.beganReported = true;
      // Even a touch that has already ended stops here, which leaves its end for the next build.
      continue;
    }
    t.position = r.position;
    t.delta = r.position - r.reported;
    r.reported = r.position;
    if (r.ended) {
      t.phase = r.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
      // The record stays until the sweep at the start of the next build.
      r.endReported = true;
    } else {
      t.phase = t.delta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
  }
}

}  // namespace qv
