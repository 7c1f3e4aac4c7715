#pragma once
// The turns-left label of a time bomb, a child of the bomb.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

class BombTimer : public engine::Behaviour {
public:
    int Turn = 0;
    engine::Ptr<engine::GameObject> BombObj;

    // Remembers the bomb and becomes its child.
    void Init(engine::GameObject* bomb) {
        BombObj = bomb;
        if (bomb) transform()->SetParent(bomb->transform(), false);
    }
    void SetTurn(int turn) {
        Turn = turn;
        text = std::to_string(turn);
    }
    const std::string& Text() const { return text; }
    void Clear() {}

private:
    std::string text;
};
