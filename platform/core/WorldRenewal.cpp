#include "platform/core/Behaviour.h"
#include "platform/core/World.h"

namespace engine {

void World::RenewLife(Object* object) {
    if (!IsAlive(object)) return;  // a destroyed object never comes back
    object->RenewLifeToken();
    // A behaviour given back before its first frame still starts when it is next on.
    if (auto* b = dynamic_cast<Behaviour*>(object))
        for (Ptr<Behaviour>& pending : pendingStarts_)
            if (pending.raw() == b) pending = Ptr<Behaviour>(b);
}

void RenewLife(Object* object) {
    if (World* w = World::CurrentOrNull()) w->RenewLife(object);
}

}  // namespace engine
