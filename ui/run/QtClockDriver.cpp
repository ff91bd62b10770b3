/*
 * Feeds the scene's animation clock from the Qt event loop: each timeout of a precise timer runs
 * one clock pass and then the after-pass hook, while Now gives seconds since construction.
 */
#include "QtClockDriver.h"

#include <utility>

namespace tessivar::ui {

QtClockDriver::QtClockDriver()
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &QtClockDriver::OnTimer);
    monotonic_.start();
}

void QtClockDriver::Attach(scene::AnimationClock& clock)
{
    clock_ = &clock;
}

void QtClockDriver::AfterEveryPass(std::function<void()> afterPass)
{
    afterPass_ = std::move(afterPass);
}

double QtClockDriver::Now()
{
    return static_cast<double>(monotonic_.nsecsElapsed()) / 1e9;
}

void QtClockDriver::StartTimer(int intervalMs)
{
    timer_.start(intervalMs);
}

void QtClockDriver::StopTimer()
{
    timer_.stop();
}

void QtClockDriver::OnTimer()
{
    // Timeouts that come before Attach are dropped, since the clock is made after its driver.
    if (clock_ == nullptr)
        return;
    clock_->OnTimer();
    if (afterPass_)
        afterPass_();
}

} // namespace tessivar::ui
