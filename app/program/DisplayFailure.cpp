// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "DisplayFailure.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <unistd.h>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler g_previous = nullptr;
bool g_starting = false;
std::vector<HeldMessage> g_held;

// What Qt said before it gave up: its warnings (the plugin's own reason first), else the first
// line of the fatal message itself.
QString Reason(const QString& fatal) {
    QStringList warnings;
    for (const HeldMessage& held : g_held) {
        if (held.type == QtWarningMsg || held.type == QtCriticalMsg) {
            warnings.append(held.text.trimmed());
        }
    }
    return warnings.isEmpty() ? fatal.section(u'\n', 0, 0).trimmed()
                              : warnings.join(QStringLiteral("; "));
}

void Pass(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (g_previous != nullptr) {
        g_previous(type, context, text);
    }
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!g_starting) {
        return Pass(type, context, text);
    }
    if (type == QtFatalMsg) {
        const QByteArray line =
            (QStringLiteral("tavrio: cannot open a display: ") + Reason(text) + u'\n').toUtf8();
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
        // Qt is half made: nothing of it is torn down.
        ::_exit(1);
    }
    g_held.push_back({type, context.category, text});
}

// Run by Qt once the application object has its platform.
void PlatformStarted() {
    if (!g_starting) {
        return;
    }
    g_starting = false;
    for (const HeldMessage& held : g_held) {
        Pass(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category.constData()),
             held.text);
    }
    g_held.clear();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(PlatformStarted)

void ReportDisplayFailure() {
    g_starting = true;
    g_previous = qInstallMessageHandler(Handle);
}
