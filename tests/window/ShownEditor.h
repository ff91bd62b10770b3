#pragma once

#include "ShownForm.h"

#include "ProgramEditor.h"

#include <QPushButton>

namespace tessivar::ui::test {

// The main form shown with its explanation closed, for tests of the program
// editor in its window.
class ShownEditor : public ShownForm {
protected:
    void SetUp() override
    {
        ShownForm::SetUp();
        QTest::mouseClick(form.closeExplanationButton, Qt::LeftButton);
        editor = qobject_cast<ProgramEditor*>(form.programEditor);
        ASSERT_NE(editor, nullptr);
    }

    ProgramEditor* editor = nullptr;
};

} // namespace tessivar::ui::test
