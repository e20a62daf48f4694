/*
 * Compares the prop's carried state with the last one applied each frame, and touches the
 * colliders only when the two differ.
 */
#include "model/PropSolids.h"

#include "model/CreatedObject.h"
#include "platform/physics/Collider.h"

namespace model {

void PropSolids::OnStart() { _prop = Object().GetComponentInParent<CreatedObject>(); }

void PropSolids::OnFrame() {
    if (!_prop || _prop->IsDragging() == _isCarried) return;
    _isCarried = _prop->IsDragging();
    for (Collider* collider : Object().GetComponents<Collider>()) collider->SetEnabled(!_isCarried);
}

}
