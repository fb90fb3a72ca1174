/*
 * Prints one benchmark result beside its limit, without judging whether it passes.
 */
#include "benchmarks/support/Figure.h"

#include <cstdio>

namespace gc::bench {

void PrintFigure(const std::string& name, double value, const std::string& unit, Target target, double limit) {
  // Four significant digits: 123.456 prints as 123.5.
  std::printf("figure: %s = %.4g %s (target %s %.4g)\n", name.c_str(), value, unit.c_str(),
              target == Target::AtMost ? "<=" : ">=", limit);
  std::fflush(stdout);
}

}  // namespace gc::bench
