#include "RenderThread.h"

#include <utility>

namespace tessivar::render {

RenderThread::RenderThread(FrameDrawer& drawer) : drawer_(drawer)
{
    // The system's name for the thread, as tools list it.
    setObjectName(QStringLiteral("tessivar-render"));
    drawer_.MoveTo(this);
    start();
}

RenderThread::~RenderThread()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    wait();
    // What the thread did last, it did under this lock: taking it makes the
    // thread's end visible here to tools that cannot see inside QThread.
    const std::lock_guard lock(mutex_);
}

bool RenderThread::Busy() const
{
    const std::lock_guard lock(mutex_);
    return !IdleLocked();
}

void RenderThread::Hand(FrameSnapshot frame)
{
    // A frame not drawn yet is freed after the lock: the render thread may be
    // waiting for it.
    std::optional<FrameSnapshot> replaced;
    {
        const std::lock_guard lock(mutex_);
        if (ended_)
            return;
        replaced = std::exchange(next_, std::move(frame));
        ++handed_;
    }
    wake_.notify_all();
}

bool RenderThread::WaitUntilIdle(std::chrono::milliseconds within)
{
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, within, [&] { return IdleLocked(); });
}

FinishedFrame RenderThread::Newest() const
{
    const std::lock_guard lock(mutex_);
    return newest_;
}

QString RenderThread::Error() const
{
    const std::lock_guard lock(mutex_);
    return error_;
}

std::uint64_t RenderThread::TextMeshBuilds() const
{
    const std::lock_guard lock(mutex_);
    return textMeshBuilds_;
}

void RenderThread::run()
{
    if (drawer_.Begin())
        DrawFrames();
    const QString error = drawer_.Error();
    drawer_.End();
    // Notified under the lock, so that the destructor, which takes it after
    // the thread's end, finds the thread done with every member.
    const std::lock_guard lock(mutex_);
    error_ = error;
    ended_ = true;
    idle_.notify_all();
}

void RenderThread::DrawFrames()
{
    {
        const std::lock_guard lock(mutex_);
        error_ = drawer_.Error();
    }
    for (;;) {
        FrameSnapshot frame;
        std::uint64_t number = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || next_; });
            if (stopping_)
                return;
            frame = std::move(*next_);
            next_.reset();
            number = handed_;
        }
        FinishedFrame finished{drawer_.Draw(frame), frame.Revision};
        {
            const std::lock_guard lock(mutex_);
            // Leaves the previous image to be freed after the lock, which Hand waits for.
            std::swap(newest_, finished);
            textMeshBuilds_ = drawer_.TextMeshBuilds();
            finished_ = number;
        }
        idle_.notify_all();
        emit FrameFinished();
    }
}

} // namespace tessivar::render
