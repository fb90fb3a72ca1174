/*
 * Keeps one network checker alive across scenes and logs the connection state on a timer. Instance
 * finds or makes the checker, Start drops a duplicate or begins the repeating Check, and Check
 * turns the reachability into text for the log.
 */
#include "game/services/CheckNetworkConnectivity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"

namespace gc {

GC_REFLECT(CheckNetworkConnectivity, Script) {
  type.Field("m_ReachabilityText", &CheckNetworkConnectivity::m_ReachabilityText)
      .Method("Check", &CheckNetworkConnectivity::Check);
}

CheckNetworkConnectivity* CheckNetworkConnectivity::Instance() {
  if (instance) return instance.get();
  auto* found = FindObjectOfType<CheckNetworkConnectivity>();
  if (!found) {
    GameObject* go = GameObject::Create("CheckNetworkConnectivity");
    Object::DontDestroyOnLoad(go);
    found = go->AddComponent<CheckNetworkConnectivity>();
  }
  instance = found;
  return found;
}

void CheckNetworkConnectivity::Start() {
  // A scene that brings its own check while one already runs (the splash shown again) drops it.
  if (instance && instance.get() != this) {
    Object::Destroy(gameObject());
    return;
  }
  // Instance may have recorded this object already; the test above lets that case through, so the
  // timer still starts.
  instance = this;
  Object::DontDestroyOnLoad(gameObject());
  // The first check comes after 1 s, then at 6 s, 11 s and so on. The string must match the name
  // reflected above.
  InvokeRepeating("Check", 1.0f, 5.0f);
}

void CheckNetworkConnectivity::Check() {
  switch (Application::internetReachability()) {
    case NetworkReachability::NotReachable: m_ReachabilityText = "Not Reachable."; break;
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      m_ReachabilityText = "Reachable via carrier data network.";
      break;
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      m_ReachabilityText = "Reachable via Local Area Network.";
      break;
  }
  Debug::Log("Internet : " + m_ReachabilityText);
}

}  // namespace gc
