/*
 * Reports the panel to the FocusNavigator when it is enabled and disabled.
 */
#include "engine/ui/FocusPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/FocusNavigator.h"

namespace gc::ui {

void FocusPanel::InternalEnable() { FocusNavigator::current().Opened(this); }

void FocusPanel::InternalDisable() {
  // Uses FindCurrent so that disabling a panel never creates a navigator just to leave it.
  if (FocusNavigator* navigator = FocusNavigator::FindCurrent()) navigator->Closed(this);
}

GC_REFLECT(FocusPanel, Behaviour) {
  type.Field("firstSelected", &FocusPanel::firstSelected).Field("cancelButton", &FocusPanel::cancelButton);
}

}  // namespace gc::ui
