// Work handed to the game's own thread. An advertising network may call back on a thread of its
// own; everything the game does runs on one thread, so those calls only queue work here and the
// ads behaviour runs it in its next frame update.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace qv {

class MainThreadQueue {
 public:
  // Safe from any thread.
  void post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(work));
  }
  // On the game's thread: runs what was posted so far, in order. Work posted while it runs waits for
  // the next call.
  void run() {
    std::vector<std::function<void()>> now;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      now.swap(pending_);
    }
    for (auto& work : now) work();
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace qv
