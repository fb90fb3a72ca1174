/*
 * Runs lists of bindings when pointer events reach a widget, and reads, writes and clones those
 * lists as scene data. Each pointer handler of the class passes its event type to Fire, which
 * invokes the matching entries in list order. The ValueTraits functions convert one entry at a
 * time and leave the callback's own format to BindingList.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/UiEnums.h"

namespace gc::ui {

void EventTrigger::AddListener(EventTriggerType type, std::function<void()> listener) {
  for (EventTriggerEntry& entry : triggers)
    if (entry.eventID == type) {
      entry.callback.AddListener(std::move(listener));
      return;
    }
  // Reached only when no entry has this type; with duplicate entries the listener joins the first.
  EventTriggerEntry& entry = triggers.emplace_back();
  entry.eventID = type;
  entry.callback.AddListener(std::move(listener));
}

void EventTrigger::Fire(EventTriggerType type) {
  std::string where = "EventTrigger on \"" + gameObject()->path() + "\"";
  // A callback may edit the list: each entry runs from a copy.
  for (size_t i = 0; i < triggers.size(); ++i) {
    // The index and the size are read afresh each round, so entries appended by a callback are
    // reached too.
    if (triggers[i].eventID != type) continue;
    BindingList callback = triggers[i].callback;
    callback.Invoke(where);
  }
}

GC_REFLECT(EventTrigger, Script) { type.Field("triggers", &EventTrigger::triggers); }

}  // namespace gc::ui

namespace gc {

void ValueTraits<ui::EventTriggerEntry>::Read(const Json& j, ui::EventTriggerEntry& v, LoadContext& ctx) {
  if (!j.is_object()) ThrowFieldType("trigger entry {eventID, callback}", j);
  for (const auto& [key, value] : j.items()) {
    if (key == "eventID") {
      ValueTraits<ui::EventTriggerType>::Read(value, v.eventID, ctx);
    } else if (key == "callback") {
      try {
        ValueTraits<BindingList>::Read(value, v.callback, ctx);
      } catch (const FieldError& e) {
        // An inner message that starts with an index joins directly: "[2] bad" becomes
        // "callback[2] bad", otherwise ": " separates them.
        throw FieldError("callback" + std::string(e.what()[0] == '[' ? "" : ": ") + e.what());
      }
    } else {
      throw FieldError("unknown key \"" + key + "\" (known: eventID, callback)");
    }
  }
  // A missing callback is accepted and leaves v.callback as it was.
  if (!j.contains("eventID")) throw FieldError("a trigger entry needs an \"eventID\"");
}

Json ValueTraits<ui::EventTriggerEntry>::Write(const ui::EventTriggerEntry& v) {
  return {{"eventID", ValueTraits<ui::EventTriggerType>::Write(v.eventID)},
          {"callback", ValueTraits<BindingList>::Write(v.callback)}};
}

void ValueTraits<ui::EventTriggerEntry>::Copy(ui::EventTriggerEntry& d, const ui::EventTriggerEntry& s,
                                              const CloneMap& m) {
  d.eventID = s.eventID;
  ValueTraits<BindingList>::Copy(d.callback, s.callback, m);
}

}  // namespace gc
