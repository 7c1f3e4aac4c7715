#pragma once
// The loader scene's routine: starts the run-long services behind the stepped bar while the map loads in
// the background, and lets the map in once the bar has reached its last step.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace engine {
struct AsyncOperation;
}
class LoadingBarController;

class LoadManager : public engine::Behaviour {
public:
    engine::Ptr<LoadingBarController> LoadingGauge;

    void Start() override;

    // The background load of the map, while it runs (tests and the start-up benchmark watch it).
    const std::shared_ptr<engine::AsyncOperation>& mapLoad() const { return mapLoad_; }

private:
    engine::Routine Loading();
    // Sets the bar's target and waits until the bar has reached it.
    engine::Routine Step(int percent);

    std::shared_ptr<engine::AsyncOperation> mapLoad_;
};
