#pragma once
// The turns-left label of a time bomb, a child of the bomb.
#include <string>

#include "core/Highlight.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/text/TextMesh.h"

class BombTimer : public engine::Behaviour {
public:
    int Turn = 0;
    engine::Ptr<engine::GameObject> BombObj;
    engine::Ptr<engine::TextMesh> TurnText;  // set in the template

    // Remembers the bomb and becomes its child, keeping the label's place on it.
    void Init(engine::GameObject* bomb) {
        BombObj = bomb;
        if (bomb) transform()->SetParent(bomb->transform(), false);
    }
    void SetTurn(int turn) {
        Turn = turn;
        if (TurnText) TurnText->text = std::to_string(turn);
    }
    std::string Text() const { return TurnText ? TurnText->text : std::to_string(Turn); }
    void SetHighlight(bool value) {
        if (TurnText) TurnText->sortingOrder = LitOrder(401, value);
        SetHighlightLayer(gameObject(), value);
    }
    void Clear() {}
};
