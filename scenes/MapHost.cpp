#include "scenes/MapScene.h"

namespace scenes {

void AddMapHost(engine::ui::Canvas& mapCanvas) { (void)mapCanvas; }

}  // namespace scenes
