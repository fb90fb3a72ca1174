#pragma once
#include <string>

namespace gc {

// The names of the saved keys, spelled exactly as the save file has always had them. Every read
// and write of progress goes through PlayerPrefs with one of these names.
struct SavedKeys {
  static constexpr const char* kCashReward = "CashReward";
  static constexpr const char* kLevelsDone = "LevelsDone";
  static constexpr const char* kCurrentLevel = "CurrentLevel";
  static constexpr const char* kGameCompleted = "GameCompleted";
  static constexpr const char* kEnterFromStore = "EnterFromStore";
  static constexpr const char* kJetPackPick1 = "JetPackPick1";
  static constexpr const char* kJetPack = "JetPack";
  static constexpr const char* kSelectedHat = "SelectedHat";
  static constexpr const char* kSelectedMask = "SelectedMask";
  static constexpr const char* kSelectedShirt = "SelectedShirt";
  static constexpr const char* kPlayerSelected = "PlayerSelected";
  static constexpr const char* kGangster2 = "gangster2";
  static constexpr const char* kOldGangster2 = "plum.harbor.tale_gangster2";
  static constexpr const char* kIntroAnimation = "IntroAnimation";
  static constexpr const char* kIsFirstTime = "IsFirstTime";
  static constexpr const char* kLastPlayedDate = "LastPlayedDate";
  static constexpr const char* kContinousDays = "ContinousDays";

  // Item keys carry a 1-based number without a separator: "Gun5", "Hat2".
  static std::string Gun(int n) { return "Gun" + std::to_string(n); }
  static std::string Hat(int n) { return "Hat" + std::to_string(n); }
  static std::string Shirt(int n) { return "Shirt" + std::to_string(n); }
  static std::string Mask(int n) { return "Mask" + std::to_string(n); }
  // Playable characters are counted from 0: "Vehicle0Unlocked".
  static std::string VehicleUnlocked(int n) { return "Vehicle" + std::to_string(n) + "Unlocked"; }
};

}  // namespace gc
