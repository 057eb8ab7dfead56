// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QUrl>
#include <filesystem>
#include <optional>

// The desktop's file manager, asked to show a file in its folder with the file selected
// (org.freedesktop.FileManager1.ShowItems on the session bus); where no file manager answers,
// the folder itself is opened as the desktop opens folders. The call does not wait: the window
// goes on while the file manager starts.
class FileManager : public QObject {
    Q_OBJECT

public:
    explicit FileManager(QObject* parent = nullptr);

    // The bus to call on; the session bus, taken when first needed, by default.
    void setBus(const QDBusConnection& bus) { m_bus = bus; }
    void showFile(const std::filesystem::path& file);

    // "file:///home/a/Bilder-%C3%A4/caf%C3%A9.bmp": every byte of the absolute path that is not
    // plain ASCII escaped, so that a name in any encoding reaches the file manager as it is.
    static QUrl FileUrl(const std::filesystem::path& path);

signals:
    // Neither the file manager nor the desktop could show the folder.
    void failed(const QString& message);

private:
    void openFolder(const std::filesystem::path& file);

    std::optional<QDBusConnection> m_bus;
};
