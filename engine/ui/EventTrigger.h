#pragma once
#include <functional>
#include <vector>

#include "engine/core/Script.h"
#include "engine/ui/PointerEvents.h"
#include "engine/core/EventBinding.h"

namespace gc::ui {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  BeginDrag,
  Drag,
  EndDrag
};

struct EventTriggerEntry {
  EventTriggerType eventID = EventTriggerType::PointerDown;
  BindingList callback;
};

// Calls bindings on pointer events of its widget ("the fire button is held while the pointer is
// down"). In scene text: "triggers": [{ "eventID": "PointerDown", "callback": [bindings] }].
// A script may derive from it and override the handlers.
class EventTrigger : public Script,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  std::vector<EventTriggerEntry> triggers;

  // Adds a code listener to the entry of that event (made if there is none).
  void AddListener(EventTriggerType type, std::function<void()> listener);

  void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter); }
  void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit); }
  void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown); }
  void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp); }
  void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick); }
  void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag); }
  void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag); }
  void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag); }

 protected:
  void Fire(EventTriggerType type);
};

}  // namespace gc::ui

namespace gc {

template <>
struct ValueTraits<ui::EventTriggerEntry> {
  static const char* Name() { return "trigger entry"; }
  static void Read(const Json& j, ui::EventTriggerEntry& v, LoadContext& ctx);
  static Json Write(const ui::EventTriggerEntry& v);
  static void Copy(ui::EventTriggerEntry& d, const ui::EventTriggerEntry& s, const CloneMap& m);
};

}  // namespace gc
