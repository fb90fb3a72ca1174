// The modules these tests load, registered as the game registers them (TestWorld calls this).
#include "tests/support/TestWorld.h"

#include "kits/city/CityRegistration.h"

namespace gc::test {

void RegisterTestedModules() { RegisterCityTypes(); }

}  // namespace gc::test
