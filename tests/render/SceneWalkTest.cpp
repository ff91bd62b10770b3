/*
 * Checks that walking a stage's root gathers, for one frame, the visible planes, texts, grids,
 * light and balls, culled by the camera's frustum, with balls batched per material and split into
 * plain instances and those touching other geometry. The fixture builds a stage on a clock driven
 * by StillClockDriver, adds its register labels, and gives helpers to walk from the camera and to
 * put cloned, shown balls under the root. The last test keeps one SceneOutline across a list of
 * changes and, after each, compares what it gathers with a fresh GatherScene and checks whether it
 * walked the scene again.
 */
#include "SceneWalk.h"

#include "Group.h"
#include "Stage.h"
#include "StillClockDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace tessivar::render {
namespace {

class SceneWalkTest : public ::testing::Test {
protected:
    // Built for every test, so walks always see the labels, and the first test's count of sixteen
    // texts includes them.
    SceneWalkTest() { design.BuildRegisterLabels(); }

    SceneFrame Walk() const
    {
        const scene::Camera& camera = *design.ViewCamera;
        // The view matrix times the projection at an aspect of 736 / 602, about 1.223, gives the
        // frustum that culls; a ball at x = 200 falls outside it.
        return WalkScene(*design.Root, Frustum(camera.ViewMatrix() * camera.ProjectionMatrix(736.0F / 602.0F)));
    }

    scene::Ball* Ball(const scene::Vector3& position)
    {
        // The clone is made with design.Owner as its owner; tests delete a ball only to see it
        // leave the walk.
        auto* ball = design.BallTemplate->CloneAs<scene::Ball>(&design.Owner);
        ball->SetParent(design.Root);
        ball->Position.SetPoint(position);
        // Shown explicitly, so the clone is drawn whatever the template's own visibility; the
        // label template, by contrast, stays out of the texts.
        ball->SetVisible(true);
        return ball;
    }

    template <class T> static bool Has(const std::vector<Placed<T>>& placed, const T* object)
    {
        // Matches by address only: an entry counts when it points at this very object.
        return std::any_of(placed.begin(), placed.end(), [&](const Placed<T>& p) { return p.Object == object; });
    }

    testing::StillClockDriver driver;
    scene::AnimationClock clock{driver};
    scene::Stage design{clock};
};

TEST_F(SceneWalkTest, StageAfterShowDrawsTheVisibleObjectsOnly)
{
    const SceneFrame frame = Walk();
    // Two planes: the comparison plane stays out until shown, as a later test turns it on.
    EXPECT_EQ(frame.Planes.size(), 2u);
    EXPECT_TRUE(Has(frame.Planes, static_cast<const scene::Plane*>(design.Backdrop)));
    EXPECT_TRUE(Has(frame.Planes, static_cast<const scene::Plane*>(design.HighlightBar)));
    EXPECT_FALSE(Has(frame.Planes, static_cast<const scene::Plane*>(design.ComparisonPlane)));
    // Thirteen labels, the listing, the executed instruction and the counter;
    // not the label template.
    EXPECT_EQ(frame.Texts.size(), 16u);
    EXPECT_FALSE(Has(frame.Texts, static_cast<const scene::Text3D*>(design.LabelTemplate)));
    EXPECT_TRUE(Has(frame.Texts, static_cast<const scene::Text3D*>(design.Labels[12])));
    EXPECT_EQ(frame.Grids.size(), 1u);
    EXPECT_EQ(frame.Light, design.MainLight);
    EXPECT_TRUE(frame.Balls.empty());
}

TEST_F(SceneWalkTest, ChildrenFollowTheirParentsTransform)
{
    const SceneFrame frame = Walk();
    const auto bar = std::find_if(frame.Planes.begin(), frame.Planes.end(),
                                  [&](const auto& p) { return p.Object == design.HighlightBar; });
    ASSERT_NE(bar, frame.Planes.end());
    // The bar's centre, (-3, -47, 0) in the listing frame.
    const scene::Vector3 centre = bar->World.Row(3);
    EXPECT_NEAR(centre.X, -3.6F, 1e-3);
    EXPECT_NEAR(centre.Y, 1.14F, 1e-3);
    EXPECT_NEAR(centre.Z, 1.384F, 1e-3);
}

TEST_F(SceneWalkTest, AHiddenParentHidesItsChildren)
{
    design.ListingFrame->SetVisible(false);
    const SceneFrame frame = Walk();
    EXPECT_FALSE(Has(frame.Planes, static_cast<const scene::Plane*>(design.HighlightBar)));
    EXPECT_FALSE(Has(frame.Texts, static_cast<const scene::Text3D*>(design.ListingText)));
    EXPECT_FALSE(Has(frame.Texts, static_cast<const scene::Text3D*>(design.InstructionText)));
    EXPECT_TRUE(Has(frame.Planes, static_cast<const scene::Plane*>(design.Backdrop)));
}

TEST_F(SceneWalkTest, BallsInViewGoIntoOneBatchPerMaterial)
{
    Ball({0, -2.25F, 0});
    Ball({1, -2.25F, 0});
    Ball({200, -2.25F, 0}); // far outside the view
    scene::Ball* hidden = Ball({2, -2.25F, 0});
    hidden->SetVisible(false);
    auto* flat = Ball({3, -2.25F, 0});
    // A different material forces a second batch; BallMaterial's batch comes first in the frame.
    flat->SetMaterialSource(design.VioletRedMaterial);

    const SceneFrame frame = Walk();
    // Of five balls the far one and the hidden one drop out, leaving two in the BallMaterial batch
    // (CX 0 and 1, in the order added) and one violet-red.
    ASSERT_EQ(frame.Balls.size(), 2u);
    EXPECT_EQ(frame.Balls[0].Material, design.BallMaterial);
    ASSERT_EQ(frame.Balls[0].Balls.Instances.size(), 2u);
    EXPECT_EQ(frame.Balls[0].Balls.Instances[0].CX, 0);
    EXPECT_EQ(frame.Balls[0].Balls.Instances[1].CX, 1);
    EXPECT_EQ(frame.Balls[1].Material, design.VioletRedMaterial);
    EXPECT_EQ(frame.Balls[1].Balls.Instances.size(), 1u);
}

TEST_F(SceneWalkTest, BallsMeetingOtherGeometryAreSetApart)
{
    struct Case {
        const char* name;
        scene::Vector3 position;
        bool touching;
    };
    // Each case adds one ball alone, so a touching ball goes to Touching instead of Instances
    // while the batch count stays one.
    const Case cases[] = {
        {"lowest ball, on the floor ruler", {0, -0.25F, 0}, true},
        {"second ball up", {0, -0.75F, 0}, false},
        {"middle of a column", {0, -2.75F, 0}, false},
        {"falling through the floor", {0, 0.1F, 0}, true},
        {"off the end of the ruler", {-1.5F, -0.25F, 0}, false},
        {"against a register label", {0, 0.5F, -1.4F}, true},
        {"in front of the backdrop", {0, 0, 39.8F}, true},
    };
    for (const Case& c : cases) {
        scene::Ball* ball = Ball(c.position);
        const SceneFrame frame = Walk();
        ASSERT_EQ(frame.Balls.size(), 1u) << c.name;
        EXPECT_EQ(frame.Balls[0].Balls.Touching.size(), c.touching ? 1u : 0u) << c.name;
        EXPECT_EQ(frame.Balls[0].Balls.Instances.size(), c.touching ? 0u : 1u) << c.name;
        // Removed before the next case so that each walk sees exactly one ball.
        delete ball;
    }
}

TEST_F(SceneWalkTest, TheComparisonPlaneTouchesTheBallsItCutsOnlyWhileShown)
{
    Ball({2, -2.25F, 0.5F});
    design.ComparisonPlane->Position.SetZ(2.25F); // level with the ball's centre
    // While the plane is hidden it is not geometry the ball meets; shown at the same height, it
    // moves the ball into Touching.
    EXPECT_TRUE(Walk().Balls[0].Balls.Touching.empty());
    design.ComparisonPlane->SetVisible(true);
    EXPECT_EQ(Walk().Balls[0].Balls.Touching.size(), 1u);
}

TEST_F(SceneWalkTest, AnInvisibleRootDrawsNothing)
{
    // Hiding the root cuts the whole tree, so not even the light is gathered.
    design.Root->SetVisible(false);
    const SceneFrame frame = Walk();
    EXPECT_TRUE(frame.Planes.empty());
    EXPECT_TRUE(frame.Texts.empty());
    EXPECT_EQ(frame.Light, nullptr);
}

// The balls of a pass in the order they came, each with its parent's place.
class BallOrder final : public BallSink {
public:
    // Kept in arrival order so two passes can be compared element by element.
    void Add(const scene::Ball& ball, std::uint32_t parent) override { Balls.emplace_back(&ball, parent); }

    std::vector<std::pair<const scene::Ball*, std::uint32_t>> Balls;
};

template <class T> std::vector<const T*> ObjectsOf(const std::vector<Placed<T>>& placed)
{
    std::vector<const T*> objects;
    for (const Placed<T>& p : placed)
        objects.push_back(p.Object);
    return objects;
}

// An outline kept from pass to pass follows the balls that come and go, and
// gathers what a walk of the scene as it is now gathers, in the same order.
TEST_F(SceneWalkTest, AKeptOutlineGathersWhatAFreshWalkGathers)
{
    std::vector<scene::Ball*> column;
    // Thirty balls 0.5 apart, from y = -0.25 down to -14.75.
    for (int m = 0; m < 30; ++m)
        column.push_back(Ball({0, -0.25F - 0.5F * static_cast<float>(m), 0}));
    auto* group = new scene::Group(&design.Owner);
    group->SetParent(design.Root);
    group->Position.SetX(3);
    auto* inner = new scene::Group(&design.Owner);
    inner->SetParent(group);
    scene::Ball* grouped = Ball({0, -0.25F, 0});
    grouped->SetParent(group);
    Ball({1, -0.25F, 0})->SetParent(inner);
    scene::Ball* last = Ball({2, -0.25F, 0});
    // Deletes column[from, to) and erases those pointers, so later indices still name live balls.
    const auto freeBalls = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            delete column[i];
        column.erase(column.begin() + static_cast<std::ptrdiff_t>(from),
                     column.begin() + static_cast<std::ptrdiff_t>(to));
    };
    // New balls start at y = -10 and go down from there.
    const auto addBalls = [&](int count) {
        for (int m = 0; m < count; ++m)
            column.push_back(Ball({0, -10 - 0.5F * static_cast<float>(m), 0}));
    };

    struct Change {
        const char* name;
        std::function<void()> apply;
        bool walks; // the scene again, rather than follow the balls
    };
    const Change changes[] = {
        {"the first pass", [] {}, true},
        {"nothing", [] {}, false},
        {"balls added", [&] { addBalls(5); }, false},
        {"balls freed from the middle", [&] { freeBalls(10, 14); }, false},
        {"a freed ball's address taken by a new one",
         [&] {
             // Freeing then adding at once lets the new ball reuse the freed address, which the
             // outline must not take for the old ball.
             freeBalls(3, 4);
             addBalls(1);
         },
         false},
        {"a column that shrinks and grows in one go",
         [&] {
             // By this row the column holds 31 balls: halving frees 15 to leave 16, adding 12
             // makes 28, and dropping the last 3 leaves 25.
             freeBalls(0, column.size() / 2);
             addBalls(12);
             freeBalls(column.size() - 3, column.size());
         },
         false},
        {"balls that came and went in one go",
         [&] {
             addBalls(3);
             freeBalls(column.size() - 3, column.size());
         },
         false},
        {"a ball hidden", [&] { column[2]->SetVisible(false); }, false},
        {"a ball shown again", [&] { column[2]->SetVisible(true); }, false},
        {"a group hidden", [&] { group->SetVisible(false); }, false},
        {"a ball joins a hidden group, after its inner group",
         [&] {
             // The group is hidden, so this ball must not appear until the group is shown again
             // two rows later.
             Ball({4, -0.25F, 0})->SetParent(group);
         },
         false},
        {"the group shown again", [&] { group->SetVisible(true); }, false},
        {"a ball joins the inner group",
         [&] {
             Ball({5, -0.25F, 0})->SetParent(inner);
         },
         false},
        {"a ball moves from its group to the end", [&] { grouped->SetParent(design.Root); }, false},
        {"a ball moves into a group", [&] { last->SetParent(inner); }, false},
        {"a ball joins a ball, which does not draw its children",
         [&] {
             // A ball under a ball is not drawn, and the outline answers this parent change with a
             // full walk.
             Ball({6, -0.25F, 0})->SetParent(last);
         },
         true},
        {"a group added", [&] { (new scene::Group(&design.Owner))->SetParent(design.Root); }, true},
        {"a group freed with its balls", [&] { delete inner; }, true},
    };
    // One outline serves every row, so each pass follows the one before it and the rows' order
    // matters.
    SceneOutline kept;
    for (const Change& change : changes) {
        change.apply();
        // Walks() counts full walks, so a change across Gather shows whether this pass walked the
        // scene again.
        const std::size_t walksBefore = kept.Walks();
        BallOrder keptBalls, freshBalls;
        const SceneFrame followed = kept.Gather(*design.Root, keptBalls);
        const SceneFrame fresh = GatherScene(*design.Root, freshBalls);
        EXPECT_EQ(kept.Walks() != walksBefore, change.walks) << change.name;
        // Balls and their parents' places must match pair by pair in order, not just as sets.
        EXPECT_EQ(keptBalls.Balls, freshBalls.Balls) << change.name;
        EXPECT_EQ(followed.BallParents.size(), fresh.BallParents.size()) << change.name;
        EXPECT_EQ(ObjectsOf(followed.Texts), ObjectsOf(fresh.Texts)) << change.name;
        EXPECT_EQ(ObjectsOf(followed.Planes), ObjectsOf(fresh.Planes)) << change.name;
        EXPECT_EQ(ObjectsOf(followed.Grids), ObjectsOf(fresh.Grids)) << change.name;
    }
}

} // namespace
} // namespace tessivar::render
