#include "BackgroundFileRead.h"

#include <QThread>

namespace tessivar::ui {

BackgroundFileRead::BackgroundFileRead(const QString& path, QObject* parent)
    : QObject(parent), thread_(QThread::create([this, path = path.toStdString()] { reading_ = ReadProgramFile(path); }))
{
    // Queued: the thread's end is told where this lives.
    connect(thread_.get(), &QThread::finished, this, &BackgroundFileRead::Read);
    thread_->start();
}

BackgroundFileRead::~BackgroundFileRead()
{
    thread_->wait();
}

} // namespace tessivar::ui
