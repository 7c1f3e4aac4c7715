#pragma once
// A frame-rate label, coloured by how smooth the game runs.
#include "platform/core/Behaviour.h"
#include "platform/ui/Text.h"

class TextFrame : public engine::Behaviour {
public:
    engine::Ptr<engine::ui::Text> _frameText;
    int _nowFrame = 0;
    float _timedelta = 0;
    int _lowFrame = 0;

    void Start() override;
    // Reads the frame time once and shows it.
    void Refresh();

private:
    engine::Routine Repeat();
};
