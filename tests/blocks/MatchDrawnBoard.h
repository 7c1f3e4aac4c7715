#pragma once
// A board drawn as text for match-finding tests, one character per cell:
//   R Y G B P O   a plain block of that colour        r y g b p o   the same, about to fall
//   *             a colour bomb                       x             a colourless obstacle (NORMAL layer)
//   .             an empty cell                       (space)       no cell
// A block about to fall rests over a gap: it will still move but has not started (its cell stays
// pop-able). A moving block is one whose cell is not pop-able (At(p).popAble = false).
// Row 0 is the top line. The window is the nine-by-nine square from (0, 0) unless moved; the registry
// holds the blocks in board order unless an order is given.
#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "blocks/MatchBoard.h"

class DrawnBoard : public MatchBoard {
public:
    explicit DrawnBoard(const std::vector<std::string>& rows) {
        int width = 0;
        for (int y = 0; y < int(rows.size()); ++y) {
            width = std::max(width, int(rows[size_t(y)].size()));
            for (int x = 0; x < int(rows[size_t(y)].size()); ++x) Draw({x, y}, rows[size_t(y)][size_t(x)]);
        }
        SetArea({0, 0}, width, int(rows.size()));
        SetPreViewWindow({0, 0});
    }

    struct Cell {
        bool popAble = true, jailed = false;
        bool hasBlock = false, falling = false, combine = false, mark = false;
        EColor color = EColor::NONE;
        EID id = EID::NORMAL;
    };

    // A cell to change; the view reads it again when next asked.
    Cell& At(Pos p) {
        Invalidate();
        return cells_.at(p);
    }
    void SetWindow(Pos leftTop) { SetPreViewWindow(leftTop); }
    void SetOrder(std::vector<Pos> order) { order_ = std::move(order); }
    // The block lands: it no longer moves.
    void Land(Pos p) { At(p).falling = false; }
    void ClearMarks() {
        for (auto& [p, c] : cells_) c.mark = false;
        Invalidate();
    }

    int BlockCount() const override { return int(Order().size()); }
    std::optional<Pos> NormalBlockTile(int index) const override { return Order()[size_t(index)]; }

private:
    void FillCell(Pos p, CellInfo& info) const override {
        auto it = cells_.find(p);
        if (it == cells_.end()) return;
        const Cell& c = it->second;
        info.tile = true;
        info.popAble = c.popAble;
        info.tileDropAble = c.falling;
        info.jailed = c.jailed;
        info.block = c.hasBlock;
        info.color = c.color;
        info.id = c.id;
        info.dropAble = info.dropAbleMaybe = c.falling;
        info.combine = c.combine;
        info.mark = c.mark;
    }
    void MarkWritten(Pos p) override { cells_.at(p).mark = true; }

    void Draw(Pos p, char ch) {
        if (ch == ' ') return;
        Cell c;
        static const std::string colours = "RYGBPO";
        const auto upper = char(std::toupper(static_cast<unsigned char>(ch)));
        if (auto i = colours.find(upper); i != std::string::npos) {
            c.hasBlock = true;
            c.color = EColor(int(i));
            c.falling = ch != upper;
        } else if (ch == '*') {
            c.hasBlock = true;
            c.id = EID::COLOR_BOMB;
        } else if (ch == 'x') {
            c.hasBlock = true;
            c.id = EID::BOX;
        }
        cells_[p] = c;
        if (c.hasBlock) boardOrder_.push_back(p);
    }
    const std::vector<Pos>& Order() const { return order_.empty() ? boardOrder_ : order_; }

    std::map<Pos, Cell> cells_;
    std::vector<Pos> boardOrder_, order_;
};

// The cells of a drawing that hold ch, in board order.
inline std::vector<engine::Vector2Int> CellsOf(const std::vector<std::string>& rows, char ch) {
    std::vector<engine::Vector2Int> out;
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[size_t(y)].size()); ++x)
            if (rows[size_t(y)][size_t(x)] == ch) out.push_back({x, y});
    return out;
}
