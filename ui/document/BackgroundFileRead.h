#pragma once

#include "ProgramFile.h"

#include <QObject>
#include <QString>

#include <memory>

class QThread;

namespace tessivar::ui {

// A program file read and decoded on a thread of its own, so that the window
// goes on answering while a long one is read. Read comes on the thread that
// made it; deleting it first waits for the thread and drops the reading.
class BackgroundFileRead final : public QObject {
    Q_OBJECT
public:
    BackgroundFileRead(const QString& path, QObject* parent);
    ~BackgroundFileRead() override;

    // Once Read has come.
    ProgramFileReading Take() { return std::move(reading_); }

signals:
    void Read();

private:
    std::unique_ptr<QThread> thread_;
    // Written by the thread only, read only once it has finished.
    ProgramFileReading reading_;
};

} // namespace tessivar::ui
