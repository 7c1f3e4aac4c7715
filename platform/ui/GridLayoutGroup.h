#pragma once
// Lays the active UI children out in a grid of equal cells, inside padding, from a start corner.
#include "platform/core/Behaviour.h"
#include "platform/math/Vector.h"
#include "platform/ui/Text.h"

namespace engine::ui {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridStartAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public Behaviour {
public:
    RectOffset padding;
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    GridStartAxis startAxis = GridStartAxis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    // Places the children now; it also runs every frame before drawing.
    void SetLayout();
    // The size the children need with the padding: what a scrolling content sized by hand should take.
    Vector2 GetPreferredSize() const;

    void Start() override { SetLayout(); }
    void LateUpdate() override { SetLayout(); }

private:
    void CellCounts(int n, int& columns, int& rows) const;
};

}  // namespace engine::ui
