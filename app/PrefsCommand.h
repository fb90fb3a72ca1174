#pragma once
#include "app/CommandLine.h"

namespace gc::app {

// `gangcity prefs list | get KEY | set KEY VALUE`: the saved keys of the data folder.
int RunPrefsCommand(const CommandLine& cl);

}  // namespace gc::app
