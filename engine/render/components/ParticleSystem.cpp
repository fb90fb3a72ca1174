/*
 * Runs a particle effect by copying the component's fields into a ParticleSimulation and stepping
 * that. RenderService calls Step in the Animation phase and CollectDraw when it builds a scene.
 * While simulating, the simulation can call back into Raycast, which gathers the objects hit in
 * hits_. Step then reports those to scripts and last checks whether a played effect has ended.
 */
#include "engine/render/components/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Script.h"
#include "engine/render/components/RenderEnumNames.h"
#include "engine/render/components/RenderService.h"
#include "engine/render/particles/ParticleColliders.h"
#include "engine/render/resources/TextureLibrary.h"

namespace gc {

template <>
struct EnumNames<ParticleStopAction> {
  static const std::vector<std::pair<std::string, ParticleStopAction>>& Get() {
    static const std::vector<std::pair<std::string, ParticleStopAction>> names = {
        {"None", ParticleStopAction::None},
        {"Disable", ParticleStopAction::Disable},
        {"Destroy", ParticleStopAction::Destroy}};
    return names;
  }
};

GC_REFLECT(ParticleSystem, Behaviour) {
  type.Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("duration", &ParticleSystem::duration)
      .Field("loop", &ParticleSystem::loop)
      .Field("startDelay", &ParticleSystem::startDelay)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
      .Field("endColor", &ParticleSystem::endColor)
      .Field("endSize", &ParticleSystem::endSize)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("burstCount", &ParticleSystem::burstCount)
      .Field("burstTime", &ParticleSystem::burstTime)
      .Field("shape", &ParticleSystem::shape)
      .Field("shapeAngle", &ParticleSystem::shapeAngle)
      .Field("shapeRadius", &ParticleSystem::shapeRadius)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("worldSpace", &ParticleSystem::worldSpace)
      .Field("collision", &ParticleSystem::collision)
      .Field("collidesWith", &ParticleSystem::collidesWith)
      .Field("bounce", &ParticleSystem::bounce)
      .Field("lifetimeLoss", &ParticleSystem::lifetimeLoss)
      .Field("stopAction", &ParticleSystem::stopAction)
      .Field("texture", &ParticleSystem::texture)
      .Field("blend", &ParticleSystem::blend)
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop)
      .Method("Clear", &ParticleSystem::Clear)
      .Method("Emit", &ParticleSystem::Emit);
}

ParticleSystem::ParticleSystem() : simulation_(RenderService::current().NextParticleSeed()) {
  // The callback captures this, so it is tied to this component's address.
  simulation_.raycast = [this](Vector3 from, Vector3 to, ParticleHit& hit) { return Raycast(from, to, hit); };
}

void ParticleSystem::InternalEnable() {
  RenderService::current().Add(this);
  if (playOnAwake) Play();
}

// Unregisters first, so the service no longer steps or draws the effect, then stops the
// simulation.
void ParticleSystem::InternalDisable() {
  RenderService::current().Remove(this);
  simulation_.Stop(true);
}

// Runs before every Play, Emit and Step, so a field changed by a script takes effect at the next
// of these calls. collidesWith is not copied, because Raycast reads it straight from the
// component.
void ParticleSystem::ApplySettings() {
  ParticleSettings& s = simulation_.settings;
  s.duration = duration;
  s.looping = loop;
  s.startDelay = startDelay;
  s.startLifetime = startLifetime;
  s.startSpeed = startSpeed;
  s.startSize = startSize;
  s.startColor = startColor;
  s.colorOverLifetime = colorOverLifetime;
  s.endColor = endColor;
  s.endSize = endSize;
  s.gravityModifier = gravityModifier;
  s.rateOverTime = rateOverTime;
  // Cleared because this runs every frame; otherwise the same burst would pile up. With burstCount
  // 20 and burstTime 0.5 the list holds the single entry {0.5, 20}, and with a count of 0 it stays
  // empty.
  s.bursts.clear();
  if (burstCount > 0) s.bursts.push_back({burstTime, burstCount});
  s.shape = shape;
  s.shapeAngle = shapeAngle;
  s.shapeRadius = shapeRadius;
  s.maxParticles = maxParticles;
  s.worldSpace = worldSpace;
  s.collision = collision;
  s.bounce = bounce;
  s.lifetimeLoss = lifetimeLoss;
}

void ParticleSystem::Play() {
  ApplySettings();
  simulation_.Play();
  // Only Play sets this, so particles thrown by Emit alone never set off the stop action.
  played_ = true;
}

void ParticleSystem::Stop() { simulation_.Stop(); }

void ParticleSystem::Emit(int count) {
  ApplySettings();
  simulation_.Emit(count, transform()->localToWorldMatrix());
}

// Answers the simulation's query for the path from one point to another. Without a collider
// service, or with none set in its slot, it reports no hit.
bool ParticleSystem::Raycast(Vector3 from, Vector3 to, ParticleHit& hit) {
  auto* slot = World::current().FindService<ParticleCollidersSlot>();
  ParticleContact found;
  if (!slot || !slot->colliders || !slot->colliders->Linecast(from, to, static_cast<uint32_t>(collidesWith), found))
    return false;
  hit.point = found.point;
  hit.normal = found.normal;
  // A contact without an object still counts as a hit with its point and normal, but there is
  // nobody to tell about it.
  if (found.object) {
    GameObject* other = found.object;
    // Keeps each object once per step: fifty sparks striking one crate leave one entry, so its
    // scripts get one call.
    bool known =
        std::any_of(hits_.begin(), hits_.end(), [other](const Ref<GameObject>& h) { return h.get() == other; });
    if (!known) hits_.push_back(other);
  }
  return true;
}

void ParticleSystem::Step(float deltaTime) {
  ApplySettings();
  // Must come before Simulate, which refills the list through Raycast.
  hits_.clear();
  simulation_.Simulate(deltaTime, transform()->localToWorldMatrix());
  if (!hits_.empty()) SendCollisions();
  // Checked after the collisions are sent, so hits of the last step reach the scripts before the
  // stop action disables or destroys the object.
  if (played_ && !simulation_.IsAlive() && !simulation_.isPlaying()) Finish();
}

void ParticleSystem::SendCollisions() {
  Ref<GameObject> self = gameObject();
  // The list is moved into a local one, so nothing a script sets off can change it during the
  // loop. Scripts may also destroy either object, which is why both are held as Refs and tested
  // again before each call.
  std::vector<Ref<GameObject>> hits;
  hits.swap(hits_);
  for (const Ref<GameObject>& hit : hits) {
    for (Script* s : hit.get() ? hit->GetComponents<Script>() : std::vector<Script*>{})
      if (self && s->isActiveAndEnabled())
        s->SafeCall("OnParticleCollision", [&] { s->OnParticleCollision(self.get()); });
    if (!self || !hit) continue;
    for (Script* s : self->GetComponents<Script>())
      if (hit && s->isActiveAndEnabled())
        s->SafeCall("OnParticleCollision", [&] { s->OnParticleCollision(hit.get()); });
  }
}

void ParticleSystem::Finish() {
  // Cleared before the action, so one Play finishes once; a later Play arms it again.
  played_ = false;
  switch (stopAction) {
    case ParticleStopAction::None: break;
    case ParticleStopAction::Disable: gameObject()->SetActive(false); break;
    case ParticleStopAction::Destroy: Object::Destroy(gameObject()); break;
  }
}

void ParticleSystem::CollectDraw(std::vector<ParticleDraw>& out) {
  if (simulation_.particleCount() == 0) return;
  // Loads only when the path differs from the one last tried, so a script can change the texture
  // while the effect runs.
  if (loadedPath_ != texture) {
    // Loaded when first drawn, so headless runs never read the picture.
    loadedTexture_ = nullptr;
    // Recorded before loading, so a name that fails with an AssetError is logged once and not
    // tried again each frame.
    loadedPath_ = texture;
    try {
      if (!texture.empty()) loadedTexture_ = TextureLibrary::shared().Load(Content::Path(texture));
    } catch (const AssetError& e) {  // a name outside the content folder: drawn untextured
      Debug::LogError("particles on \"" + gameObject()->path() + "\": " + e.what());
    }
  }
  // Hands over raw pointers; the simulation stays owned by this component, and loadedTexture_
  // keeps the picture alive.
  out.push_back({&simulation_, loadedTexture_.get(), blend, gameObject()->layer()});
}

}  // namespace gc
