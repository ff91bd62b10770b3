/*
 * Computes one cost table on a std::thread and reports back on the object's own thread. Start
 * copies the machine into a member and resets the result, cancel flag and counter. It then starts
 * the thread, which stores a result unless cancelled and queues OnThreadDone. That joins the
 * thread and emits Finished. The destructor cancels and joins, so the thread never outlives the
 * members it points at.
 */
#include "CostJob.h"

#include <QMetaObject>

namespace tessivar::ui {

CostJob::~CostJob()
{
    Cancel();
    if (thread_.joinable())
        thread_.join();
}

void CostJob::Start(const Machine& machine, std::vector<VariedRegister> varied, StepCount maxLines)
{
    // Only while not Running: moving a new thread into a joinable thread_ calls std::terminate.
    machine_ = machine;
    result_.reset();
    cancel_ = false;
    runsDone_ = 0;
    // The thread's request points at members that stay put until it is joined.
    thread_ = std::thread([this, varied = std::move(varied), maxLines] {
        std::optional<CostTable> table = RunCostTable({.machine = &machine_,
                                                       .varied = varied,
                                                       .maxLines = maxLines,
                                                       .jobs = std::thread::hardware_concurrency(),
                                                       .cancel = &cancel_,
                                                       .runsDone = &runsDone_});
        // A cancelled run gives no table, so result_ stays empty.
        if (table) {
            StepsDescription steps = DescribeSteps(*table);
            result_ = CostResult{std::move(*table), std::move(steps)};
        }
        // Dropped if the job goes first: its destructor joins instead.
        QMetaObject::invokeMethod(this, &CostJob::OnThreadDone, Qt::QueuedConnection);
    });
}

void CostJob::Cancel()
{
    cancel_ = true;
}

void CostJob::OnThreadDone()
{
    thread_.join();
    emit Finished();
}

} // namespace tessivar::ui
