/*
 * Shows the current frame rate in a label, refreshed by an endless coroutine that Start launches.
 */
#include "core/TextFrame.h"

#include <string>

#include "platform/core/Time.h"

void TextFrame::Start() { StartCoroutine(Repeat()); }

engine::Routine TextFrame::Repeat() {
    while (true) {
        Refresh();
        co_await engine::WaitForSeconds(0.1f);
    }
}

void TextFrame::Refresh() {
    const float dt = engine::Time::deltaTime();
    if (dt <= 0) return;  // a paused or first frame has no rate to show
    // The rate as a share of 60 frames per second: a dt of 0.03 gives about 0.556, so _nowFrame
    // becomes 33 and the label yellow.
    _timedelta = 1.f / (dt * 60.f);
    _nowFrame = int(_timedelta * 60.f);
    engine::ui::Text* label = _frameText.get();
    if (!label) return;
    label->text = std::to_string(_nowFrame);
    label->color = _nowFrame < 30   ? engine::Color::red()
                   : _nowFrame < 40 ? engine::Color::yellow()
                   : _nowFrame < 50 ? engine::Color::blue()
                                    : engine::Color::green();
}
