/*
 * Lets a component read its transform and name through its owner, giving null and an empty name
 * while it has none.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

namespace engine {

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string none;
    return owner_ ? owner_->name : none;
}

}  // namespace engine
