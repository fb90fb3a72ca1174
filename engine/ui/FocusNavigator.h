#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace gc::ui {

class FocusPanel;
class Selectable;

// Keyboard and pad play of the interface, one per world. The panel opened last that is still
// open has the keys: one of its selectables has the focus (shown highlighted and framed); the
// arrow keys, the D-pad and the left stick move it to the nearest one that way; Return, keypad
// Enter, Space and the pad's A press it (down on the key, click on its release); Escape, the
// pad's B and Start press the panel's cancel button. A key counts only from a press made while
// the panel had the keys: the press that opened a panel does not also act in it. While a panel
// has the keys, on-screen controls and key shortcuts outside it stay still (Blocks).
class FocusNavigator : public WorldService {
 public:
  explicit FocusNavigator(World& world);
  // The current world's navigator, made on first use; FindCurrent does not make one.
  static FocusNavigator& current();
  static FocusNavigator* FindCurrent();

  // The panel that has the keys now, or null.
  FocusPanel* activePanel() const;
  GameObject* focused() const;
  // Moves the focus to a selectable of the active panel (others are refused).
  bool Focus(GameObject* go);
  // True when a panel has the keys and `go` is not inside it.
  bool Blocks(const GameObject* go) const;

  // Once a frame, after the pointers (the loop's PreUpdate phase).
  void Process();

  void Opened(FocusPanel* panel);
  void Closed(FocusPanel* panel);

 private:
  enum class Armed { None, Submit, Cancel };

  void TakeOver(FocusPanel* panel);
  void SetFocus(Selectable* s);
  Selectable* FirstSelectable(FocusPanel* panel) const;
  bool Focusable(const Selectable* s, const FocusPanel* panel) const;
  void ReadDirection();
  void Move(Vector2 direction);
  void ReadPresses();
  void Disarm(bool click);

  std::vector<Ref<FocusPanel>> open_;
  unsigned long long nextOrder_ = 1;
  Ref<FocusPanel> panel_;
  Ref<Selectable> focus_;
  int tookOverFrame_ = -1;
  Armed armed_ = Armed::None;
  KeyCode armedKey_ = KeyCode::None;
  Ref<GameObject> armedTarget_;
  bool stickLatched_ = false;
};

}  // namespace gc::ui
