#pragma once
// Starting and controlling tweens in the current world. Tweens play in the tween phase on scaled time
// (SetUpdate(true) for unscaled), and one whose target is destroyed ends quietly.
#include <functional>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/tween/Tween.h"

namespace engine {

class Transform;
class SpriteRenderer;
namespace ui {
class Graphic;
}

enum class RotateMode { Fast, FastBeyond360 };  // Fast turns the short way; the other turns by the full amount

class Tweens {
public:
    static Tween Move(Transform* t, Vector3 to, float duration);
    static Tween LocalMove(Transform* t, Vector3 to, float duration);
    static Tween Scale(Transform* t, Vector3 to, float duration);
    static Tween Scale(Transform* t, float to, float duration);
    static Tween Rotate(Transform* t, float degrees, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* t, float degrees, float duration, RotateMode mode = RotateMode::Fast);
    static Tween Colour(SpriteRenderer* r, Color to, float duration);
    static Tween Colour(ui::Graphic* g, Color to, float duration);
    static Tween Fade(SpriteRenderer* r, float alpha, float duration);
    static Tween Fade(ui::Graphic* g, float alpha, float duration);
    // Any property; target (optional) ties the tween's life and kill-by-target to an object.
    static Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                    const Object* target = nullptr);
    static Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float duration,
                    const Object* target = nullptr);
    static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration,
                    const Object* target = nullptr);
    static Sequence NewSequence();

    // A GameObject also matches the tweens of its components. Each answers how many tweens it touched.
    static int Kill(const Object* target, bool complete = false);
    static int Pause(const Object* target);
    static int Play(const Object* target);
    static int KillAll(bool complete = false);
    static int PauseAll();
    static int PlayAll();

    // Capacities of the pool (3000 tweens and 200 sequences unless set); it grows with a warning beyond them.
    static void SetTweensCapacity(int tweens, int sequences);
    static void SetDefaultEase(Ease ease);
};

}  // namespace engine
