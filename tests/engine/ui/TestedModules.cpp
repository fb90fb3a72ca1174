// The modules these tests load, registered as the game registers them (TestWorld calls this).
#include "tests/support/TestWorld.h"

#include "engine/ui/UiRegistration.h"

namespace gc::test {

void RegisterTestedModules() { ui::RegisterUiTypes(); }

}  // namespace gc::test
