#pragma once
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/World.h"

namespace gc::app {

// One run of the game: the data folder with its saved keys, analytics and log, the random seed,
// the engine world and its first scene. Closing it flushes everything to disk.
class GameSession {
 public:
  explicit GameSession(const CommandLine& cl);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  World& world() { return *world_; }
  // Loads the scene (or the build list's first); false when it was refused.
  bool Start(const std::string& scene);
  void Frame(double realSeconds);

 private:
  std::unique_ptr<World> world_;
  int pauseSubscription_ = 0;
  int focusSubscription_ = 0;
};

}  // namespace gc::app
