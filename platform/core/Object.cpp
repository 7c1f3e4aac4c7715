#include "platform/core/Object.h"

namespace engine {
namespace {
uint64_t nextId = 1;
}

Object::Object() : life_(std::make_shared<LifeToken>()), id_(nextId++) {}
Object::~Object() { life_->destroyed = true; }

void Object::RenewLifeToken() {
    if (life_->destroyed) return;  // a destroyed object never comes back
    life_->destroyed = true;
    life_ = std::make_shared<LifeToken>();
}

}  // namespace engine
