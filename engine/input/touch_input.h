// The touches the game reads, built from pointer events.
//
// There are two views of the same fingers. The frame view is rebuilt once a frame (beginFrame)
// for updates and UI; the step view once a physics step (beginStep), and a frame may run no step
// or several. Each view on its own reports every Began and every Ended exactly once, in the first
// build after the event arrived. A finger that goes down and up between two builds reads Began in
// one and Ended in the next, so no tap is lost or seen twice. Between events a held finger reads
// Stationary, a moved one Moved.
#pragma once

#include <array>
#include <span>

#include "engine/math.h"

namespace qv {

struct PlatformEvent;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;  // the same for the whole touch
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;     // screen pixels, origin bottom left, y up
  Vec2 delta;        // movement since this touch was last reported in the same view
};

inline constexpr int kMaxTouches = 10;

class TouchInput {
 public:
  TouchInput() = default;

  // Touches that start outside this rectangle are dropped, and the rest of their strokes with
  // them. Until a size is set every touch counts.
  void setScreenSize(float width, float height);

  // Pointer events, in the order they happen.
  void pointerDown(int finger, Vec2 position);
  void pointerMove(int finger, Vec2 position);
  void pointerUp(int finger, Vec2 position);
  // Focus lost: every live touch is reported Canceled once and forgotten. A touch that no build
  // has reported yet just vanishes.
  void cancelAll();
  // The step view forgets the touches no step has seen begin, with the rest of their strokes: they
  // were made while no step ran (the game stood still on a panel), so they belong to that panel.
  void forgetUnseenInSteps() { step_.forgetUnseen(); }
  // Takes pointer, focus-lost and resize events; returns whether the event was one of them.
  bool handle(const PlatformEvent& event);

  void beginFrame() { frame_.build(); }
  std::span<const Touch> frameTouches() const { return frame_.touches(); }
  void beginStep() { step_.build(); }
  std::span<const Touch> stepTouches() const { return step_.touches(); }

  // Fingers down now, as the events tell it (not as any view has reported yet).
  int fingersDown() const;

 private:
  // One view's record of the touches it has reported or will report.
  class View {
   public:
    void down(int finger, Vec2 position);
    void move(int finger, Vec2 position);
    void up(int finger, Vec2 position);
    void cancelAll();
    void forgetUnseen();
    void build();
    std::span<const Touch> touches() const { return {touches_.data(), static_cast<size_t>(touchCount_)}; }

   private:
    struct Record {
      int finger = 0;
      Vec2 began, position, reported;
      bool beganReported = false, ended = false, canceled = false, endReported = false;
    };
    Record* live(int finger);
    void remove(int index);

    // Room for every finger's ended touch waiting to be reported plus a new one.
    static constexpr int kCapacity = 2 * kMaxTouches;
    std::array<Record, kCapacity> records_;
    int recordCount_ = 0;
    std::array<Touch, kCapacity> touches_;
    int touchCount_ = 0;
  };

  struct Contact {
    int finger = 0;
    bool dropped = false;  // began outside the screen: its moves and up are ignored too
  };
  Contact* contact(int finger);
  void forget(Contact* c);
  bool onScreen(Vec2 position) const;

  std::array<Contact, kMaxTouches> contacts_;
  int contactCount_ = 0;
  float width_ = 0, height_ = 0;
  View frame_, step_;
};

}  // namespace qv
