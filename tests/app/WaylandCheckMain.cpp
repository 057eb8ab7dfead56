// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The program's own entry on a Wayland compositor, started by wayland-check.sh: it opens a picture
// from the command line, and once the compositor shows the window it checks from the window's
// own grab that the picture is painted one screen pixel for each image pixel, that the lock
// panes are empty (Wayland does not tell the lock lights), and that Qt had nothing to complain
// of; then Ctrl+Q must quit. Each fault is printed; the exit status is 1 after any.
#include "BmpFixtures.h"
#include "DialogPrompts.h"
#include "ImageView.h"
#include "MainWindow.h"
#include "Program.h"
#include "TempFolder.h"
#include "ViewGeometry.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 61, kHeight = 37; // odd, so that centring cannot hide a shift

int faults = 0;

void Fault(const QString& what) {
    std::printf("fault: %s\n", what.toUtf8().constData());
    ++faults;
}

// The position the window asks for at its first start, the settings Qt restores, the shell's
// protocols: whatever Wayland does not do must pass without a warning.
void CountWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    if (type != QtDebugMsg && type != QtInfoMsg) {
        Fault(QStringLiteral("Qt said: ") + text);
    }
}

void CheckPaintedOneToOne(MainWindow& window) {
    QWidget* viewport = window.view().viewport();
    const QImage shot = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shot.devicePixelRatio() != 1 || shot.size() != viewport->size()) {
        Fault(QStringLiteral("the grab is not of the view's pixels"));
        return;
    }
    const QPoint origin = PlaceImage({kWidth, kHeight}, 1, shot.size(), {0, 0}).origin;
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const QPoint at = origin + QPoint(x, y);
            wrong +=
                !shot.rect().contains(at) || (shot.pixel(at) & 0xFFFFFF) != CoordinateColour(x, y);
        }
    }
    if (wrong != 0) {
        Fault(QStringLiteral("%1 of the picture's pixels are not where they belong").arg(wrong));
    }
}

void CheckLockPanesEmpty(const MainWindow& window) {
    for (const char* name : {"cap", "num", "scrl"}) {
        const auto* pane = window.findChild<QLabel*>(QString::fromLatin1(name));
        if (pane == nullptr || !pane->text().isEmpty()) {
            Fault(QStringLiteral("the %1 pane is not empty").arg(QString::fromLatin1(name)));
        }
    }
}

void Check(MainWindow& window) {
    if (QGuiApplication::platformName() != QStringLiteral("wayland")) {
        Fault(QStringLiteral("the window runs on ") + QGuiApplication::platformName());
    }
    if (!QTest::qWaitForWindowExposed(&window)) {
        Fault(QStringLiteral("the compositor never showed the window"));
    }
    CheckPaintedOneToOne(window);
    CheckLockPanesEmpty(window);
    // A headless Weston has no seat, so no window gets the keyboard: the window is given the
    // focus that a compositor with a keyboard gives a new window, for Ctrl+Q to reach it.
    QApplication::setActiveWindow(&window);
    std::fflush(stdout);
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
}

} // namespace

int main(int argc, char** argv) {
    const TempFolder folder;
    std::string picture = folder.write("picture.bmp", CoordinateFile(kWidth, kHeight)).native();
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(picture.data());
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    qInstallMessageHandler(CountWarnings);
    DialogPrompts prompts;
    const int status = RunProgram(count, arguments.data(), prompts, [](MainWindow& window) {
        QTimer::singleShot(0, &window, [&window] { Check(window); });
    });
    std::printf("%s\n", faults == 0 ? "the window works on Wayland" : "faults found");
    return faults == 0 ? status : 1;
}
