#include "BallMoves.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace tessivar::render {

namespace {

using scene::ObjectKind;

// The addresses of the balls that left, asked about every step: a bitmap
// that fits the first-level cache answers most of them.
class LeftBalls {
public:
    void Add(const scene::SceneObject* ball)
    {
        const std::size_t bit = BitOf(ball);
        bits_[bit / 64] |= std::uint64_t{1} << (bit % 64);
        balls_.push_back(ball);
    }

    // Before the first Has.
    void Seal() { std::sort(balls_.begin(), balls_.end()); }
    bool Empty() const { return balls_.empty(); }

    bool Has(const scene::SceneObject* ball) const
    {
        const std::size_t bit = BitOf(ball);
        return (bits_[bit / 64] >> (bit % 64) & 1) != 0 && std::binary_search(balls_.begin(), balls_.end(), ball);
    }

private:
    static constexpr int Bits = 16;

    static std::size_t BitOf(const scene::SceneObject* ball)
    {
        const auto address = reinterpret_cast<std::uintptr_t>(ball);
        return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ULL) >> (64 - Bits));
    }

    std::array<std::uint64_t, (std::size_t{1} << Bits) / 64> bits_{};
    std::vector<const scene::SceneObject*> balls_;
};

// A ball that joined a parent among the changes; Ball is null once it left
// again.
struct Arrival {
    const scene::SceneObject* Ball;
    const scene::SceneObject* Parent;
};

// Where the balls that join `parent` go among the steps, and the parent's
// index among those that are not balls.
struct Place {
    std::size_t At;
    std::uint32_t Parent;
};

// Nothing when the parent is not among the steps, or is a ball, whose
// children are not drawn.
std::optional<Place> PlaceUnder(const scene::SceneRoot& viewport, const scene::SceneObject* parent,
                                const std::vector<OutlineStep>& steps)
{
    if (parent == &viewport)
        return Place{steps.size(), OutlineStep::Viewport};
    std::uint32_t placed = 0;
    std::size_t at = 0;
    for (; at < steps.size() && steps[at].Object != parent; ++at)
        if (steps[at].Kind != ObjectKind::Ball)
            ++placed;
    if (at == steps.size() || steps[at].Kind == ObjectKind::Ball)
        return std::nullopt;
    // The steps are in walk order: the parent's descendants follow it, up to
    // the first step whose parent comes before it.
    for (++at; at < steps.size(); ++at) {
        const std::uint32_t above = steps[at].Parent;
        if (above == OutlineStep::Viewport || above < placed)
            break;
    }
    return Place{at, placed};
}

} // namespace

bool FollowBallMoves(const scene::SceneRoot& viewport, std::span<const scene::ParentChange> changes,
                     std::vector<OutlineStep>& steps)
{
    LeftBalls left;
    std::vector<Arrival> arrivals;
    std::unordered_map<const scene::SceneObject*, std::size_t> arrivalOf;
    for (const scene::ParentChange& change : changes) {
        if (!change.Ball)
            return false;
        if (change.Parent) {
            arrivalOf[change.Object] = arrivals.size();
            arrivals.push_back({change.Object, change.Parent});
        } else if (const auto arrived = arrivalOf.find(change.Object); arrived != arrivalOf.end()) {
            // Another ball may take its address later: it is forgotten now.
            arrivals[arrived->second].Ball = nullptr;
            arrivalOf.erase(arrived);
        } else {
            left.Add(change.Object);
        }
    }
    if (!left.Empty()) {
        left.Seal();
        std::erase_if(steps,
                      [&](const OutlineStep& step) { return step.Kind == ObjectKind::Ball && left.Has(step.Object); });
    }
    // The balls of one parent join it together, in the order they came.
    for (std::size_t first = 0; first < arrivals.size(); ++first) {
        const scene::SceneObject* parent = arrivals[first].Parent;
        if (!arrivals[first].Ball)
            continue;
        const std::optional<Place> place = PlaceUnder(viewport, parent, steps);
        if (!place)
            return false;
        std::vector<OutlineStep> joined;
        for (std::size_t i = first; i < arrivals.size(); ++i) {
            Arrival& arrival = arrivals[i];
            if (!arrival.Ball || arrival.Parent != parent)
                continue;
            joined.push_back({static_cast<const scene::Ball*>(arrival.Ball), place->Parent, ObjectKind::Ball});
            arrival.Ball = nullptr;
        }
        steps.insert(steps.begin() + static_cast<std::ptrdiff_t>(place->At), joined.begin(), joined.end());
    }
    return true;
}

} // namespace tessivar::render
