// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// File, Show in Folder over a D-Bus of the test's own (a dbus-daemon started for it, which
// starts no services): the file manager's ShowItems call with the file's URI, and the folder
// opened through the desktop where no file manager answers.
#include "AppFixture.h"
#include "FileManager.h"
#include "ImageDocument.h"
#include "MainWindow.h"
#include "WideText.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QUrl>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {

// A session bus with nothing on it, gone with the test.
class PrivateBus {
public:
    explicit PrivateBus(const fs::path& folder) {
        const fs::path config = folder / "bus.conf";
        QFile file(QString::fromStdString(config.string()));
        file.open(QIODevice::WriteOnly);
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                   "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
                   "<auth>EXTERNAL</auth><policy context=\"default\">"
                   "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                   "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        file.close();
        m_daemon.start("dbus-daemon", {"--config-file=" + QString::fromStdString(config.string()),
                                       "--nofork", "--print-address"});
        if (m_daemon.waitForStarted() && m_daemon.waitForReadyRead(10000)) {
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        }
    }
    ~PrivateBus() {
        for (const QString& name : m_names) {
            QDBusConnection::disconnectFromBus(name);
        }
        // The connections close on D-Bus's own thread; one the bus dropped first would be
        // released unclosed, which the D-Bus library takes for a fault of the program's.
        QTest::qWait(100);
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    bool isUp() const { return !m_address.isEmpty(); }
    // A connection of its own, as another program has.
    QDBusConnection connect(const QString& name) {
        m_names.append(name);
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_names;
};

// org.freedesktop.FileManager1 as file managers serve it, recording what it is asked to show.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    std::vector<QStringList> shown;

public slots:
    void ShowItems(const QStringList& uris, const QString& /*startupId*/) { shown.push_back(uris); }
};

// The folders the desktop was asked to open, in place of opening them.
class FolderOpener : public QObject {
    Q_OBJECT

public:
    FolderOpener() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~FolderOpener() override { QDesktopServices::unsetUrlHandler("file"); }
    std::vector<QString> opened;

public slots:
    void open(const QUrl& url) { opened.push_back(QString::fromLatin1(url.toEncoded())); }
};

class ShowInFolder : public AppFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus.isUp()) << "dbus-daemon (Debian's dbus-daemon) did not start";
        fs::create_directories(m_folder / "Bilder-ä");
        file = writeBmp("Bilder-ä/café #1.bmp", MarkedPicture(4, 3));
        ASSERT_TRUE(start({WideFromPath(file)}));
        mainWindow().findChild<FileManager*>()->setBus(bus.connect("window"));
    }
    // The window lets go of its connection before the bus closes them.
    void TearDown() override {
        stop();
        QDBusConnection::disconnectFromBus("nowhere");
    }
    // The folder's URI as file managers take it: each byte not plain ASCII escaped.
    std::string folderUri() const {
        std::string uri = "file://";
        for (const unsigned char byte : m_folder.path().string()) {
            uri += byte;
        }
        return uri + "/Bilder-%C3%A4/";
    }

    PrivateBus bus{m_folder.path()};
    FolderOpener folders;
    fs::path file;
};

TEST_F(ShowInFolder, TheFileManagerIsAskedToShowTheFileSelected) {
    QDBusConnection other = bus.connect("file-manager");
    FakeFileManager fileManager;
    ASSERT_TRUE(other.registerObject("/org/freedesktop/FileManager1", &fileManager,
                                     QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(other.registerService("org.freedesktop.FileManager1"));
    ASSERT_TRUE(mainWindow().action(Command::ShowInFolder)->isEnabled());
    run(Command::ShowInFolder);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fileManager.shown.empty(); }, 5000));
    ASSERT_EQ(fileManager.shown.size(), 1u);
    EXPECT_EQ(fileManager.shown.front(),
              QStringList{QString::fromStdString(folderUri() + "caf%C3%A9%20%231.bmp")});
    QTest::qWait(100); // the reply comes back: no folder is opened besides
    EXPECT_TRUE(folders.opened.empty());
    EXPECT_TRUE(m_prompts.messages.empty());
}

// No file manager on the bus: the folder, through the desktop.
TEST_F(ShowInFolder, WithoutAFileManagerTheFolderIsOpened) {
    run(Command::ShowInFolder);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !folders.opened.empty(); }, 5000));
    EXPECT_EQ(folders.opened, std::vector<QString>{QString::fromStdString(folderUri())});
    EXPECT_TRUE(m_prompts.messages.empty());
}

// Nor a bus: the folder at once; and where the desktop cannot open it either, the window says so.
TEST_F(ShowInFolder, WithoutABusTheFolderIsOpenedAtOnceOrTheFailureTold) {
    mainWindow().findChild<FileManager*>()->setBus(
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), "nowhere"));
    run(Command::ShowInFolder);
    EXPECT_EQ(folders.opened, std::vector<QString>{QString::fromStdString(folderUri())});
    QDesktopServices::setUrlHandler("file", nullptr, nullptr);
    QDesktopServices::unsetUrlHandler("file");
    const std::string path = std::getenv("PATH");
    ::setenv("PATH", "/nonexistent", 1); // nor an xdg-open, on a platform that would call one
    run(Command::ShowInFolder);
    ::setenv("PATH", path.c_str(), 1);
    ASSERT_EQ(m_prompts.messages.size(), 1u);
    EXPECT_EQ(m_prompts.messages.front().text, L"The folder of café #1.bmp could not be opened.");
}

// A pasted picture has no file to show.
TEST_F(ShowInFolder, APictureWithoutAFileHasNoFolderToShow) {
    run(Command::Copy);
    run(Command::Paste);
    EXPECT_FALSE(mainWindow().action(Command::ShowInFolder)->isEnabled());
}

} // namespace

#include "ShowInFolderTest.moc"
