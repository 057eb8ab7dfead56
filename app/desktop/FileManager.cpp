// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "FileManager.h"

#include "FolderPath.h"
#include "PathString.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>

namespace fs = std::filesystem;

namespace {

// Shows a file in the desktop's file manager through an asynchronous D-Bus call. showFile sends
// the file's URL; without a bus connection, or when the reply is an error or times out, openFolder
// opens the containing folder instead, and only if that fails too is failed() emitted.
const QString kService = QStringLiteral("org.freedesktop.FileManager1");
const QString kObject = QStringLiteral("/org/freedesktop/FileManager1");
// A file manager started by the bus takes a while; one that has not answered by then is taken
// as none.
constexpr int kCallTimeoutMs = 10000;

} // namespace

FileManager::FileManager(QObject* parent) : QObject(parent) {}

QUrl FileManager::FileUrl(const fs::path& path) {
    const std::string absolute = AbsolutePath(path).lexically_normal().string();
    return QUrl::fromEncoded("file://" + QByteArray::fromStdString(absolute).toPercentEncoding("/"),
                             QUrl::StrictMode);
}

void FileManager::showFile(const fs::path& file) {
    // A bus given through setBus is kept.
    if (!m_bus) {
        m_bus = QDBusConnection::sessionBus();
    }
    if (!m_bus->isConnected()) {
        openFolder(file);
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kObject, kService, QStringLiteral("ShowItems"));
    call << QStringList{QString::fromLatin1(FileUrl(file).toEncoded())} << QString();
    // Owned by this object, so a call still pending when it is destroyed leaves no watcher behind;
    // otherwise the handler deletes it.
    auto* watcher = new QDBusPendingCallWatcher(m_bus->asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, file](QDBusPendingCallWatcher*) {
                watcher->deleteLater();
                if (watcher->isError()) {
                    openFolder(file);
                }
            });
}

void FileManager::openFolder(const fs::path& file) {
    const fs::path folder = FolderOfFile(AbsolutePath(file));
    if (!QDesktopServices::openUrl(FileUrl(folder))) {
        emit failed(tr("The folder of %1 could not be opened.")
                        .arg(EscapedText(QStringFromPath(file.filename()))));
    }
}
