#pragma once
// "MainScene": the stage map, a winding road of stage buttons over the ground of each stretch of stages,
// with the scroll thumb and the play button; the title overlay and the popup host above it. The grid
// variant of the list is the scene "MainScene_Grid".
namespace engine::ui {
class Canvas;
}

namespace scenes {

inline constexpr const char* kGridMapScene = "MainScene_Grid";

void RegisterMapScene();

// The map's popup host and title overlay, above the map's canvas.
void AddMapHost(engine::ui::Canvas& mapCanvas);

}  // namespace scenes
