#pragma once
// The colour-bomb effects of the mini tutorial's pictures: bolts from the bomb to the blocks of its colour
// and the rainbow on the bomb, with a line graphic that draws a bolt inside the popup's canvas.
#include <array>
#include <string>
#include <utility>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/Graphic.h"

class TutoAnimController;

namespace scenes {

// Draws the two-point line of a line renderer on the same object in its local space, inside the canvas:
// canvases draw over the world, so the renderer itself stays switched off.
class CanvasLine : public engine::ui::Graphic {
public:
    engine::Ptr<engine::LineRenderer> line;
    const engine::Sprite* texture = nullptr;  // stretched once along the line

    void Render(engine::RenderContext& context) override;

private:
    // Enough sections for the colour gradient to show along the bolt; kept so no frame allocates.
    static constexpr int kSections = 8;
    std::array<engine::Vertex, 2 * (kSections + 1)> vertices_{};
    std::array<int, 6 * kSections> indices_{};
};

// Stops a picture's bolts and rainbow and hides the page when its state is left, so a page switched to
// starts clean.
class PictureExit : public engine::StateMachineBehaviour {
public:
    explicit PictureExit(std::string page) : page_(std::move(page)) {}
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

private:
    std::string page_;
};

// What one page's colour bomb does; strikesAt 0 for a page without one.
struct ColourBombShow {
    const char* colour = nullptr;  // of the blocks struck
    float strikesAt = 0;           // when the bolts leave the bomb
    bool clearsAll = false;        // two colour bombs: every block goes
    float moverX = 0;              // the column the completing block falls down, left free
};

// The bolts and the rainbow, shared by the pages, under the picture; hands them to the controller.
void BuildPictureFx(engine::Transform* picture, TutoAnimController& controller);
// The blocks around the page's group that its bomb strikes.
void BuildColourTargets(engine::Transform* page, const ColourBombShow& show);
// The tracks and events that play the show in the page's state.
void AddColourBombShow(engine::AnimatorState& state, const std::string& page, const ColourBombShow& show, float loop);
void RegisterPictureFxControllers();

}  // namespace scenes
