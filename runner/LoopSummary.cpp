#include "LoopSummary.h"

#include <algorithm>
#include <array>

namespace tessivar {

namespace {

// The passes a search walks, cheapest first; the last, of paths that repeat
// after several trips, is taken on from each trip where its period may end.
constexpr std::array<WalkPlan, 3> kPlans{
    WalkPlan{.returns = 1},
    WalkPlan{.returns = 1, .innerAtHead = true},
    WalkPlan{.returns = 2, .longestPeriod = PassWalk::kLongestPeriod},
};

// Once a leap worth taking is found, or when long periods are not sought,
// periods are sought only as far as paths that merely alternate need: the
// search stays as cheap as the leap.
constexpr int kShortPeriod = 3;

// A leap that skips this many lines per line its search followed ends the
// search; one that skips fewer than kWorthPerCost is not taken, since the
// lines run as fast as it could be applied.
constexpr StepCount kEnoughPerCost = 64;
constexpr StepCount kWorthPerCost = 2;

} // namespace

struct LoopSummary::Search {
    explicit Search(std::span<const compiled::Op> lines) : ops(lines), walk(lines) {}

    bool IsFor(std::span<const compiled::Op> other) const
    {
        return other.data() == ops.data() && other.size() == ops.size();
    }

    // Keeps the leap from the pass just walked if it skips more lines than
    // the best so far, and if asked, its jumps can be counted.
    void Consider(const std::int64_t* reg, LeapRoom room, bool countJumps)
    {
        const PassSeries::Plan found = series.Make(walk, reg, room);
        if (found.lines <= best.lines || (countJumps && !CountJumps(found.passes))) {
            return;
        }
        best = found;
        finals.assign(series.Finals().begin(), series.Finals().end());
        written.assign(walk.Written().begin(), walk.Written().end());
        bestJumps.swap(jumps);
    }

    // The jumps each line of the pass just walked takes over `passes` passes.
    bool CountJumps(Wide passes)
    {
        walk.JumpForms(jumpForms);
        jumps.clear();
        for (const PassWalk::LineForm& form : jumpForms) {
            const std::optional<Wide> total = series.Total(form.perPass, passes);
            if (!total) {
                return false;
            }
            jumps.push_back({.line = form.line, .count = *total});
        }
        return true;
    }

    std::span<const compiled::Op> ops;
    PassWalk walk;
    PassSeries series;
    // The best leap found so far: its plan, its registers and the registers it writes.
    PassSeries::Plan best;
    std::vector<RegisterValue> finals;
    std::vector<std::uint8_t> written;
    std::vector<LineTotal> bestJumps;
    // Room for the counts of the pass just walked.
    std::vector<PassWalk::LineForm> jumpForms;
    std::vector<LineTotal> jumps;
};

thread_local std::unique_ptr<LoopSummary::Search> LoopSummary::spare_;

LoopSummary::LoopSummary(std::span<const compiled::Op> ops) : ops_(ops)
{}

LoopSummary::~LoopSummary()
{
    if (search_) {
        spare_ = std::move(search_);
    }
}

Leap LoopSummary::Apply(std::uint32_t head, std::int64_t* reg, bool* written, LeapRoom room,
                        std::vector<RegisterValue>* oldValues, bool seekLongPeriods, std::vector<LineTotal>* jumpsTaken)
{
    if (!search_) {
        // A search keeps nothing from one walk to the next that a later
        // program at the same place could mistake for its own.
        search_ = spare_ && spare_->IsFor(ops_) ? std::move(spare_) : std::make_unique<Search>(ops_);
    }
    Search& search = *search_;
    search.best = {};
    std::uint64_t cost = 0;
    const auto enough = [&] { return search.best.lines >= kEnoughPerCost * cost; };
    // Once a leap is found, a longer period is sought only as long as the leap stays worth its search.
    const auto mostCost = [&](std::uint64_t before) {
        const auto worth
            = static_cast<std::uint64_t>(std::min<StepCount>(search.best.lines / kWorthPerCost, UINT64_MAX));
        return search.best.passes == 0 ? UINT64_MAX : worth - std::min(worth, before);
    };
    for (WalkPlan plan : kPlans) {
        if (!seekLongPeriods || (search.best.passes > 0 && search.best.lines >= kWorthPerCost * cost)) {
            plan.longestPeriod = std::min(plan.longestPeriod, kShortPeriod);
        }
        const std::uint64_t before = cost;
        for (bool walked = search.walk.Walk(head, reg, plan); walked; walked = search.walk.Resume(mostCost(before))) {
            cost = before + search.walk.Cost();
            search.Consider(reg, room, jumpsTaken != nullptr);
            if (enough() || !plan.Seeks()) {
                break;
            }
        }
        cost = before + search.walk.Cost();
        if (enough()) {
            break;
        }
    }
    if (search.best.passes == 0 || search.best.lines < kWorthPerCost * cost) {
        return {.cost = cost};
    }
    for (const RegisterValue& final : search.finals) {
        std::int64_t& value = reg[final.registerNumber - 1];
        if (oldValues != nullptr && value != final.value) {
            oldValues->push_back({.registerNumber = final.registerNumber, .value = value});
        }
        value = final.value;
    }
    for (const std::uint8_t index : search.written) {
        written[index] = true;
    }
    if (jumpsTaken != nullptr) {
        jumpsTaken->insert(jumpsTaken->end(), search.bestJumps.begin(), search.bestJumps.end());
    }
    return {.passes = search.best.passes, .lines = search.best.lines, .comments = search.best.comments, .cost = cost};
}

} // namespace tessivar
