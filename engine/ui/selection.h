// The engine-wide selected UI object: the button pressed last. Cleared by Engine::resetStatics.
#pragma once

namespace qv {

class GameObject;

GameObject* selectedObject();
void setSelectedObject(GameObject* object);

}  // namespace qv
