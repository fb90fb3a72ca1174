/*
 * Calls the listener at set points of a Bullet step: before simulation islands are worked out, and
 * around the motion of each active dynamic body.
 */
#include "engine/physics/SimulationWorld.h"

namespace gc {

void SimulationWorld::calculateSimulationIslands() {
  listener_.AfterNarrowphase();
  btDiscreteDynamicsWorld::calculateSimulationIslands();
}

void SimulationWorld::integrateTransforms(btScalar dt) {
  btTransform predicted;
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& body = *m_nonStaticRigidBodies[i];
    body.setHitFraction(1.0f);
    if (!body.isActive() || body.isStaticOrKinematicObject()) continue;
    listener_.BeforeIntegrate(body, dt);
    body.predictIntegratedTransform(dt, predicted);
    btScalar threshold = body.getCcdSquareMotionThreshold();
    // Squared like the threshold, so no root is needed; a threshold of zero turns the sweep off.
    btScalar motion = (predicted.getOrigin() - body.getWorldTransform().getOrigin()).length2();
    if (threshold > 0 && threshold < motion) {
      btScalar fraction = listener_.SweepFraction(body, body.getWorldTransform(), predicted);
      if (fraction < 1.0f) {
        body.setHitFraction(fraction);
        // Predicted again over the shortened time: a fraction of 0.4 gives 40% of the step's
        // motion.
        body.predictIntegratedTransform(dt * fraction, predicted);
        body.setHitFraction(0.0f);
      }
    }
    body.proceedToTransform(predicted);
  }
}

}  // namespace gc
