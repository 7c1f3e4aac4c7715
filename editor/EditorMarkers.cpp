/*
 * Drives the pictures laid over the editor's cells: sprites, colours, positions and numbers go
 * straight into the UI components each marker refers to. An empty picture or text reference is
 * skipped, so a template may leave one out. For a rail, EndsOf turns its kind into two directions,
 * in the order Setting takes them to place the arrows, while SetOrderSprite tints the piece by its
 * order.
 */
#include "editor/EditorMarkers.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using engine::Color;

void EditFieldObject::SetSprite(const engine::Sprite* sprite) {
    if (objectRender) objectRender->sprite = sprite;
}

void EditFieldObject::SetColor(Color color) {
    if (objectRender) objectRender->color = color;
}

void EditFieldObject::SetPosition(float x, float y) {
    if (auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>()) rt->SetAnchoredPosition({x, y});
}

void EditFieldObject::SetSize(engine::Vector2 size) {
    if (auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>()) rt->SetSizeDelta(size);
}

void EditorTunnelCount::SetCount(int n) {
    if (countText) countText->text = std::to_string(n);
}

// A direction without a table entry leaves the arrow where it was but still shows it; NONE hides
// it. If a table lists a direction twice, the later entry wins, because the loop runs on.
void EditorRail::Setting(EDirection next, EDirection previous) {
    auto place = [](engine::ui::Image* arrow, const std::vector<DirectionPosition>& table, EDirection d) {
        if (!arrow) return;
        for (const DirectionPosition& p : table)
            if (p.direction == d) {
                arrow->rectTransform()->SetAnchoredPosition(p.position);
                arrow->transform()->SetLocalRotation(p.rotation);
            }
        arrow->gameObject()->SetActive(d != EDirection::NONE);
    };
    place(nextDirection.get(), nextPosition, next);
    place(preDirection.get(), prePosition, previous);
}

void EditorRail::SetMainSprite(const engine::Sprite* sprite) {
    if (mainSprite) mainSprite->sprite = sprite;
}

Color EditorRail::OrderColor(int order) {
    switch (order) {
        case 2: return {1, 0.92f, 0.016f, 1};
        case 3: return {0, 1, 0, 1};
        case 4: return {0, 0, 1, 1};
        case 5: return {0, 1, 1, 1};
        case 6: return {1, 0, 0, 1};
        case 7: return {0.5f, 0.5f, 0.5f, 1};
        case 8: return {0, 0, 0, 1};
        default: return {1, 1, 1, 1};
    }
}

void EditorRail::SetOrderSprite(int order) {
    if (!mainSprite) return;
    Color c = OrderColor(order);
    // Replaces the opaque alpha from OrderColor, so a changed alpha field shows only after the
    // next call.
    c.a = alpha;
    mainSprite->color = c;
}

std::pair<EDirection, EDirection> EditorRail::EndsOf(int railKind) {
    using D = EDirection;
    static const std::pair<D, D> ends[] = {
        {D::LEFT, D::RIGHT}, {D::RIGHT, D::LEFT}, {D::UP, D::DOWN},  {D::DOWN, D::UP},
        {D::DOWN, D::RIGHT}, {D::LEFT, D::DOWN},  {D::RIGHT, D::DOWN}, {D::DOWN, D::LEFT},
        {D::RIGHT, D::UP},   {D::UP, D::LEFT},    {D::UP, D::RIGHT},  {D::LEFT, D::UP}};
    // Kinds count from 1 and the table from 0: kind 5 reads ends[4], which is DOWN and RIGHT.
    if (railKind < 1 || railKind > 12) return {D::NONE, D::NONE};
    return ends[railKind - 1];
}
