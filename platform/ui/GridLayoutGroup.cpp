/*
 * Places child rectangles in equal cells by first choosing column and row counts, then aligning
 * the block of used cells, then giving each child its inset from the left and top edges. The
 * measuring and placing paths share the same child filter and cell counts. Children fill the cells
 * in their order under the transform, and inactive ones take no cell.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {
namespace {
std::vector<RectTransform*> layoutChildren(const Transform* t) {
    std::vector<RectTransform*> out;
    for (Transform* c : t->children())
        if (c->gameObject()->activeSelf() && !c->IsDestroyed())
            if (auto* rt = c->gameObject()->GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}
// Rounds up, so a part-filled line counts: 7 children in lines of 3 need (7 + 2) / 3 = 3 lines.
int ceilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

// A fixed count sets one axis and n sets the other; a flexible grid takes as many whole cells as
// fit each way, whatever n is. Both results are at least 1, so callers can divide by them.
void GridLayoutGroup::CellCounts(int n, int& columns, int& rows) const {
    const int count = std::max(1, constraintCount);
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = count;
        rows = std::max(1, ceilDiv(n, columns));
        return;
    }
    if (constraint == GridConstraint::FixedRowCount) {
        rows = count;
        columns = std::max(1, ceilDiv(n, rows));
        return;
    }
    auto* rt = gameObject()->GetComponent<RectTransform>();
    Rect r = rt ? rt->rect() : Rect{};
    // N cells have only N - 1 gaps, so one spacing is added before dividing: width 320 with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps an exact fit from rounding
    // down to 2.
    const float w = r.width - padding.left - padding.right + spacing.x + 0.001f;
    const float h = r.height - padding.top - padding.bottom + spacing.y + 0.001f;
    columns = cellSize.x + spacing.x > 0 ? std::max(1, int(std::floor(w / (cellSize.x + spacing.x)))) : 1;
    rows = cellSize.y + spacing.y > 0 ? std::max(1, int(std::floor(h / (cellSize.y + spacing.y)))) : 1;
}

Vector2 GridLayoutGroup::GetPreferredSize() const {
    const int n = int(layoutChildren(transform()).size());
    int columns = 1, rows = 1;
    CellCounts(n, columns, rows);
    // Only the count along the start axis is kept from the fit; the other grows with the children,
    // so the size can exceed the present rectangle.
    if (constraint == GridConstraint::Flexible) {
        if (startAxis == GridStartAxis::Horizontal)
            rows = std::max(1, ceilDiv(n, columns));
        else
            columns = std::max(1, ceilDiv(n, rows));
    }
    return {padding.left + padding.right + columns * cellSize.x + std::max(0, columns - 1) * spacing.x,
            padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void GridLayoutGroup::SetLayout() {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    const auto children = layoutChildren(transform());
    const int n = int(children.size());
    // The clamps below need an upper bound of at least 1, which an empty grid would not give.
    if (n == 0) return;
    int columns = 1, rows = 1;
    CellCounts(n, columns, rows);
    const bool horizontalFirst = startAxis == GridStartAxis::Horizontal;
    const int perLine = horizontalFirst ? columns : rows;
    // Counts are capped at what the children occupy, so 2 children in a 5-column grid are aligned
    // as a block 2 wide.
    const int usedX = horizontalFirst ? std::clamp(columns, 1, n) : std::clamp(columns, 1, ceilDiv(n, perLine));
    const int usedY = horizontalFirst ? std::clamp(rows, 1, ceilDiv(n, perLine)) : std::clamp(rows, 1, n);
    const Vector2 required{usedX * cellSize.x + (usedX - 1) * spacing.x, usedY * cellSize.y + (usedY - 1) * spacing.y};
    const Rect r = rt->rect();
    // Alignment shares the room left over: 0 left or top, 0.5 centre, 1 right or bottom.
    const int a = int(childAlignment);
    // The value is read as row * 3 + column: 5 gives fx = 1 and fy = 0.5, the right side at
    // mid-height.
    const float fx = float(a % 3) / 2, fy = float(a / 3) / 2;
    const float startX = padding.left + (r.width - padding.left - padding.right - required.x) * fx;
    const float startY = padding.top + (r.height - padding.top - padding.bottom - required.y) * fy;
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x = horizontalFirst ? i % perLine : i / perLine;
        int y = horizontalFirst ? i / perLine : i % perLine;
        // Mirrors within the used cells: with 3 columns, child 3 is at x = 0, y = 1 and moves to x
        // = 2 when starting from the right.
        if (fromRight) x = usedX - 1 - x;
        if (fromBottom) y = usedY - 1 - y;
        RectTransform* c = children[size_t(i)];
        c->SetInsetAndSizeFromParentEdge(Edge::Left, startX + (cellSize.x + spacing.x) * float(x), cellSize.x);
        c->SetInsetAndSizeFromParentEdge(Edge::Top, startY + (cellSize.y + spacing.y) * float(y), cellSize.y);
    }
}

}  // namespace engine::ui
