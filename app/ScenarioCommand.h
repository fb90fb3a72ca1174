#pragma once
#include "app/CommandLine.h"

namespace gc::app {

// `gangcity scenario FILE...`: one line per failed check, then "N passed, N failed".
int RunScenarioCommand(const CommandLine& cl);

}  // namespace gc::app
