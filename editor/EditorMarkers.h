#pragma once
// The pictures the editor puts over its on-screen cells: one object on a cell, a tunnel end's number and
// a rail piece with its two arrows. The scene's templates carry them.
#include <vector>

#include "core/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace engine {
struct Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class EditFieldObject : public engine::Behaviour {
public:
    engine::Ptr<engine::ui::Image> objectRender;

    void SetSprite(const engine::Sprite* sprite);
    void SetColor(engine::Color color);
    // Local position within the marker layer, in cell units (a cell is 80 across).
    void SetPosition(float x, float y);
    void SetSize(engine::Vector2 size);
};

class EditorTunnelCount : public engine::Behaviour {
public:
    engine::Ptr<engine::ui::Text> countText;
    void SetCount(int n);
};

struct DirectionPosition {
    EDirection direction = EDirection::NONE;
    engine::Vector2 position;
    float rotation = 0;
};

class EditorRail : public engine::Behaviour {
public:
    engine::Ptr<engine::ui::Image> nextDirection, preDirection, mainSprite;
    std::vector<DirectionPosition> nextPosition, prePosition;
    float alpha = 0.5f;

    // The arrows take the places their tables give the two ends' directions.
    void Setting(EDirection next, EDirection previous);
    void SetMainSprite(const engine::Sprite* sprite);
    // The picture's colour names the rail's order; its alpha is `alpha`.
    void SetOrderSprite(int order);
    // The two ends of a rail kind: (next, previous); NONE for kinds outside 1 to 12.
    static std::pair<EDirection, EDirection> EndsOf(int railKind);
    static engine::Color OrderColor(int order);
};
