/*
 * Builds one fixed scene for the render benchmarks and keeps it alive across iterations. The
 * constructor fills the stage's labels and listing, places 200 balls for each register, then shows
 * the view at 736 x 602 and grabs it once, so later draws skip first-frame setup. balls_ keeps raw
 * pointers in register order, and TurnBalls and RebuildRegister depend on that order. Walk and
 * BallsInView rebuild the view frustum from the stage camera, and Sync goes through sync_, which
 * keeps its state between calls.
 */
#include "BallScene.h"

#include "BallLayout.h"

#include <QTest>

#include <benchmark/benchmark.h>

namespace tessivar::render::bench {

BallScene::BallScene(int registers, scene::Vector3 camera, BallDrawing drawing)
{
    design_.BuildRegisterLabels();
    design_.ListingText->SetWidth(35);
    design_.HighlightBar->SetWidth(35);
    design_.ListingText->SetText(
        "S(3)\r\nJ(1,3,6)\r\nS(2)\r\nS(3)\r\nJ(1,1,2)\r\nT(2,1)\r\n/ R(1):=R(1)-1\r\n/ 不完全");
    design_.CounterText->SetText("Step:   0");
    design_.ViewCamera->Position.SetPoint(camera);
    // Balls are pushed register by register, so ball m of register i is at index i * 200 + m.
    for (int i = 0; i < registers; ++i)
        for (int m = 0; m < 200; ++m)
            balls_.push_back(MakeBall(i, 200, m));
    view_ = std::make_unique<SceneView>(design_.Root);
    view_->SetThreading(FrameThreading::ViewThread);
    view_->SetBalls(drawing);
    view_->resize(736, 602);
    view_->show();
    (void)QTest::qWaitForWindowExposed(view_.get());
    view_->grab(); // shaders, pictures and text meshes made once
}

void BallScene::DrawFrame()
{
    // Drawn on this thread, inside the call: there is nothing to wait for.
    view_->DrawNow(std::chrono::milliseconds::zero());
}

SceneFrame BallScene::Walk() const
{
    const scene::Camera& camera = *design_.ViewCamera;
    // The aspect ratio 736 / 602 matches the view's resize, so the frustum culls what the view
    // shows.
    return WalkScene(*design_.Root, Frustum(camera.ViewMatrix() * camera.ProjectionMatrix(736.0F / 602.0F)));
}

FrameSnapshot BallScene::Sync()
{
    // sync_ lives across calls, so each Take can build on what earlier calls copied.
    return sync_.Take(*design_.Root, 736, 602, BallDrawing::Impostors);
}

void BallScene::TurnBalls(float degrees)
{
    for (scene::Ball* ball : balls_)
        ball->RotationAngle.SetY(ball->RotationAngle.Y() + degrees);
}

std::size_t BallScene::BallsInView() const
{
    const SceneFrame frame = Walk();
    std::size_t count = 0;
    // A ball in view is listed either as a plain instance or as a touching one, so both lists are
    // summed.
    for (const BallBatch& batch : frame.Balls)
        count += batch.Balls.Instances.size() + batch.Balls.Touching.size();
    return count;
}

void BallScene::RebuildRegister(int registerIndex)
{
    for (int m = 0; m < 200; ++m) {
        // For example, register 2, ball 5 is at index 405. registerIndex must be below the
        // register count given to the constructor. The reference lets the new ball take the old
        // one's slot.
        scene::Ball*& ball = balls_[static_cast<std::size_t>(registerIndex * 200 + m)];
        delete ball;
        ball = MakeBall(registerIndex, 200, m);
    }
}

scene::Ball* BallScene::MakeBall(int registerIndex, long long value, long long position)
{
    auto* ball = design_.BallTemplate->CloneAs<scene::Ball>(&design_.Owner);
    ball->SetParent(design_.Root);
    ball->Position.SetPoint(scene::BallPosition(registerIndex, value, position, design_.BallTemplate->Scale.Y()));
    // The angle spreads the balls' spins; for position 3 in register 2 it is (111 + 22) % 360 =
    // 133 degrees.
    ball->RotationAngle.SetY(static_cast<float>((position * 37 + registerIndex * 11) % 360));
    ball->SetVisible(true);
    return ball;
}

} // namespace tessivar::render::bench
