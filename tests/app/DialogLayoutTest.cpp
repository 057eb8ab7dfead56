// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The dialogs lay themselves out: every control gets the room its text asks for, inside the
// dialog, with the desktop's font or a large one, at the screen's scale (the ctest entries run
// this under QT_SCALE_FACTOR 1.5 and 2 too).
#include "AboutDialog.h"
#include "DialogPrompts.h"
#include "SplitDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

class DialogLayout : public ::testing::TestWithParam<int> {
protected:
    DialogLayout() : m_font(QApplication::font()) {
        if (GetParam() > 0) {
            QFont large = m_font;
            large.setPointSize(GetParam());
            QApplication::setFont(large);
        }
    }
    ~DialogLayout() override { QApplication::setFont(m_font); }

    QFont m_font;
};

void ExpectNothingClipped(QDialog& dialog) {
    dialog.show();
    QApplication::processEvents();
    const QString caption = dialog.windowTitle();
    int controls = 0;
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(control);
        const auto* button = qobject_cast<QAbstractButton*>(control);
        if (label == nullptr && button == nullptr && qobject_cast<QLineEdit*>(control) == nullptr) {
            continue;
        }
        ++controls;
        const QString text = label != nullptr    ? label->text()
                             : button != nullptr ? button->text()
                                                 : "";
        EXPECT_TRUE(dialog.rect().contains(control->geometry()))
            << caption.toStdString() << ": " << text.toStdString();
        EXPECT_GE(control->width(), control->sizeHint().width()) << text.toStdString();
        EXPECT_GE(control->height(), control->minimumSizeHint().height()) << text.toStdString();
        EXPECT_GE(control->contentsRect().width(), control->fontMetrics().horizontalAdvance(text))
            << text.toStdString();
    }
    EXPECT_GE(controls, 3) << caption.toStdString();
    dialog.close();
}

TEST_P(DialogLayout, SplitDialogShowsEveryControlWhole) {
    DialogPrompts prompts;
    SplitDialog dialog(1000, "/home/someone/Bilder-\xC3\xA4/a folder with a long name/", prompts);
    ExpectNothingClipped(dialog);
}

TEST_P(DialogLayout, AboutBoxShowsEveryControlWhole) {
    AboutDialog dialog;
    ExpectNothingClipped(dialog);
}

// 0: the desktop's own font.
INSTANTIATE_TEST_SUITE_P(Fonts, DialogLayout, ::testing::Values(0, 14), [](const auto& info) {
    return info.param == 0 ? std::string("DesktopFont") : "Points" + std::to_string(info.param);
});

} // namespace
