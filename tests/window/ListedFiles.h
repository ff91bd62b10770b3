#pragma once

#include "FileChooser.h"

#include <deque>
#include <optional>

namespace tessivar::ui::test {

// Answers requests for a file name from a list; nothing (a cancelled
// dialog) once the list is used up.
class ListedFiles final : public FileChooser {
public:
    std::deque<std::optional<QString>> toOpen;
    std::deque<std::optional<ChosenSaveFile>> toSave;
    int asked = 0;
    std::optional<QString> FileToOpen() override { return Next(toOpen); }
    std::optional<ChosenSaveFile> FileToSave() override { return Next(toSave); }

private:
    template <typename Chosen> std::optional<Chosen> Next(std::deque<std::optional<Chosen>>& list)
    {
        ++asked;
        std::optional<Chosen> next;
        if (!list.empty()) {
            next = std::move(list.front());
            list.pop_front();
        }
        return next;
    }
};

} // namespace tessivar::ui::test
