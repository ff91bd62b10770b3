/*
 * Tests how scene objects hang together and change: the order of a parent's children, refusing
 * parents that would make a cycle, the root that follows a subtree, freeing by owner versus by
 * parent, visibility through ancestors, the view's revision counters and parent-change log, and
 * cloning. Each test builds objects through the fixture's helpers, usually under `view` and owned
 * by `form` or by a local `SceneOwner`. It changes them and then checks what the objects or the
 * view report. Several tests depend on the exact order of their steps, because each step changes
 * the state the next step sees.
 */
#include "ManualClock.h"

#include "Ball.h"
#include "Camera.h"
#include "Grid.h"
#include "Light.h"
#include "Plane.h"
#include "Text3D.h"

#include <functional>
#include <memory>
#include <vector>

namespace tessivar::scene::testing {
namespace {

using SceneObjectTest = SceneTest;

// Copies the children into a vector so EXPECT_EQ can compare them in order and print both sides
// when they differ.
std::vector<SceneObject*> ChildrenOf(const SceneObject& object)
{
    return {object.Children().begin(), object.Children().end()};
}

// --- Parent and children ---------------------------------------------------------

TEST_F(SceneObjectTest, ChildrenKeepTheOrderOfAttachment)
{
    // Without a parent argument, MakeObject puts the group under `view`, as the cycle test's
    // `Parent() == view` check shows.
    Group* group = MakeObject();
    Group* a = MakeObject(group);
    Group* b = MakeObject(group);
    Group* c = MakeObject(group);
    EXPECT_EQ(ChildrenOf(*group), (std::vector<SceneObject*>{a, b, c}));
    EXPECT_EQ(group->ChildCount(), 3u);

    // Setting the parent an object already has keeps its place, whereas detaching and attaching
    // again below puts it last.
    b->SetParent(group); // same parent: nothing moves
    EXPECT_EQ(ChildrenOf(*group), (std::vector<SceneObject*>{a, b, c}));

    // With no parent there is nothing above to reach a root, so Root() becomes null as well.
    a->SetParent(nullptr);
    EXPECT_EQ(ChildrenOf(*group), (std::vector<SceneObject*>{b, c}));
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(a->Root(), nullptr);

    a->SetParent(group); // attaches last
    EXPECT_EQ(ChildrenOf(*group), (std::vector<SceneObject*>{b, c, a}));
    EXPECT_EQ(a->Root(), view);
}

TEST_F(SceneObjectTest, ParentThatWouldMakeACycleIsRefused)
{
    Group* group = MakeObject();
    Group* child = MakeObject(group);
    Group* grandchild = MakeObject(child);
    // `grandchild` lies below `group`, so taking it as the parent would close a loop, and so would
    // taking `group` itself. Both calls must leave the parent and the children unchanged.
    group->SetParent(grandchild);
    group->SetParent(group);
    EXPECT_EQ(group->Parent(), view);
    EXPECT_EQ(ChildrenOf(*group), std::vector<SceneObject*>{child});
}

TEST_F(SceneObjectTest, RootFollowsTheWholeSubtree)
{
    // Made with an owner but no parent, so the group, its child and the animation two levels down
    // have no root until 126 attaches the group.
    auto* group = new Group(&form);
    Group* child = MakeObject(group);
    FloatAnimation* animation = MakeAnimation(child, 0, 1, 1);
    EXPECT_EQ(animation->Root(), nullptr);
    group->SetParent(view);
    EXPECT_EQ(child->Root(), view);
    EXPECT_EQ(animation->Root(), view);
    group->SetParent(nullptr);
    EXPECT_EQ(animation->Root(), nullptr);
}

TEST_F(SceneObjectTest, OwnerIsNotTheParent)
{
    SceneOwner other;
    // Ownership and parenting are kept apart: the ball is owned by `other` but hangs under `view`,
    // while `view` itself stays owned by `form`.
    auto* ball = new Ball(&other);
    ball->SetParent(view);
    EXPECT_EQ(ball->Owner(), &other);
    EXPECT_EQ(ball->Parent(), view);
    EXPECT_EQ(view->Owner(), &form);
}

TEST_F(SceneObjectTest, FreeingAParentFreesItsChildrenWhoeverOwnsThem)
{
    SceneOwner other;
    Group* group = MakeObject();
    auto* child = new Ball(&other);
    child->SetParent(group);
    auto* grandchild = new Ball(&other);
    grandchild->SetParent(child);
    // Deleting the group also frees the two balls below it, even though `other` owns them. Their
    // owner must then stop listing them, or freeing `other` at the end of the scope would free
    // them a second time.
    delete group;
    EXPECT_EQ(view->ChildCount(), 0u);
    // `other` no longer lists them: freeing it must not free them again (ASan).
}

TEST_F(SceneObjectTest, FreeingTheOwnerFreesWhatItOwnsWhereverItHangs)
{
    // Held in a unique_ptr so the owner can be freed in the middle of the test. It owns five balls
    // placed under `view`, and with the fixture's group that makes 6 children. After the reset
    // only the group is left.
    auto other = std::make_unique<SceneOwner>();
    for (int i = 0; i < 5; ++i)
        (new Ball(other.get()))->SetParent(view);
    MakeObject();
    EXPECT_EQ(view->ChildCount(), 6u);
    other.reset();
    EXPECT_EQ(view->ChildCount(), 1u);
}

TEST_F(SceneObjectTest, FreeingOneOfManyOwnedObjects)
{
    std::vector<Ball*> balls;
    for (int i = 0; i < 100; ++i) {
        balls.push_back(new Ball(&form));
        balls.back()->SetParent(view);
    }
    // Out of order, from the middle, first and last.
    for (int i : {50, 0, 99, 51, 49, 1, 98})
        delete balls[static_cast<std::size_t>(i)];
    // 100 balls minus the 7 deleted leaves 93, and the survivors must keep their order of
    // attachment.
    EXPECT_EQ(view->ChildCount(), 93u);
    std::vector<SceneObject*> expected;
    // Rebuilds the expected list by skipping the same seven indices that were deleted above.
    for (int i = 0; i < 100; ++i)
        if (i != 50 && i != 0 && i != 99 && i != 51 && i != 49 && i != 1 && i != 98)
            expected.push_back(balls[static_cast<std::size_t>(i)]);
    EXPECT_EQ(ChildrenOf(*view), expected);
}

TEST_F(SceneObjectTest, ViewFreedInsideAnotherObjectTakesItsSceneAlong)
{
    auto* frame = new Group(&form);
    // A second view nested inside `frame` becomes the root of everything below it. With its own
    // clock set, the animation started at 196 registers there (count 1). Deleting `frame` frees
    // `inner` and its scene, and that must take the animation off the clock (count 0).
    auto* inner = new SceneRoot(&form);
    inner->SetParent(frame);
    inner->SetClock(&clock);
    Group* object = MakeObject(inner);
    frame->SetParent(view);
    EXPECT_EQ(frame->Root(), view);
    EXPECT_EQ(inner->Root(), inner); // a view is the root of what it holds
    EXPECT_EQ(object->Root(), inner);
    MakeAnimation(object, 0, 1, 1)->Start();
    EXPECT_EQ(clock.Count(), 1u);
    delete frame;
    EXPECT_EQ(clock.Count(), 0u);
}

TEST_F(SceneObjectTest, ParentedVisibleNeedsEveryAncestor)
{
    Group* group = MakeObject();
    Group* child = MakeObject(group);
    EXPECT_TRUE(child->ParentedVisible());
    // Visible() is only the object's own flag. ParentedVisible() is false as soon as any ancestor,
    // `view` included, is hidden.
    group->SetVisible(false);
    EXPECT_TRUE(child->Visible());
    EXPECT_FALSE(child->ParentedVisible());
    group->SetVisible(true);
    view->SetVisible(false);
    EXPECT_FALSE(child->ParentedVisible());
}

TEST_F(SceneObjectTest, FreeingTheViewsCameraTakesItOutOfTheView)
{
    // The camera is both a child of the view and its chosen camera, so freeing it must also clear
    // the view's pointer.
    auto* camera = new Camera(&form);
    camera->SetParent(view);
    view->SetCamera(camera);
    delete camera;
    EXPECT_EQ(view->Camera(), nullptr);
}

// --- Revision ---------------------------------------------------------------------

// Parent changes are counted only when a placed object joins or leaves one.
TEST_F(SceneObjectTest, EveryVisibleChangeMovesTheRevision)
{
    auto* text = new Text3D(&form);
    Group* group = MakeObject();
    auto* ball = new Ball(&form);
    ball->SetParent(group);
    auto* other = new FlatMaterial(&form);
    struct Change {
        const char* name;
        std::function<void()> apply;
        bool parentChange;
    };
    // The entries run in order against the same objects, so each one depends on those before it.
    // "attach" places `text` under `group` so that the later changes count. "tick" advances the
    // animation started by the entry before it. "free" deletes `group`, which still holds the
    // placed `ball`, so that entry is a parent change.
    const Change changes[] = {
        {"attach", [&] { text->SetParent(group); }, true},
        {"position", [&] { text->Position.SetX(1); }, false},
        {"rotation", [&] { text->RotationAngle.SetY(30); }, false},
        {"scale",
         [&] {
             text->Scale.SetPoint({2, 2, 2});
         },
         false},
        {"size", [&] { text->SetWidth(7); }, false},
        {"text", [&] { text->SetText("R(2)"); }, false},
        {"font", [&] { text->SetFontSize(5); }, false},
        {"align", [&] { text->SetHorzTextAlign(TextAlign::Leading); }, false},
        {"material", [&] { text->SetMaterialSource(other); }, false},
        {"ball's material", [&] { ball->SetMaterialSource(other); }, false},
        {"view colour", [&] { view->SetColor(0xFF102030); }, false},
        {"animation", [&] { MakeAnimation(text, 0, 3, 1)->Start(); }, false},
        {"tick", [&] { Advance(0.5); }, false},
        {"visible", [&] { text->SetVisible(false); }, false},
        {"detach", [&] { text->SetParent(nullptr); }, true},
        {"free", [&] { delete group; }, true},
    };
    // Every entry must raise Revision. ParentChangeCount must move for exactly the entries marked
    // as parent changes, and for no others.
    for (const Change& change : changes) {
        const auto before = view->Revision();
        const auto changesBefore = view->ParentChangeCount();
        change.apply();
        EXPECT_GT(view->Revision(), before) << change.name;
        EXPECT_EQ(view->ParentChangeCount() != changesBefore, change.parentChange) << change.name;
    }
}

// A view follows the balls that came and went by these, without walking the
// scene: each change in order, a freed object by its address.
TEST_F(SceneObjectTest, ParentChangesTellWhoJoinedOrLeftWhichParent)
{
    Group* group = MakeObject();
    auto* ball = new Ball(&form);
    auto* outside = new Group(&form);
    auto* loose = new Group(&form);
    auto* unplaced = new FlatMaterial(&form);
    // The count before the moves. ParentChangesSince(seen) then returns everything logged after
    // it, in order.
    const std::uint64_t seen = view->ParentChangeCount();
    ball->SetParent(group);
    ball->SetParent(view);
    outside->SetParent(ball);
    outside->SetParent(nullptr); // under no root: not this view's
    outside->SetParent(loose);
    unplaced->SetParent(group); // has no place in space
    // Noted before the objects are freed: afterwards only their addresses count.
    struct Expected {
        const SceneObject* object;
        const SceneObject* parent;
        bool ball;
    };
    // Traced from the calls above. The first attach logs one join. Moving `ball` from `group` to
    // `view` logs a leave and then a join. `outside` joins and leaves `ball`. The move under
    // `loose` (no root) and the placing of `unplaced` log nothing. Each deletion logs a leave.
    const Expected expected[] = {
        {ball, group, true},       {ball, nullptr, true}, {ball, view, true},      {outside, ball, false},
        {outside, nullptr, false}, {ball, nullptr, true}, {group, nullptr, false},
    };
    delete ball;
    delete group;

    // Read after both deletions, so the entries for `ball` and `group` can only be compared by
    // address, which is why `expected` was filled before the deletes.
    const auto changes = view->ParentChangesSince(seen);
    ASSERT_TRUE(changes);
    ASSERT_EQ(changes->size(), std::size(expected));
    for (std::size_t i = 0; i < changes->size(); ++i) {
        const ParentChange& change = (*changes)[i];
        EXPECT_EQ(change.Object, expected[i].object) << i;
        EXPECT_EQ(change.Parent, expected[i].parent) << i;
        EXPECT_EQ(change.Ball, expected[i].ball) << i;
    }
    // Asking from the current count gives an empty list, while asking from beyond it gives no list
    // at all.
    EXPECT_TRUE(view->ParentChangesSince(view->ParentChangeCount())->empty());
    EXPECT_FALSE(view->ParentChangesSince(view->ParentChangeCount() + 1));
}

// Only the latest changes are kept: a view that comes back after many more
// is told that it missed some, and walks the scene again.
TEST_F(SceneObjectTest, OldParentChangesAreForgotten)
{
    Group* group = MakeObject();
    const std::uint64_t seen = view->ParentChangeCount();
    // Even `i` detaches and odd `i` attaches again, so each pass logs exactly one entry. The last
    // pass (39999) attaches, which is why the newest entry's parent is `view`.
    for (int i = 0; i < 40000; ++i)
        group->SetParent(i % 2 == 0 ? nullptr : view);
    EXPECT_EQ(view->ParentChangeCount(), seen + 40000);
    // Far more changes than the log keeps have passed since `seen`, so the answer is none rather
    // than a partial list, while the latest 100 are still there.
    EXPECT_FALSE(view->ParentChangesSince(seen));
    const auto latest = view->ParentChangesSince(view->ParentChangeCount() - 100);
    ASSERT_TRUE(latest);
    ASSERT_EQ(latest->size(), 100u);
    EXPECT_EQ(latest->back().Parent, view);
}

// A view tells the objects to copy again by the revision of their last
// change, even one that took the address of an object it copied.
TEST_F(SceneObjectTest, LastChangeIsTheRevisionOfTheObjectsOwnLastChange)
{
    Group* object = MakeObject();
    Group* other = MakeObject();
    // An object's LastChange is the view revision of its own latest change. Setting the same value
    // again, or changing another object, leaves it unchanged.
    object->Position.SetX(4);
    const auto changed = object->LastChange();
    EXPECT_EQ(changed, view->Revision());
    other->Position.SetX(4);
    object->Position.SetX(4);
    EXPECT_EQ(object->LastChange(), changed);
    delete object;
    // The new object may take the freed one's address, yet its LastChange must still be later than
    // the freed one's, so a view cannot mistake it for the copy it already made.
    EXPECT_GT(MakeObject()->LastChange(), changed);
}

// Equal values, an already visible object, the same parent, and changes to an object under no root
// must all leave the view's revision unchanged.
TEST_F(SceneObjectTest, EqualValuesAndDetachedObjectsLeaveTheRevision)
{
    Group* object = MakeObject();
    object->Position.SetPoint({1, 2, 3});
    auto* detached = new Group(&form);
    const auto before = view->Revision();
    object->Position.SetPoint({1, 2, 3});
    object->SetVisible(true);
    object->SetParent(view);
    detached->Position.SetX(5);
    EXPECT_EQ(view->Revision(), before);
}

// LayoutRevision moves only for what shapes the text's layout. Setting the same text again, moving
// the object or hiding it leaves it unchanged.
TEST_F(SceneObjectTest, LayoutRevisionCountsOnlyWhatShapesTheText)
{
    auto* text = new Text3D(&form);
    struct Change {
        const char* name;
        std::function<void()> apply;
        bool layout;
    };
    const Change changes[] = {
        {"text", [&] { text->SetText("abc"); }, true},
        {"width", [&] { text->SetWidth(3); }, true},
        {"height", [&] { text->SetHeight(3); }, true},
        {"font size", [&] { text->SetFontSize(4); }, true},
        {"alignment", [&] { text->SetVertTextAlign(TextAlign::Leading); }, true},
        {"same text", [&] { text->SetText("abc"); }, false},
        {"position", [&] { text->Position.SetY(3); }, false},
        {"visible", [&] { text->SetVisible(false); }, false},
    };
    // Each entry is checked against the revision just before it, so only its own effect is
    // measured.
    for (const Change& change : changes) {
        const auto before = text->LayoutRevision();
        change.apply();
        EXPECT_EQ(text->LayoutRevision() != before, change.layout) << change.name;
    }
}

// --- Clone ---------------------------------------------------------------------------

TEST_F(SceneObjectTest, CloneCopiesStoredPropertiesOnly)
{
    auto* material = new FlatMaterial(&form, 0xFF00FF00);
    auto* back = new FlatMaterial(&form);
    auto* text = new Text3D(&form);
    text->Name = "LabelTemplate";
    text->SetParent(view);
    text->Tag = 7;
    text->Position.SetPoint({1, 2, 3});
    text->RotationAngle.SetPoint({10, 20, 30});
    text->Scale.SetPoint({0.1f, 0.5f, 1});
    text->SetWidth(10);
    text->SetHeight(2);
    text->SetDepth(0.3f);
    text->SetVisible(false);
    text->SetText("R(1)");
    text->SetFontSize(4);
    text->SetHorzTextAlign(TextAlign::Leading);
    text->SetSides(SideFront | SideBack);
    text->SetMaterialSource(material);
    text->SetMaterialBackSource(back);

    SceneOwner other;
    // The clone takes the given owner, no parent, no root and no name. It keeps the stored values,
    // shares the text's storage with the source, and keeps the Center vertical alignment that was
    // never set.
    auto* copy = text->CloneAs<Text3D>(&other);
    EXPECT_EQ(copy->Kind(), ObjectKind::Text3D);
    EXPECT_TRUE(copy->Name.Empty());
    EXPECT_EQ(copy->Owner(), &other);
    EXPECT_EQ(copy->Parent(), nullptr);
    EXPECT_EQ(copy->Root(), nullptr);
    EXPECT_EQ(copy->Tag, 7);
    EXPECT_EQ(copy->Position.Point(), (Vector3{1, 2, 3}));
    EXPECT_EQ(copy->RotationAngle.Point(), (Vector3{10, 20, 30}));
    EXPECT_EQ(copy->Scale.Point(), (Vector3{0.1f, 0.5f, 1}));
    EXPECT_EQ(copy->Width(), 10);
    EXPECT_EQ(copy->Height(), 2);
    EXPECT_EQ(copy->Depth(), 0.3f);
    EXPECT_FALSE(copy->Visible());
    EXPECT_TRUE(copy->Text().SharesWith(text->Text()));
    EXPECT_EQ(copy->Font().Size, 4);
    EXPECT_EQ(copy->HorzTextAlign(), TextAlign::Leading);
    EXPECT_EQ(copy->VertTextAlign(), TextAlign::Center);
    EXPECT_EQ(copy->Sides(), SideFront | SideBack);
    EXPECT_EQ(copy->MaterialSource(), material);
    EXPECT_EQ(copy->MaterialBackSource(), back);
    EXPECT_EQ(copy->MaterialShaftSource(), nullptr);

    // The copy's setters tell the copy, not the source.
    copy->SetParent(view);
    // The clone has its own properties, so changing it leaves the source at X = 1.
    copy->Position.SetX(9);
    EXPECT_EQ(text->Position.X(), 1);
    EXPECT_EQ(copy->Position.X(), 9);
}

TEST_F(SceneObjectTest, CloneCopiesEveryAnimationFieldButNoRunState)
{
    Group* object = MakeObject();
    // This animation waits 0.5 s and then runs; Advance(0.75) leaves it running on the clock while
    // it is copied.
    FloatAnimation* source = MakeAnimation(object, 1, 2, 3, "Position.Y");
    source->Name = "SpinTemplate";
    source->SetDelay(0.5f);
    source->SetLoop(true);
    source->SetAutoReverse(true);
    source->SetInverse(true);
    source->Enabled = true;
    source->Tag = 30;
    source->SetInterpolation(EasingCurve::Bounce);
    source->SetAnimationType(EasingMode::InOut);
    FinishLog finished;
    source->OnFinish = finished.Handler();
    source->Start();
    Advance(0.75);

    // The copy keeps every setting but has no run state: it is not running, has no resolved
    // target, its time is 0 and no delay remains. The clock still counts only the source.
    auto* copy = source->CloneAs<FloatAnimation>(&form);
    EXPECT_TRUE(copy->Name.Empty());
    EXPECT_EQ(copy->Parent(), nullptr);
    EXPECT_TRUE(copy->PropertyName.SharesWith(source->PropertyName));
    EXPECT_EQ(copy->StartValue(), 1);
    EXPECT_EQ(copy->StopValue(), 2);
    EXPECT_EQ(copy->Duration(), 3);
    EXPECT_EQ(copy->Delay(), 0.5f);
    EXPECT_TRUE(copy->Loop());
    EXPECT_TRUE(copy->AutoReverse());
    EXPECT_TRUE(copy->Inverse());
    EXPECT_TRUE(copy->Enabled);
    EXPECT_EQ(copy->Tag, 30);
    EXPECT_EQ(copy->Interpolation(), EasingCurve::Bounce);
    EXPECT_EQ(copy->AnimationType(), EasingMode::InOut);
    EXPECT_FALSE(copy->Running());
    EXPECT_FALSE(copy->TargetResolved());
    EXPECT_EQ(copy->CurrentTime(), 0);
    EXPECT_EQ(copy->RemainingDelay(), 0);
    EXPECT_EQ(clock.Count(), 1u);

    // With no delay and no duration the copy finishes as soon as it starts, and the copied
    // OnFinish reports the copy as its sender.
    copy->SetParent(object);
    copy->SetDelay(0);
    copy->SetDuration(0);
    copy->Start(); // the copied handler is called for the copy
    EXPECT_EQ(finished.senders, std::vector<SceneObject*>{copy});
}

TEST_F(SceneObjectTest, CloneCopiesChildrenRecursivelyInOrder)
{
    auto* material = new LitMaterial(&form);
    auto* ball = new Ball(&form);
    ball->SetParent(view);
    ball->SetMaterialSource(material);
    ball->SetVisible(false);
    // The order of the animations is checked against this array, and the child at index 3 is the
    // group `inner`.
    const char* const paths[] = {"RotationAngle.Y", "Position.Y", "Position.X"};
    for (const char* path : paths) {
        FloatAnimation* animation = MakeAnimation(ball, 0, 1, 2, path);
        animation->Enabled = true;
    }
    Group* inner = MakeObject(ball);
    MakeAnimation(inner, 5, 6, 1);

    auto* copy = ball->CloneAs<Ball>(&form);
    EXPECT_EQ(copy->MaterialSource(), material);
    ASSERT_EQ(copy->ChildCount(), 4u);
    std::vector<SceneObject*> children = ChildrenOf(*copy);
    // Each child is a new object of the same kind, parented to the copy, owned by `form`, and with
    // the same property path at the same index.
    for (std::size_t i = 0; i < 3; ++i) {
        auto* animation = static_cast<FloatAnimation*>(children[i]);
        EXPECT_EQ(animation->Kind(), ObjectKind::FloatAnimation);
        EXPECT_EQ(animation->Parent(), copy);
        EXPECT_EQ(animation->Owner(), &form);
        EXPECT_EQ(animation->PropertyName, paths[i]);
        EXPECT_NE(animation, ChildrenOf(*ball)[i]);
    }
    ASSERT_EQ(children[3]->ChildCount(), 1u);
    EXPECT_EQ(static_cast<FloatAnimation*>(children[3]->FirstChild())->StartValue(), 5);

    // Copies of enabled animations do not start by themselves.
    copy->SetParent(view);
    copy->SetVisible(true);
    // The source animations were enabled but never started, and their copies do not register with
    // the clock either.
    EXPECT_EQ(clock.Count(), 0u);
}

TEST_F(SceneObjectTest, CloneOfEveryKindKeepsItsKindAndLooks)
{
    auto* grid = new Grid(&form);
    grid->SetMarks(1);
    grid->SetFrequency(0.5f);
    grid->SetLineColor(0xFF5F9EA0);
    auto* light = new Light(&form);
    light->SetColor(0xFF808080);
    light->SetLightType(LightKind::Point);
    auto* camera = new Camera(&form);
    camera->SetAngleOfView(30);
    auto* lit = new LitMaterial(&form);
    lit->Texture = "ball";
    lit->Shininess = 12;

    // Each kind copies its own fields. Plane and Group are copied through the base Clone, and
    // Kind() must still report the right type.
    auto* gridCopy = grid->CloneAs<Grid>(&form);
    EXPECT_EQ(gridCopy->Marks(), 1);
    EXPECT_EQ(gridCopy->Frequency(), 0.5f);
    EXPECT_EQ(gridCopy->LineColor(), 0xFF5F9EA0u);
    auto* lightCopy = light->CloneAs<Light>(&form);
    EXPECT_EQ(lightCopy->Color(), 0xFF808080u);
    EXPECT_EQ(lightCopy->LightType(), LightKind::Point);
    EXPECT_EQ(camera->CloneAs<Camera>(&form)->AngleOfView(), 30);
    auto* litCopy = lit->CloneAs<LitMaterial>(&form);
    EXPECT_EQ(litCopy->Texture, "ball");
    EXPECT_EQ(litCopy->Shininess, 12);
    EXPECT_EQ((new Plane(&form))->Clone(&form)->Kind(), ObjectKind::Plane);
    EXPECT_EQ((new Group(&form))->Clone(&form)->Kind(), ObjectKind::Group);
    EXPECT_EQ((new FlatMaterial(&form, 0xFF123456))->CloneAs<FlatMaterial>(&form)->Color, 0xFF123456u);
}

} // namespace
} // namespace tessivar::scene::testing
