// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "AppFixture.h"

#include "MainFrame.h"
#include "TavrioApp.h"
#include "TavrioDoc.h"
#include "TavrioView.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace fs = std::filesystem;

std::optional<std::wstring> RecordingSeam::AnswerFileDialog(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    if (fileAnswers.empty()) {
        return std::nullopt;
    }
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

std::optional<std::wstring> RecordingSeam::AnswerFolderChooser(const std::wstring& /*title*/) {
    if (folderAnswers.empty()) {
        return std::nullopt;
    }
    auto answer = folderAnswers.front();
    folderAnswers.pop_front();
    return answer;
}

void RecordingSeam::MessageBoxShown(const std::wstring& text, const std::wstring& caption,
                                    const CWnd* owner) {
    messages.push_back({text, caption, owner});
}

int RecordingSeam::AnswerSaveChanges(const std::wstring& text) {
    saveChangesAsked.push_back(text);
    if (saveChangesAnswers.empty()) {
        return IDCANCEL;
    }
    const int answer = saveChangesAnswers.front();
    saveChangesAnswers.pop_front();
    return answer;
}

std::optional<int> RecordingSeam::AnswerDialog(UINT templateId, CDialog& /*dialog*/) {
    dialogsShown.push_back(templateId);
    if (dialogAnswers.empty()) {
        return std::nullopt;
    }
    const int answer = dialogAnswers.front();
    dialogAnswers.pop_front();
    return answer;
}

bool RecordingSeam::CancelProgress(std::int64_t done, std::int64_t /*total*/,
                                   const std::wstring& text) {
    progressTexts.push_back(text);
    return cancelProgressAt != 0 && done >= cancelProgressAt;
}

void RecordingSeam::ProgressClosed() {
    messagesBeforeProgressClosed = messages.size();
}

AppFixture::AppFixture() : m_previousDirectory(fs::current_path()) {
    fs::current_path(m_folder.path());
    fs::create_directories(m_folder / "config");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString((m_folder / "config").string()));
    AfxSetUiSeam(&m_seam);
}

AppFixture::~AppFixture() {
    Stop();
    AfxSetUiSeam(nullptr);
    AfxSetOleInitFailsForTest(false);
    fs::current_path(m_previousDirectory);
}

bool AppFixture::Start(std::vector<std::wstring> arguments) {
    m_app = std::make_unique<CTavrioApp>();
    m_app->SetArguments(std::move(arguments));
    const bool started = m_app->InitInstance();
    QApplication::processEvents();
    return started;
}

void AppFixture::Stop() {
    if (m_app) {
        m_app->ExitInstance();
        m_app.reset();
    }
}

CMainFrame& AppFixture::Frame() const {
    return *static_cast<CMainFrame*>(m_app->m_pMainWnd);
}

CTavrioDoc& AppFixture::Document() const {
    return *static_cast<CTavrioDoc*>(Frame().GetActiveDocument());
}

CTavrioView& AppFixture::View() const {
    return *static_cast<CTavrioView*>(Frame().GetActiveView());
}

void AppFixture::Command(unsigned id) const {
    Frame().OnCmdMsg(id);
}

QImage AppFixture::GrabView() const {
    QApplication::processEvents();
    return View().GetClientWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void AppFixture::SetViewSize(int width, int height) const {
    QWidget* window = Frame().GetSafeHwnd();
    QWidget* viewport = View().GetClientWidget();
    for (int attempt = 0; attempt < 4; ++attempt) {
        QApplication::processEvents();
        const QSize extra = window->size() - viewport->size();
        window->resize(width + extra.width(), height + extra.height());
        QApplication::processEvents();
        if (viewport->size() == QSize(width, height)) {
            return;
        }
    }
}

std::vector<std::wstring> AppFixture::RecentFiles() const {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                       QStringLiteral("Local AppWizard-Generated Applications"),
                       QStringLiteral("Tavrio"));
    std::vector<std::wstring> files;
    for (int i = 1;; ++i) {
        const QString file =
            settings.value("Recent File List/File" + QString::number(i)).toString();
        if (file.isEmpty()) {
            return files;
        }
        files.push_back(file.toStdWString());
    }
}

QAction* AppFixture::MenuAction(unsigned id) const {
    std::function<QAction*(QMenu*)> find = [&](QMenu* menu) -> QAction* {
        for (QAction* action : menu->actions()) {
            if (action->menu() != nullptr) {
                if (QAction* inner = find(action->menu())) {
                    return inner;
                }
            } else if (!action->isSeparator() && action->data().toUInt() == id) {
                return action;
            }
        }
        return nullptr;
    };
    for (QAction* top : static_cast<QMainWindow*>(Frame().GetSafeHwnd())->menuBar()->actions()) {
        if (QAction* action = find(top->menu())) {
            return action;
        }
    }
    return nullptr;
}

fs::path AppFixture::WriteBmp(const std::string& name, const Bytes& bytes) const {
    return m_folder.Write(name, bytes);
}

void WhenModalShows(std::function<void(QWidget*)> act) {
    QTimer::singleShot(10000, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "a dialog was left open";
            dialog->reject();
        }
    });
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start();
}

Bytes MarkedPicture(std::int32_t width, std::int32_t height) {
    return PictureOf(width, height, [&](std::int32_t x, std::int32_t y) -> std::uint32_t {
        const QRgb colour = y == 0            ? kMarkTop
                            : y == height - 1 ? kMarkBottom
                            : x == 0          ? kMarkLeft
                                              : kMarkFill;
        return colour & 0xFFFFFF;
    });
}
