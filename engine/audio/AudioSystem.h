#pragma once
#include <vector>

#include "engine/audio/AudioServer.h"
#include "engine/core/World.h"

namespace gc {

class AudioSource;
class AudioListener;

// The world's audio: its server, the live sources and listeners. At the end of every frame it moves
// playing sources to their transforms, places the listener in use, and advances the server by the
// frame's real time (audio keeps its pace when the game's time scale is 0).
class AudioSystem : public WorldService {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem() override;

  // What later worlds open: the app asks for Speakers in a window; headless runs and tests mix into
  // OpenAL Soft's loopback device.
  static void SetDefaultOutput(AudioOutput output);
  static AudioOutput defaultOutput();

  static AudioSystem& Of(World& world) { return world.Service<AudioSystem>(); }

  AudioServer& server() { return server_; }

  // Sources and listeners register while live; the core pairs every enable with a disable, so the
  // lists never hold a destroyed component.
  void AddSource(AudioSource* source);
  void RemoveSource(AudioSource* source);
  void AddListener(AudioListener* listener);
  void RemoveListener(AudioListener* listener);

  // The enabled listener with the highest priority; of equals, the last enabled. Null when none.
  AudioListener* activeListener() const;

  void EndOfFrame();

 private:
  World& world_;
  AudioServer server_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  int systemId_ = 0;
};

}  // namespace gc
