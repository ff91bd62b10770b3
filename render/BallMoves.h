#pragma once

#include "SceneRoot.h"
#include "SceneWalk.h"

#include <span>
#include <vector>

namespace tessivar::render {

// Brings the steps of a viewport's outline up to date with the parent
// changes that came since they were taken, when only balls joined or left a
// parent: a ball that left is dropped, one that joined goes after the last
// descendant of its parent, as the scene appends it. False when another
// change came, or a ball joined a parent that is not among the steps: the
// steps are then to be recorded anew.
bool FollowBallMoves(const scene::SceneRoot& viewport, std::span<const scene::ParentChange> changes,
                     std::vector<OutlineStep>& steps);

} // namespace tessivar::render
