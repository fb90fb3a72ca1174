/*
 * Gives the recorder's methods the names that widget bindings call them by, such as "TakeFloat",
 * and registers the type for the fixture's constructor to use.
 */
#include "tests/engine/ui/UiFixture.h"

namespace gc::ui::test {

GC_REFLECT(CallRecorder, Script) {
  type.Method("Ping", &CallRecorder::Ping)
      .Method("TakeBool", &CallRecorder::TakeBool)
      .Method("TakeInt", &CallRecorder::TakeInt)
      .Method("TakeFloat", &CallRecorder::TakeFloat)
      .Method("TakeText", &CallRecorder::TakeText)
      .Method("TakeObject", &CallRecorder::TakeObject)
      .Method("Throw", &CallRecorder::Throw);
}

void RegisterCallRecorder() { GC_REGISTER(CallRecorder); }

}  // namespace gc::ui::test
