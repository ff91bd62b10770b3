#pragma once

#include "Materials.h"
#include "SceneObject.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tessivar::scene {

class AnimationClock;
class Camera;

// A placed object that joined a parent (Parent) or left one (Parent null)
// under a root. A view follows these rather than walk the scene again; the
// object may be freed since, so only its address is told, and whether it is
// a ball.
struct ParentChange {
    const SceneObject* Object;
    const SceneObject* Parent;
    bool Ball;
};

// The root of a scene: the 3D view in the window. Objects whose parent chain
// reaches it are attached to a window: their animations run on its clock.
class SceneRoot final : public SceneObject {
public:
    explicit SceneRoot(SceneObject* owner);
    ~SceneRoot() override;
    ObjectKind Kind() const override { return ObjectKind::Root; }

    Argb Color() const { return color_; }
    void SetColor(Argb color);

    // The camera the view is seen through (when UsingDesignCamera is false).
    scene::Camera* Camera() const { return camera_; }
    void SetCamera(scene::Camera* camera);
    bool UsingDesignCamera() const { return usingDesignCamera_; }
    void SetUsingDesignCamera(bool value);

    // Size of the view in pixels; the projection's aspect is Width / Height.
    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetSize(float width, float height);

    void SetVisible(bool visible) { SetVisibleFlag(visible); }

    // The clock that runs the animations of this scene; without one, every
    // animation in it runs immediately.
    AnimationClock* Clock() const { return clock_; }
    void SetClock(AnimationClock* clock) { clock_ = clock; }

    // Grows whenever anything in the scene changes (values, texts, visibility,
    // children, freed objects), animations included: redraw when it moved.
    std::uint64_t Revision() const { return revision_; }
    // How many placed objects joined or left a parent under this root so far.
    std::uint64_t ParentChangeCount() const { return forgottenParentChanges_ + parentChanges_.size(); }
    // The parent changes after the first `seen`, in order; nothing when some
    // of them are no longer kept (only the latest few thousand are).
    std::optional<std::span<const ParentChange>> ParentChangesSince(std::uint64_t seen) const;

protected:
    SceneObject* CloneSelf(SceneObject* owner) const override;

private:
    friend class SceneObject;
    friend class Camera;

    void NoteParentChange(const SceneObject& object, const SceneObject* parent, bool ball);

    std::uint64_t revision_ = 0;
    std::vector<ParentChange> parentChanges_;
    std::uint64_t forgottenParentChanges_ = 0;
    AnimationClock* clock_ = nullptr;
    scene::Camera* camera_ = nullptr;
    Argb color_ = 0xFF000000;
    float width_ = 0, height_ = 0;
    bool usingDesignCamera_ = true;
};

inline void SceneObject::Changed()
{
    if (root_)
        lastChange_ = ++root_->revision_;
}

inline void SceneObject::ParentChangeNoted(const SceneObject* parent)
{
    if (root_ && IsPlaced(kind_))
        root_->NoteParentChange(*this, parent, kind_ == ObjectKind::Ball);
}

} // namespace tessivar::scene
