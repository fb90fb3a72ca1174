#pragma once
#include <string>
#include <vector>

#include "engine/core/Script.h"

namespace gc {

// A row of promotion icons: each opens its address of `links` through the allow-listed opener.
class IconAd : public Script {
 public:
  std::vector<std::string> links;

  void IconButton(int linkID);
};

}  // namespace gc
