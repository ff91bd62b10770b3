#pragma once

#include "FileChooser.h"

#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace tessivar::ui {

// Where the cost dialog gets the name of a file to save from: the save
// dialog offering `nameFilters` ("CSV (*.csv)"), or a stand-in in tests.
// Nothing when the user cancels.
using CostSaveChooser = std::function<std::optional<ChosenSaveFile>(QWidget& parent, const QStringList& nameFilters)>;

// The save dialog, modal, the first filter selected. It asks nothing before
// replacing a file: the name really written may have an extension appended,
// and the question must name that file.
std::optional<ChosenSaveFile> ChooseWithSaveDialog(QWidget& parent, const QStringList& nameFilters);

// The chosen name, with the chosen type's extension added when it has none.
QString PathWithExtension(const ChosenSaveFile& chosen);

} // namespace tessivar::ui
