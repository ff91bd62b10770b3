/*
 * Keeps each parent's children in an intrusive doubly linked sibling list and each owner's objects
 * in a second such list. SetParent unlinks the object, appends it at the new parent's tail, pushes
 * the new root down the subtree and then reports the move to that root. Destruction leaves parent
 * and owner first, then frees children and owned objects. Each of those unlinks itself in its own
 * destructor.
 */
#include "SceneObject.h"

#include "PlacedObject.h"
#include "SceneRoot.h"

#include <array>

namespace tessivar::scene {

namespace {

// Deeper paths name nothing in this scene.
constexpr std::size_t MaxPathComponents = 8;

} // namespace

SceneObject::SceneObject(SceneObject* owner)
{
    if (owner)
        owner->AddOwned(this);
}

SceneObject::~SceneObject()
{
    // Leave parent and owner first, so that nothing freed below reaches back here.
    DetachFromParent();
    if (owner_)
        owner_->RemoveOwned(this);
    FreeChildren();
    FreeOwned();
}

void SceneObject::DetachFromParent()
{
    if (parent_) {
        // Both run before the links are cleared, while root_ still names the scene being left, so
        // the revision and the leave record reach that scene.
        Changed();
        ParentChangeNoted(nullptr);
        SceneObject& parent = *parent_;
        (previousSibling_ ? previousSibling_->nextSibling_ : parent.firstChild_) = nextSibling_;
        (nextSibling_ ? nextSibling_->previousSibling_ : parent.lastChild_) = previousSibling_;
        --parent.childCount_;
        parent_ = previousSibling_ = nextSibling_ = nullptr;
    }
}

void SceneObject::FreeChildren()
{
    // Each deleted child detaches in its own destructor, so lastChild_ moves back to its previous
    // sibling and the loop ends on an empty list.
    while (lastChild_)
        delete lastChild_;
}

void SceneObject::FreeOwned()
{
    // The deleted object's destructor calls RemoveOwned on this owner, which advances firstOwned_.
    while (firstOwned_)
        delete firstOwned_;
}

void SceneObject::AddOwned(SceneObject* object)
{
    object->owner_ = this;
    object->previousOwned_ = nullptr;
    object->nextOwned_ = firstOwned_;
    if (firstOwned_)
        firstOwned_->previousOwned_ = object;
    firstOwned_ = object;
}

void SceneObject::RemoveOwned(SceneObject* object)
{
    (object->previousOwned_ ? object->previousOwned_->nextOwned_ : firstOwned_) = object->nextOwned_;
    if (object->nextOwned_)
        object->nextOwned_->previousOwned_ = object->previousOwned_;
    object->owner_ = object->previousOwned_ = object->nextOwned_ = nullptr;
}

void SceneObject::SetParent(SceneObject* parent)
{
    if (parent == parent_)
        return;
    for (const SceneObject* above = parent; above; above = above->parent_)
        if (above == this)
            return; // would make a cycle

    DetachFromParent();
    // Cached while the object is still whole, because ParentChangeNoted reads kind_ even from the
    // destructor, where Kind() cannot be asked.
    kind_ = Kind();
    if (parent) {
        parent_ = parent;
        previousSibling_ = parent->lastChild_;
        (previousSibling_ ? previousSibling_->nextSibling_ : parent->firstChild_) = this;
        parent->lastChild_ = this;
        ++parent->childCount_;
    }
    // Set before Changed, so the change counts in the new root. With no parent, an object other
    // than a SceneRoot gets a null root_, and Changed then records nothing.
    SetRootOfSubtree(parent ? parent->root_ : nullptr);
    Changed();
    // Leaving was already reported in DetachFromParent, so only a join needs a record here.
    if (parent)
        ParentChangeNoted(parent);
    ParentChanged();
}

void SceneObject::SetRootOfSubtree(SceneRoot* root)
{
    // A view is the root of what it holds, wherever it hangs.
    if (root_ == root || Kind() == ObjectKind::Root)
        return;
    root_ = root;
    for (SceneObject* child : Children())
        child->SetRootOfSubtree(root);
}

SceneObject* SceneObject::Clone(SceneObject* owner) const
{
    SceneObject* copy = CloneSelf(owner);
    copy->Tag = Tag;
    copy->visible_ = visible_;
    for (const SceneObject* child : Children())
        child->Clone(owner)->SetParent(copy);
    return copy;
}

FloatTarget SceneObject::FindFloatProperty(std::string_view path)
{
    std::array<std::string_view, MaxPathComponents> components;
    std::size_t count = 0;
    // Splits at each dot: "Position.X" gives "Position" and "X", with count 2. A ninth component
    // makes the whole lookup return an empty target. An empty path yields one empty component.
    for (;;) {
        if (count == components.size())
            return {};
        const std::size_t dot = path.find('.');
        components[count++] = path.substr(0, dot);
        if (dot == std::string_view::npos)
            break;
        path.remove_prefix(dot + 1);
    }
    return ResolveFloat(components.data(), count);
}

FloatTarget SceneObject::ResolveFloat(const std::string_view*, std::size_t)
{
    return {};
}

void SceneObject::SetVisibleFlag(bool visible)
{
    SetField(visible_, visible);
}

} // namespace tessivar::scene
