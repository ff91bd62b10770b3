#include "SceneRoot.h"

#include "Camera.h"

namespace tessivar::scene {

namespace {

// Parent changes kept for the views: more than the steps of a fast run
// make between two frames. Past twice as many, the older half is dropped.
constexpr std::size_t KeptParentChanges = 16384;

} // namespace

SceneRoot::SceneRoot(SceneObject* owner) : SceneObject(owner)
{
    root_ = this;
}

SceneRoot::~SceneRoot()
{
    // While this is still a view: the children count its revision as they go.
    FreeChildren();
    DetachFromParent();
}

void SceneRoot::SetColor(Argb color)
{
    SetField(color_, color);
}

void SceneRoot::SetCamera(scene::Camera* camera)
{
    SetField(camera_, camera);
}

void SceneRoot::SetUsingDesignCamera(bool value)
{
    SetField(usingDesignCamera_, value);
}

void SceneRoot::SetSize(float width, float height)
{
    if (width_ == width && height_ == height)
        return;
    width_ = width;
    height_ = height;
    Changed();
}

std::optional<std::span<const ParentChange>> SceneRoot::ParentChangesSince(std::uint64_t seen) const
{
    if (seen < forgottenParentChanges_ || seen > ParentChangeCount())
        return std::nullopt;
    return std::span<const ParentChange>(parentChanges_).subspan(seen - forgottenParentChanges_);
}

void SceneRoot::NoteParentChange(const SceneObject& object, const SceneObject* parent, bool ball)
{
    if (parentChanges_.size() == 2 * KeptParentChanges) {
        parentChanges_.erase(parentChanges_.begin(), parentChanges_.begin() + KeptParentChanges);
        forgottenParentChanges_ += KeptParentChanges;
    }
    parentChanges_.push_back({&object, parent, ball});
}

SceneObject* SceneRoot::CloneSelf(SceneObject* owner) const
{
    auto* copy = new SceneRoot(owner);
    copy->color_ = color_;
    copy->width_ = width_;
    copy->height_ = height_;
    copy->usingDesignCamera_ = usingDesignCamera_;
    return copy;
}

} // namespace tessivar::scene
