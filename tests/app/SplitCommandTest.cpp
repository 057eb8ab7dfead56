// Edit, Split... through the real dialog, with the folder chooser answered.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "DlgSplit.h"
#include "FolderPaths.h"
#include "MainFrame.h"
#include "ResourceIds.h"
#include "TavrioApp.h"
#include "TavrioDoc.h"
#include "TavrioView.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace fs = std::filesystem;

namespace {

using SplitCommand = AppFixture;

// Runs act on the split dialog, with its edit box and folder button, once it is up.
void WithDialog(std::function<void(QDialog*, QLineEdit*, QPushButton*)> act) {
    WhenModalShows([act](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        QPushButton* folderButton = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() != "OK" && button->text() != "Cancel") {
                folderButton = button;
            }
        }
        act(dialog, dialog->findChild<QLineEdit*>(), folderButton);
    });
}

void Type(QLineEdit* edit, const QString& keys, bool replace) {
    if (replace) {
        edit->selectAll();
    }
    QTest::keyClicks(edit, keys);
}

std::size_t FileCount(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST_F(SplitCommand, DialogByKeyboardSplitsIntoTheChosenFolder) {
    ASSERT_TRUE(Start());
    Document().OpenImage(WriteBmp("p.bmp", MarkedPicture(30, 30)).wstring(), L"p.bmp");
    const fs::path out = m_folder / "tiles";
    fs::create_directories(out);
    m_seam.folderAnswers = {out.wstring()};
    QString caption, firstText, firstFolder;
    Qt::Alignment alignment;
    bool okHasFocus = false;
    WithDialog([&](QDialog* dialog, QLineEdit* side, QPushButton* folder) {
        caption = dialog->windowTitle();
        firstText = side->text();
        alignment = side->alignment();
        firstFolder = folder->text();
        okHasFocus = QApplication::focusWidget() != nullptr &&
                     qobject_cast<QPushButton*>(QApplication::focusWidget()) &&
                     static_cast<QPushButton*>(QApplication::focusWidget())->text() == "OK";
        Type(side, "3", true);
        folder->click(); // the chooser answers the tiles folder
        QTest::keyClick(side, Qt::Key_Return);
    });
    Command(ID_SPLIT);
    EXPECT_EQ(caption, "Split picture into several ones");
    EXPECT_EQ(firstText, "2");
    EXPECT_TRUE(alignment & Qt::AlignHCenter);
    EXPECT_EQ(firstFolder.toStdWString(), GetModuleFolder() + L"/");
    EXPECT_TRUE(okHasFocus);
    EXPECT_EQ(FileCount(out), 9u);
    EXPECT_TRUE(fs::exists(out / "[splitted]Y3X3.bmp"));
    const CBmpImage corner = CBmpImage::LoadFromFile(out / "[splitted]Y1X1.bmp");
    EXPECT_EQ(corner.GetWidth(), 10);
    EXPECT_EQ(PixelAt(corner, 0, 0), kMarkTop & 0xFFFFFF);
    EXPECT_TRUE(m_seam.messages.empty());
}

TEST_F(SplitCommand, EditBoxKeepsAnAcceptedSide) {
    ASSERT_TRUE(Start());
    Document().OpenImage(WriteBmp("p.bmp", Picture3x2()).wstring(), L"p.bmp");
    struct Step {
        const char* what;
        std::function<void(QLineEdit*)> edit;
        QString shown;
    };
    const std::vector<Step> steps = {
        {"1 over the whole text", [](QLineEdit* e) { Type(e, "1", true); }, "2"},
        {"1 in front of the 2",
         [](QLineEdit* e) {
             QTest::keyClick(e, Qt::Key_Home);
             QTest::keyClicks(e, "1");
         },
         "12"},
        {"007 pasted", [](QLineEdit* e) { e->setText("007"); }, "007"},
        {"0 over the whole text", [](QLineEdit* e) { Type(e, "0", true); }, "7"},
        {"000 after the 7",
         [](QLineEdit* e) {
             QTest::keyClick(e, Qt::Key_End);
             QTest::keyClicks(e, "000");
         },
         "700"},
        {"everything deleted",
         [](QLineEdit* e) {
             e->selectAll();
             QTest::keyClick(e, Qt::Key_Delete);
         },
         "700"},
        {"a long number pasted", [](QLineEdit* e) { e->setText("123456789012345678901234567890"); },
         "700"},
        {"letters are not taken", [](QLineEdit* e) { Type(e, "x", true); }, "700"},
    };
    std::vector<QString> shown;
    WithDialog([&](QDialog* dialog, QLineEdit* side, QPushButton*) {
        for (const Step& step : steps) {
            step.edit(side);
            shown.push_back(side->text());
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    Command(ID_SPLIT);
    ASSERT_EQ(shown.size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(shown[i], steps[i].shown) << steps[i].what;
    }
}

// The side the dialog hands over is the last accepted one.
TEST_F(SplitCommand, OkTakesTheLastAcceptedSide) {
    ASSERT_TRUE(Start());
    Document().OpenImage(WriteBmp("p.bmp", MarkedPicture(12, 12)).wstring(), L"p.bmp");
    const fs::path out = m_folder / "tiles";
    fs::create_directories(out);
    m_seam.folderAnswers = {out.wstring()};
    WithDialog([&](QDialog*, QLineEdit* side, QPushButton* folder) {
        folder->click();
        QTest::keyClick(side, Qt::Key_End);
        QTest::keyClicks(side, "0000"); // 20, 200, then 2000 is refused: 200
        Type(side, "1", true);          // refused: still 200
        side->setText("003");
        QTest::keyClick(side, Qt::Key_Return);
    });
    Command(ID_SPLIT);
    EXPECT_EQ(FileCount(out), 9u);
}

TEST_F(SplitCommand, CancelWritesNothing) {
    ASSERT_TRUE(Start());
    Document().OpenImage(WriteBmp("p.bmp", Picture3x2()).wstring(), L"p.bmp");
    const fs::path out = m_folder / "tiles";
    fs::create_directories(out);
    m_seam.folderAnswers = {out.wstring()};
    WithDialog([&](QDialog* dialog, QLineEdit*, QPushButton* folder) {
        folder->click();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    Command(ID_SPLIT);
    EXPECT_EQ(FileCount(out), 0u);
    EXPECT_TRUE(m_seam.messages.empty());
}

TEST_F(SplitCommand, CancelledChooserKeepsTheFolder) {
    ASSERT_TRUE(Start());
    Document().OpenImage(WriteBmp("p.bmp", Picture3x2()).wstring(), L"p.bmp");
    m_seam.folderAnswers = {std::nullopt, L"   ", L"/"};
    std::vector<QString> texts;
    WithDialog([&](QDialog* dialog, QLineEdit*, QPushButton* folder) {
        for (int i = 0; i < 3; ++i) {
            folder->click();
            texts.push_back(folder->text());
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    Command(ID_SPLIT);
    const QString module = QString::fromStdWString(GetModuleFolder() + L"/");
    EXPECT_EQ(texts, (std::vector<QString>{module, module, "/"})); // the root gets no second '/'
}

TEST_F(SplitCommand, UnwritableFolderIsReportedOnce) {
    ASSERT_TRUE(Start());
    Document().OpenImage(WriteBmp("p.bmp", Picture3x2()).wstring(), L"p.bmp");
    const fs::path missing = m_folder / "missing";
    m_seam.folderAnswers = {missing.wstring()};
    WithDialog([&](QDialog*, QLineEdit* side, QPushButton* folder) {
        folder->click();
        QTest::keyClick(side, Qt::Key_Return);
    });
    Command(ID_SPLIT);
    ASSERT_EQ(m_seam.messages.size(), 1u);
    EXPECT_EQ(m_seam.messages[0].text,
              L"4 of 4 tiles could not be written to " + missing.wstring() + L"/.");
    EXPECT_EQ(m_seam.messages[0].owner, &View());
    EXPECT_FALSE(fs::exists(missing));
}

TEST_F(SplitCommand, StoppedSplitKeepsItsTilesAndSaysNothing) {
    ASSERT_TRUE(Start());
    Document().OpenImage(WriteBmp("p.bmp", MarkedPicture(8, 8)).wstring(), L"p.bmp");
    const fs::path out = m_folder / "tiles";
    fs::create_directories(out);
    m_seam.folderAnswers = {out.wstring()};
    m_seam.cancelProgressAt = 3;
    WithDialog([&](QDialog*, QLineEdit* side, QPushButton* folder) {
        Type(side, "4", true);
        folder->click();
        QTest::keyClick(side, Qt::Key_Return);
    });
    Command(ID_SPLIT);
    EXPECT_EQ(FileCount(out), 3u);
    EXPECT_TRUE(m_seam.messages.empty());
}

TEST_F(SplitCommand, NoImageShowsAndWritesNothing) {
    ASSERT_TRUE(Start());
    Command(ID_SPLIT);
    EXPECT_TRUE(m_seam.dialogsShown.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(m_seam.messages.empty());
}

TEST_F(SplitCommand, ImageAndTitleAreTheSameAfterASplit) {
    ASSERT_TRUE(Start());
    Document().OpenImage(WriteBmp("p.bmp", Picture3x2()).wstring(), L"p.bmp");
    const Bytes before = BlockBytes(Document().m_image);
    const std::wstring title = Frame().GetWindowText();
    m_seam.folderAnswers = {m_folder.path().wstring()};
    WithDialog([&](QDialog*, QLineEdit* side, QPushButton* folder) {
        folder->click();
        QTest::keyClick(side, Qt::Key_Return);
    });
    Command(ID_SPLIT);
    EXPECT_EQ(BlockBytes(Document().m_image), before);
    EXPECT_EQ(Frame().GetWindowText(), title);
    EXPECT_TRUE(fs::exists(m_folder / "[splitted]Y2X2.bmp"));
}

} // namespace
