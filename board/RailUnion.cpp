/*
 * Collects the pieces of one rail line, links them by position and puts them in the order
 * RailUnion::Moving relies on. ConnectRail runs once the pieces are added and set; it decides
 * between loop and open line and takes the shift count from the first piece.
 */
#include "board/RailUnion.h"

#include <algorithm>
#include <unordered_set>

#include "board/Rail.h"

std::vector<Rail*> RailUnion::Rails() const {
    std::vector<Rail*> out;
    for (const auto& r : rails)
        if (Rail* rail = r.get()) out.push_back(rail);
    // Pieces destroyed since they were added are left out, so callers get no null entries.
    return out;
}

void RailUnion::AddRail(Rail* rail) {
    if (rail) rails.emplace_back(rail);
}

Rail* RailUnion::LineHead() const {
    Rail* head = nullptr;
    for (Rail* r : Rails())
        if (!r->PreRail()) head = r;
    return head;
}

void RailUnion::ConnectRail() {
    const std::vector<Rail*> pieces = Rails();
    // Position alone links the pieces; a later match overrides an earlier one.
    for (Rail* p : pieces) {
        const engine::Vector2Int at = p->RailProperty().matrix;
        const engine::Vector2Int pre = at + DirectionStep(p->PreDirection());
        const engine::Vector2Int next = at + DirectionStep(p->NextDirection());
        for (Rail* q : pieces) {
            const engine::Vector2Int qAt = q->RailProperty().matrix;
            if (p->PreDirection() != EDirection::NONE && qAt == pre) p->SetPreRail(q);
            if (p->NextDirection() != EDirection::NONE && qAt == next) p->SetNextRail(q);
        }
    }

    Rail* head = LineHead();
    // If each piece has a previous one, the line is closed. An empty union also counts as a loop.
    isCircle = head == nullptr;
    std::vector<Rail*> ordered;
    if (isCircle) {
        ordered = pieces;
        std::stable_sort(ordered.begin(), ordered.end(), [](Rail* a, Rail* b) {
            const auto ma = a->RailProperty().matrix, mb = b->RailProperty().matrix;
            // Largest x first, then smallest y: (2,1), (3,4), (3,2) become (3,2), (3,4), (2,1).
            // The front piece is where Moving starts.
            return ma.x != mb.x ? ma.x > mb.x : ma.y < mb.y;
        });
    } else {
        // A line whose links run back into itself ends at the first piece met twice.
        std::unordered_set<const Rail*> met;
        for (Rail* r = head; r && met.insert(r).second; r = r->NextRail()) ordered.push_back(r);
    }
    // Pieces the head does not reach drop out of an open line here.
    rails.assign(ordered.begin(), ordered.end());
    if (!ordered.empty()) power = ordered.front()->RailProperty().property.power;
}
