#include "blocks/MatchBoard.h"

#include <algorithm>

void MatchBoard::SetArea(Pos origin, int width, int height) {
    origin_ = origin;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    cells_.assign(size_t(width_) * size_t(height_), CellInfo{});
}

void MatchBoard::Invalidate() {
    for (CellInfo& c : cells_) c.filled = false;
}

const MatchBoard::CellInfo MatchBoard::kNoCell{};
