#pragma once
#include <memory>
#include <string>

#include "engine/platform/ListenerList.h"
#include "engine/platform/PrefsStore.h"

namespace gc {

// The store a static saved-key API works on. The app opens the data folder's file; tests hand in
// a store of their own. Until either happens, keys live in memory and a warning says so.
class PrefsSlot {
 public:
  explicit PrefsSlot(std::string fileName) : fileName_(std::move(fileName)) {}

  PrefsStore& store();
  // A store owned elsewhere (a test's, or the app's); nullptr lets go of it.
  void Use(PrefsStore* store);
  void Use(std::unique_ptr<PrefsStore> store);
  // Opens this slot's file in the data folder and uses it. Throws std::runtime_error when the
  // folder or the file cannot be opened.
  PrefsStore& OpenDefault();

  const std::string& fileName() const { return fileName_; }

  // Passes a write's result through. The first refused write of a store logs that progress
  // cannot be saved and tells the subscribers (the on-screen notice) with the reason; later ones
  // say nothing more, while every write keeps its value in memory and still tries the file.
  bool Check(bool written);
  bool writeFailed() const { return writeFailed_; }
  int SubscribeWriteFailure(std::function<void(const std::string& reason)> listener) {
    return writeFailures_.Subscribe(std::move(listener));
  }
  void UnsubscribeWriteFailure(int id) { writeFailures_.Unsubscribe(id); }

 private:
  std::string fileName_;
  std::unique_ptr<PrefsStore> owned_;
  PrefsStore* current_ = nullptr;
  bool writeFailed_ = false;
  ListenerList<const std::string&> writeFailures_;
};

}  // namespace gc
