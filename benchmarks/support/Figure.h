#pragma once
#include <string>

namespace gc::bench {

enum class Target { AtMost, AtLeast };

// Prints the summary line a reader and a script both parse:
//   figure: NAME = VALUE UNIT (target <= LIMIT)
void PrintFigure(const std::string& name, double value, const std::string& unit, Target target, double limit);

}  // namespace gc::bench
