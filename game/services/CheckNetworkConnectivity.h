#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

// Logs how the machine reaches the internet every 5 s, across scenes.
class CheckNetworkConnectivity : public Script {
 public:
  static CheckNetworkConnectivity* Instance();
  static inline Ref<CheckNetworkConnectivity> instance;

  std::string m_ReachabilityText;

  void Start() override;
  void Check();
};

}  // namespace gc
