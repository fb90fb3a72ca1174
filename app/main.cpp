#include "engine/core/Log.h"

int main() {
  gc::Debug::Log("Gang City");
  return 0;
}
