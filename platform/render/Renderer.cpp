#include "platform/render/Renderer.h"

namespace engine {

Material& Renderer::material() {
    if (!material_) material_ = std::make_unique<Material>("Sprite");
    return *material_;
}

}  // namespace engine
