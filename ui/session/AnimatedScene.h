#pragma once

#include "AnimationClock.h"
#include "MachineScene.h"
#include "QtClockDriver.h"
#include "Stage.h"

#include <functional>

namespace tessivar::ui {

// The machine's 3D scene and the clock that moves it. The scene tidies up
// after its own animations; the end of a step's listing scroll is left to
// whoever runs the steps.
class AnimatedScene {
public:
    AnimatedScene();
    AnimatedScene(const AnimatedScene&) = delete;
    AnimatedScene& operator=(const AnimatedScene&) = delete;

    scene::Stage& Stage() { return stage_; }
    const scene::Stage& Stage() const { return stage_; }
    scene::MachineScene& MachineScene() { return machineScene_; }
    const scene::MachineScene& MachineScene() const { return machineScene_; }

    // Called after every pass of the clock, where the view is redrawn.
    void AfterEveryTick(std::function<void()> afterTick);
    // Nothing may run once the window has closed: no animation calls back,
    // and no ball is left to draw.
    void Close();

private:
    void OnCameraPanFinished(scene::SceneObject* sender);
    void OnInstructionSlideFinished(scene::SceneObject* sender);
    void OnComparisonRiseFinished(scene::SceneObject* sender);

    // The clock outlives the scene whose animations it ticks, the driver the clock.
    QtClockDriver clockDriver_;
    scene::AnimationClock clock_{clockDriver_};
    scene::Stage stage_{clock_};
    scene::MachineScene machineScene_{stage_};
};

} // namespace tessivar::ui
