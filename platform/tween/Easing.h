#pragma once
// Easing curves over normalised time. Every curve starts exactly at 0 and ends exactly at 1; back and
// elastic overshoot in between.
namespace engine {

enum class Ease {
    Unset,  // the tween system's default (OutQuad)
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

namespace Easing {
float Evaluate(Ease ease, float t);
}

}  // namespace engine
