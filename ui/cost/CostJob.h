#pragma once

#include "CostTable.h"
#include "Machine.h"
#include "StepFormula.h"

#include <QObject>

#include <atomic>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace tessivar::ui {

// A table and what is said about its steps, both found off the window's thread.
struct CostResult {
    CostTable table;
    StepsDescription steps;
};

// A cost table computed on a thread of its own, on every core, so that the
// window answers meanwhile. One table at a time; going away cancels it and
// waits for its thread.
class CostJob : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~CostJob() override;

    // Runs `machine`'s program over every combination of `varied`, the other
    // registers as in `machine`, each run within `maxLines`.
    void Start(const Machine& machine, std::vector<VariedRegister> varied, StepCount maxLines);
    // The runs not yet started are dropped; Finished follows with nothing.
    void Cancel();
    bool Running() const { return thread_.joinable(); }
    std::size_t RunsDone() const { return runsDone_.load(std::memory_order_relaxed); }

    // Once finished: the result, or nothing when it was cancelled.
    std::optional<CostResult> TakeResult() { return std::exchange(result_, std::nullopt); }

signals:
    // On the window's thread, once the thread is over.
    void Finished();

private:
    void OnThreadDone();

    Machine machine_;
    std::optional<CostResult> result_;
    std::atomic<bool> cancel_ = false;
    std::atomic<std::size_t> runsDone_ = 0;
    std::thread thread_;
};

} // namespace tessivar::ui
