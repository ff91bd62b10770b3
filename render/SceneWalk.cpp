#include "SceneWalk.h"

#include "BallContacts.h"
#include "BallMoves.h"

#include <limits>

namespace tessivar::render {

namespace {

using scene::ObjectKind;

constexpr std::uint32_t NoParent = std::numeric_limits<std::uint32_t>::max();

// Fills a frame with the visible objects as a pass meets them.
class FrameBuilder {
public:
    FrameBuilder(SceneFrame& frame, BallSink& balls) : frame_(frame), balls_(balls) {}

    // An object that is not a ball, placed by `world`.
    void Add(const scene::PlacedObject& object, ObjectKind kind, const scene::Matrix4& world)
    {
        switch (kind) {
        case ObjectKind::Plane:
            frame_.Planes.push_back({static_cast<const scene::Plane*>(&object), world});
            break;
        case ObjectKind::Text3D:
            frame_.Texts.push_back({static_cast<const scene::Text3D*>(&object), world});
            break;
        case ObjectKind::Grid:
            frame_.Grids.push_back({static_cast<const scene::Grid*>(&object), world});
            break;
        case ObjectKind::Light:
            AddLight(static_cast<const scene::Light&>(object));
            break;
        default:
            break;
        }
    }

    // A ball; `parentIndex` is NoParent until the parent's first ball gives
    // its world a place in the frame.
    void AddBall(const scene::Ball& ball, std::uint32_t& parentIndex, const scene::Matrix4& parentWorld)
    {
        if (parentIndex == NoParent) {
            parentIndex = static_cast<std::uint32_t>(frame_.BallParents.size());
            frame_.BallParents.push_back(parentWorld);
        }
        balls_.Add(ball, parentIndex);
    }

private:
    void AddLight(const scene::Light& light)
    {
        if (!frame_.Light && light.LightType() == scene::LightKind::Directional)
            frame_.Light = &light;
    }

    SceneFrame& frame_;
    BallSink& balls_;
};

// The pass down the scene's children: it notes every placed object as a
// step, shown or not, so that showing or hiding one leaves the steps as they
// are, and fills the frame with those shown. A ball's children are not
// looked at, which would cost a cache miss per ball.
class Walker {
public:
    Walker(FrameBuilder& frame, std::vector<OutlineStep>& steps) : frame_(frame), steps_(steps) {}

    void VisitChildren(const scene::SceneObject& parent, const scene::Matrix4& parentWorld, std::uint32_t parentStep,
                       bool parentShown)
    {
        std::uint32_t ballParent = NoParent;
        for (const scene::SceneObject* child : parent.Children()) {
            const ObjectKind kind = child->Kind();
            if (!scene::IsPlaced(kind))
                continue;
            const auto& object = static_cast<const scene::PlacedObject&>(*child);
            steps_.push_back({&object, parentStep, kind});
            const bool shown = parentShown && object.Visible();
            if (kind == ObjectKind::Ball) {
                if (shown)
                    frame_.AddBall(static_cast<const scene::Ball&>(object), ballParent, parentWorld);
                continue;
            }
            const scene::Matrix4 world = shown ? object.LocalMatrix() * parentWorld : scene::Matrix4::Identity();
            if (shown)
                frame_.Add(object, kind, world);
            const auto step = static_cast<std::uint32_t>(placedParents_++);
            if (object.FirstChild())
                VisitChildren(object, world, step, shown);
        }
    }

private:
    FrameBuilder& frame_;
    std::vector<OutlineStep>& steps_;
    std::size_t placedParents_ = 0;
};

SceneFrame Walk(const scene::SceneRoot& viewport, BallSink& balls, std::vector<OutlineStep>& steps)
{
    SceneFrame frame;
    FrameBuilder builder(frame, balls);
    steps.clear();
    Walker(builder, steps).VisitChildren(viewport, scene::Matrix4::Identity(), OutlineStep::Viewport, true);
    return frame;
}

// The objects lie apart on the heap: a miss per object, one after another,
// would be most of a pass. Fetching those a few steps ahead overlaps them.
constexpr std::size_t PrefetchAhead = 8;

void Prefetch(const scene::SceneObject& object)
{
    const auto* bytes = reinterpret_cast<const char*>(&object);
    for (std::size_t line = 0; line < sizeof(scene::Ball); line += 64)
        __builtin_prefetch(bytes + line);
}

// The walk again, the same objects in the same order, with their values now.
SceneFrame Replay(const std::vector<OutlineStep>& steps, BallSink& balls)
{
    SceneFrame frame;
    FrameBuilder builder(frame, balls);
    // Of each step that is not a ball, and of the viewport.
    struct Parent {
        scene::Matrix4 World;
        std::uint32_t BallParent; // its place in the frame's BallParents
        bool Shown;
    };
    std::vector<Parent> parents;
    Parent viewport{scene::Matrix4::Identity(), NoParent, true};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (i + PrefetchAhead < steps.size())
            Prefetch(*steps[i + PrefetchAhead].Object);
        const OutlineStep& step = steps[i];
        Parent& parent = step.Parent == OutlineStep::Viewport ? viewport : parents[step.Parent];
        const bool shown = parent.Shown && step.Object->Visible();
        if (step.Kind == ObjectKind::Ball) {
            if (shown)
                builder.AddBall(static_cast<const scene::Ball&>(*step.Object), parent.BallParent, parent.World);
            continue;
        }
        const scene::Matrix4 world = shown ? step.Object->LocalMatrix() * parent.World : scene::Matrix4::Identity();
        if (shown)
            builder.Add(*step.Object, step.Kind, world);
        parents.push_back({world, NoParent, shown});
    }
    return frame;
}

// The poses of the balls by material, in order of first appearance.
class PoseBatches final : public BallSink {
public:
    struct Batch {
        const scene::Material* Material;
        std::vector<BallPose> Poses;
    };

    void Add(const scene::Ball& ball, std::uint32_t parent) override
    {
        // Balls come in long runs of one material: try the last batch first.
        if (last_ >= batches_.size() || batches_[last_].Material != ball.MaterialSource())
            last_ = BatchOf(ball.MaterialSource());
        batches_[last_].Poses.push_back(BallPose::Of(ball, parent));
    }

    const std::vector<Batch>& Batches() const { return batches_; }

private:
    std::size_t BatchOf(const scene::Material* material)
    {
        for (std::size_t i = 0; i < batches_.size(); ++i)
            if (batches_[i].Material == material)
                return i;
        batches_.push_back(Batch{material, {}});
        return batches_.size() - 1;
    }

    std::vector<Batch> batches_;
    std::size_t last_ = 0;
};

} // namespace

SceneFrame GatherScene(const scene::SceneRoot& viewport, BallSink& balls)
{
    if (!viewport.Visible())
        return {};
    std::vector<OutlineStep> steps;
    return Walk(viewport, balls, steps);
}

SceneFrame WalkScene(const scene::SceneRoot& viewport, const Frustum& view)
{
    PoseBatches poses;
    SceneFrame frame = GatherScene(viewport, poses);
    const ContactBoxes contacts(frame);
    for (const PoseBatches::Batch& batch : poses.Batches()) {
        frame.Balls.push_back({batch.Material, {}});
        PlaceBalls(batch.Poses, frame.BallParents, view, contacts, frame.Balls.back().Balls);
    }
    return frame;
}

SceneFrame SceneOutline::Gather(const scene::SceneRoot& viewport, BallSink& balls)
{
    if (!viewport.Visible()) {
        viewport_ = nullptr;
        return {};
    }
    if (Follow(viewport))
        return Replay(steps_, balls);
    return Record(viewport, balls);
}

bool SceneOutline::Follow(const scene::SceneRoot& viewport)
{
    if (&viewport != viewport_)
        return false;
    const auto changes = viewport.ParentChangesSince(changesSeen_);
    if (!changes || !FollowBallMoves(viewport, *changes, steps_))
        return false;
    changesSeen_ = viewport.ParentChangeCount();
    return true;
}

SceneFrame SceneOutline::Record(const scene::SceneRoot& viewport, BallSink& balls)
{
    viewport_ = &viewport;
    changesSeen_ = viewport.ParentChangeCount();
    ++walks_;
    return Walk(viewport, balls, steps_);
}

} // namespace tessivar::render
