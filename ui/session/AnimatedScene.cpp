/*
 * Wires the stage's pan, instruction slide and comparison rise to handlers that tidy up after
 * them, and attaches the clock to its driver; Close empties every finish callback, the listing
 * scroll's too, and frees all balls.
 */
#include "AnimatedScene.h"

#include "FinishHandler.h"

namespace tessivar::ui {

AnimatedScene::AnimatedScene()
{
    using scene::FinishHandler;
    stage_.CameraPan->OnFinish = FinishHandler::Of<&AnimatedScene::OnCameraPanFinished>(this);
    stage_.InstructionSlide->OnFinish = FinishHandler::Of<&AnimatedScene::OnInstructionSlideFinished>(this);
    stage_.ComparisonRise->OnFinish = FinishHandler::Of<&AnimatedScene::OnComparisonRiseFinished>(this);
    // The clock is built from the driver, so the driver can only be given the clock once both
    // exist.
    clockDriver_.Attach(clock_);
}

void AnimatedScene::AfterEveryTick(std::function<void()> afterTick)
{
    clockDriver_.AfterEveryPass(std::move(afterTick));
}

void AnimatedScene::Close()
{
    for (scene::FloatAnimation* animation :
         {stage_.CameraPan, stage_.InstructionSlide, stage_.ListingScroll, stage_.ComparisonRise})
        animation->OnFinish = {};
    machineScene_.FreeAllBalls();
}

// Only the pan's direction flag is reset, so that the next pan runs forward.
void AnimatedScene::OnCameraPanFinished(scene::SceneObject*)
{
    stage_.CameraPan->SetInverse(false);
}

void AnimatedScene::OnInstructionSlideFinished(scene::SceneObject*)
{
    stage_.InstructionText->SetText("");
}

void AnimatedScene::OnComparisonRiseFinished(scene::SceneObject*)
{
    stage_.ComparisonPlane->SetVisible(false);
}

} // namespace tessivar::ui
