#pragma once
#include <btBulletDynamicsCommon.h>

namespace gc {

// What the world asks of its owner in the middle of a Bullet step.
class StepListener {
 public:
  virtual ~StepListener() = default;
  // Contacts are found and not yet solved: record them, keep triggers out of the solver.
  virtual void AfterNarrowphase() = 0;
  // Before a body moves: damping and speed limits of our own.
  virtual void BeforeIntegrate(btRigidBody& body, btScalar dt) = 0;
  // The body would move from `from` to `to`; returns the fraction of the way it may go
  // (1: all of it) after recording any triggers it sweeps through.
  virtual btScalar SweepFraction(btRigidBody& body, const btTransform& from, const btTransform& to) = 0;
};

// Bullet's discrete world with our own motion integration: swept motion that also reports the
// triggers it crosses and obeys the layer matrix, and no predictive contacts (they would
// bounce fast bodies off triggers).
class SimulationWorld : public btDiscreteDynamicsWorld {
 public:
  SimulationWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* configuration, StepListener& listener)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), listener_(listener) {}

 protected:
  void createPredictiveContacts(btScalar) override {}
  void calculateSimulationIslands() override;
  void integrateTransforms(btScalar dt) override;

 private:
  StepListener& listener_;
};

}  // namespace gc
