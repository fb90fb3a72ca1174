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

}  // namespace gc::ui::test
