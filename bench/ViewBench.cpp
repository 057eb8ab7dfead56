// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Times the window's painting of an 8000 x 8000 image and the open of one through to its first
// paint, offscreen.
#include "BenchFiles.h"
#include "BmpImage.h"
#include "ColourCount.h"
#include "DialogPrompts.h"
#include "ImageDocument.h"
#include "ImagePyramid.h"
#include "ImageView.h"
#include "InspectorDock.h"
#include "MainWindow.h"
#include "Program.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QSettings>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr std::int32_t kSide = kBenchSide;

// Kilobytes from a line of /proc/self/status.
long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::atol(line.c_str() + std::strlen(field));
        }
    }
    return 0;
}

// Sets the process's peak resident size back to what it holds now.
void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Program {
    DialogPrompts prompts;
    std::unique_ptr<MainWindow> window;

    Program() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString((BenchFolder() / "config").string()));
        window = StartProgram({}, prompts);
    }
    ImageDocument& document() const { return window->document(); }
    ImageView& view() const { return window->view(); }
    void run(Command command) const { window->action(command)->trigger(); }

    // Makes the view's client area width x height.
    void setViewSize(int width, int height) {
        QWidget* viewport = view().viewport();
        for (int attempt = 0; attempt < 4 && viewport->size() != QSize(width, height); ++attempt) {
            const QSize extra = window->size() - viewport->size();
            window->resize(width + extra.width(), height + extra.height());
            QApplication::processEvents();
        }
    }
};

Program& TheProgram() {
    static Program program;
    return program;
}

// The 8000 x 8000 image open in a 1920 x 1080 view, painted once; its viewport.
QWidget* ShowLargeImage() {
    Program& p = TheProgram();
    p.document().open(LargeBenchFiles().trueColour24, "big.bmp");
    p.setViewSize(1920, 1080);
    QWidget* viewport = p.view().viewport();
    viewport->repaint();
    return viewport;
}

void BM_FullRepaint_1920x1080(benchmark::State& state) {
    QWidget* viewport = ShowLargeImage();
    for (auto _ : state) {
        viewport->repaint();
    }
    state.counters["viewport_width"] = viewport->width();
    state.counters["viewport_height"] = viewport->height();
    state.SetItemsProcessed(state.iterations() * viewport->width() * viewport->height());
}

void BM_StripRepaint_100x100(benchmark::State& state) {
    QWidget* viewport = ShowLargeImage();
    for (auto _ : state) {
        viewport->repaint(QRect(910, 490, 100, 100));
    }
    state.SetItemsProcessed(state.iterations() * 100 * 100);
}

// The zooms the repaint is timed at, as numerator / denominator.
constexpr int kZooms[][2] = {{1, 32}, {1, 12}, {1, 4}, {1, 3}, {1, 2}, {2, 3},
                             {1, 1},  {3, 2},  {2, 1}, {4, 1}, {8, 1}, {32, 1}};

// Steps the view to zoom by its own commands, from the natural size.
void ZoomViewTo(double zoom) {
    Program& p = TheProgram();
    p.run(Command::ActualSize);
    while (p.view().zoom() < zoom) {
        p.run(Command::ZoomIn);
    }
    while (p.view().zoom() > zoom) {
        p.run(Command::ZoomOut);
    }
}

// A full repaint of the 1920 x 1080 view at each zoom, the halved copies made by a first paint.
void BM_FullRepaint_AtZoom(benchmark::State& state) {
    QWidget* viewport = ShowLargeImage();
    const double zoom = static_cast<double>(kZooms[state.range(0)][0]) / kZooms[state.range(0)][1];
    ZoomViewTo(zoom);
    viewport->repaint();
    for (auto _ : state) {
        viewport->repaint();
    }
    state.SetLabel(std::to_string(kZooms[state.range(0)][0]) + "/" +
                   std::to_string(kZooms[state.range(0)][1]));
    state.counters["zoom_percent"] = zoom * 100;
    TheProgram().run(Command::ActualSize);
}

// Making every halved copy of the 8000 x 8000 image, and the memory they take beside it.
void BM_BuildPyramid(benchmark::State& state) {
    ShowLargeImage();
    const BmpImage& image = TheProgram().document().image();
    std::size_t held = 0;
    for (auto _ : state) {
        ImagePyramid pyramid(&image);
        benchmark::DoNotOptimize(pyramid.level(ImagePyramid::kDeepestLevel).bits());
        held = pyramid.heldBytes();
    }
    state.counters["share_of_image"] = static_cast<double>(held) / image.bufferSize();
    state.counters["held_MiB"] = static_cast<double>(held) / (1 << 20);
}

void BM_LoadFromFile_24bpp(benchmark::State& state) {
    WarmPageCache(LargeBenchFiles().trueColour24);
    for (auto _ : state) {
        BmpImage image = BmpImage::loadFromFile(LargeBenchFiles().trueColour24);
        benchmark::DoNotOptimize(image.bits());
    }
}

// The open as the user sees it: from File, Open's choice to the end of the first paint. The
// growth of resident memory over the open is reported beside the file and image sizes.
void BM_OpenImageToFirstPaint_24bpp(benchmark::State& state) {
    Program& p = TheProgram();
    p.setViewSize(1920, 1080);
    WarmPageCache(LargeBenchFiles().trueColour24);
    double growthMiB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        p.window = std::make_unique<MainWindow>(p.prompts); // each open starts from an empty window
        p.setViewSize(1920, 1080);
        p.view().viewport()->repaint();
        ResetPeakResident();
        const long before = StatusKilobytes("VmRSS:");
        state.ResumeTiming();

        p.document().open(LargeBenchFiles().trueColour24, "big.bmp");
        p.view().viewport()->repaint();

        state.PauseTiming();
        growthMiB = std::max(growthMiB, (StatusKilobytes("VmHWM:") - before) / 1024.0);
        state.ResumeTiming();
    }
    state.counters["peak_growth_MiB"] = growthMiB;
    state.counters["file_MiB"] =
        static_cast<double>(fs::file_size(LargeBenchFiles().trueColour24)) / (1 << 20);
    state.counters["image_MiB"] = (4.0 * kSide * kSide + 54) / (1 << 20);
}

// The same open in a window on the screen, with View, Properties showing (1) or not (0): the
// inspector reads the file's headers and starts counting the colours in use, which the open does
// not wait for.
void BM_OpenImageToFirstPaint_24bpp_Inspector(benchmark::State& state) {
    Program& p = TheProgram();
    WarmPageCache(LargeBenchFiles().trueColour24);
    for (auto _ : state) {
        state.PauseTiming();
        p.window = std::make_unique<MainWindow>(p.prompts);
        p.window->show();
        if (state.range(0) != 0) {
            p.run(Command::Properties);
        }
        p.setViewSize(1920, 1080);
        p.view().viewport()->repaint();
        state.ResumeTiming();

        p.document().open(LargeBenchFiles().trueColour24, "big.bmp");
        p.view().viewport()->repaint();
    }
    state.counters["inspector_shown"] = p.window->inspector().isVisible();
}

// Counting the colours of the 8000 x 8000 picture a slice at a time from the event loop, from the
// start to the count, and the longest the loop waits for one slice.
void BM_CountColoursInUse(benchmark::State& state) {
    ShowLargeImage();
    const BmpImage& image = TheProgram().document().image();
    ColourCount count;
    bool done = false;
    QObject::connect(&count, &ColourCount::counted, [&done](std::int64_t) { done = true; });
    double longestMs = 0;
    for (auto _ : state) {
        done = false;
        count.start(image);
        while (!done) {
            const auto before = std::chrono::steady_clock::now();
            QApplication::processEvents();
            longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(
                                                std::chrono::steady_clock::now() - before)
                                                .count());
        }
    }
    state.counters["longest_slice_ms"] = longestMs;
    state.SetItemsProcessed(state.iterations() * image.width() * image.height());
}

} // namespace

BENCHMARK(BM_FullRepaint_1920x1080)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_StripRepaint_100x100)->Unit(benchmark::kMicrosecond)->MinTime(2);
BENCHMARK(BM_FullRepaint_AtZoom)
    ->DenseRange(0, static_cast<int>(std::size(kZooms)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
BENCHMARK(BM_BuildPyramid)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_LoadFromFile_24bpp)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_OpenImageToFirstPaint_24bpp)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TheProgram().window.reset();
    return 0;
}
BENCHMARK(BM_OpenImageToFirstPaint_24bpp_Inspector)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK(BM_CountColoursInUse)->Unit(benchmark::kMillisecond)->MinTime(2);
