#pragma once
#include <exception>
#include <functional>
#include <map>

#include "engine/core/Log.h"

namespace gc {

// Subscribers to one kind of notice. A listener may unsubscribe itself (or another) while being
// called; one that throws is logged and the rest still hear the notice.
template <typename... Args>
class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;

  int Subscribe(Listener listener) {
    int id = nextId_++;
    listeners_.emplace(id, std::move(listener));
    return id;
  }
  void Unsubscribe(int id) { listeners_.erase(id); }

  void Notify(const char* notice, Args... args) {
    auto snapshot = listeners_;
    for (auto& [id, listener] : snapshot) {
      if (!listeners_.count(id)) continue;
      try {
        listener(args...);
      } catch (const std::exception& e) {
        Debug::LogException(notice, e.what());
      }
    }
  }

 private:
  std::map<int, Listener> listeners_;
  int nextId_ = 1;
};

}  // namespace gc
