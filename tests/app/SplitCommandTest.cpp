// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Edit, Split... through the real dialog, with the folder chooser answered.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "ImageDocument.h"
#include "ImageView.h"
#include "MainWindow.h"
#include "SplitIntoTiles.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace fs = std::filesystem;

namespace {

// Each test starts the program with a picture open and an empty tiles folder that the folder
// chooser answers with.
class SplitCommand : public AppFixture {
protected:
    // Returns the tiles folder, which starts empty so that a later count gives just the files the
    // split wrote. One answer is queued, enough for one click on the folder button. The start is
    // checked with EXPECT_TRUE because the ASSERT macros work only in functions that return void.
    fs::path OpenPictureAndTilesFolder(const Bytes& picture) {
        EXPECT_TRUE(start());
        document().open(writeBmp("p.bmp", picture), "p.bmp");
        const fs::path out = m_folder / "tiles";
        fs::create_directories(out);
        m_prompts.folderAnswers = {out.wstring()};
        return out;
    }
};

// Runs act on the split dialog, with its edit box and folder button, once it is up.
void WithDialog(std::function<void(QDialog*, QLineEdit*, QPushButton*)> act) {
    // This has to be set up before the Split command is run, since act does its work while that
    // command has the dialog open. act is copied into the closure because it is called after this
    // function has returned. What act itself captures by reference lives on in the test that runs
    // the command.
    WhenModalShows([act](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        QPushButton* folderButton = nullptr;
        // The folder button shows the current folder as its text, so it has no fixed label to look
        // for. It is found as the one button that is neither OK nor Cancel.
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
        // With everything selected, the first key typed replaces the old text instead of adding to
        // it.
        edit->selectAll();
    }
    QTest::keyClicks(edit, keys);
}

// Counts the direct entries of the folder. A subfolder counts as one, and what lies inside it is
// not counted.
std::size_t FileCount(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST_F(SplitCommand, DialogByKeyboardSplitsIntoTheChosenFolder) {
    const fs::path out = OpenPictureAndTilesFolder(MarkedPicture(30, 30));
    // What the dialog shows is noted down while it is open and checked after the command has
    // returned.
    QString caption, firstText, firstFolder;
    Qt::Alignment alignment;
    bool sideHasFocus = false, okIsDefault = false;
    QString selected;
    WithDialog([&](QDialog* dialog, QLineEdit* side, QPushButton* folder) {
        caption = dialog->windowTitle();
        firstText = side->text();
        alignment = side->alignment();
        firstFolder = folder->text();
        // Focus and selection are read before anything is clicked or typed, so they are the state
        // in which the dialog opens: the 2 is selected, and a first digit would replace it.
        sideHasFocus = QApplication::focusWidget() == side;
        selected = side->selectedText();
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            okIsDefault = okIsDefault || (button->text() == "OK" && button->isDefault());
        }
        folder->click(); // the chooser answers the tiles folder
        // The keys below go to whichever widget has the focus, so the number box is given it
        // explicitly after the folder button was used.
        side->setFocus();
        side->selectAll();
        // What is typed goes to N, over its text, and Return splits at once.
        QTest::keyClicks(QApplication::focusWidget(), "3");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    run(Command::Split);
    EXPECT_EQ(caption, "Split picture into several ones");
    EXPECT_EQ(firstText, "2");
    EXPECT_TRUE(alignment & Qt::AlignHCenter);
    EXPECT_EQ(firstFolder.toStdWString(), m_folder.path().wstring() + L"/"); // the image's
    EXPECT_TRUE(sideHasFocus);
    EXPECT_EQ(selected, "2");
    EXPECT_TRUE(okIsDefault);
    // A side of 3 makes 3 x 3 = 9 files, and each tile of the 30 pixel wide picture is 30 / 3 = 10
    // pixels wide. Tile names count from 1.
    EXPECT_EQ(FileCount(out), 9u);
    EXPECT_TRUE(fs::exists(out / "[splitted]Y3X3.bmp"));
    const BmpImage corner = BmpImage::loadFromFile(out / "[splitted]Y1X1.bmp");
    EXPECT_EQ(corner.width(), 10);
    // Only the low 24 bits of the mark are compared. The first tile's corner pixel is the
    // picture's own, so the tiles are cut from the top left.
    EXPECT_EQ(PixelAt(corner, 0, 0), kMarkTop & 0xFFFFFF);
    EXPECT_TRUE(m_prompts.messages.empty());
}

// Whatever is typed stays as typed; OK waits for a number the picture takes.
TEST_F(SplitCommand, EditBoxKeepsWhatIsTypedAndOkWaitsForAnAcceptedSide) {
    ASSERT_TRUE(start());
    // The sides differ so that the limit can be told apart: 200 is accepted and 201 refused,
    // though the width would allow 300.
    document().open(writeBmp("p.bmp", MarkedPicture(300, 200)), "p.bmp");
    struct Step {
        const char* what;
        std::function<void(QLineEdit*)> edit;
        QString shown;
        bool accepted;
    };
    // The steps run in this order on one edit box, and some build on the text the step before
    // left. The 9 makes 19 only after the 1, 007 is typed into the emptied box, and the refused
    // letter leaves the 200 standing.
    const std::vector<Step> steps = {
        {.what = "10 over the whole text",
         .edit = [](QLineEdit* e) { Type(e, "10", true); },
         .shown = "10",
         .accepted = true},
        {.what = "100 over the whole text",
         .edit = [](QLineEdit* e) { Type(e, "100", true); },
         .shown = "100",
         .accepted = true},
        {.what = "1 over the whole text",
         .edit = [](QLineEdit* e) { Type(e, "1", true); },
         .shown = "1",
         .accepted = false},
        {.what = "a 9 after the 1",
         .edit = [](QLineEdit* e) { QTest::keyClicks(e, "9"); },
         .shown = "19",
         .accepted = true},
        {.what = "everything deleted",
         .edit =
             [](QLineEdit* e) {
                 e->selectAll();
                 QTest::keyClick(e, Qt::Key_Delete);
             },
         .shown = "",
         .accepted = false},
        {.what = "007 typed",
         .edit = [](QLineEdit* e) { QTest::keyClicks(e, "007"); },
         .shown = "007",
         .accepted = true},
        {.what = "0 over the whole text",
         .edit = [](QLineEdit* e) { Type(e, "0", true); },
         .shown = "0",
         .accepted = false},
        {.what = "200, the picture's height",
         .edit = [](QLineEdit* e) { Type(e, "200", true); },
         .shown = "200",
         .accepted = true},
        {.what = "letters are not taken",
         .edit = [](QLineEdit* e) { Type(e, "x", true); },
         .shown = "200",
         .accepted = true},
        {.what = "201, past the height",
         .edit = [](QLineEdit* e) { Type(e, "201", true); },
         .shown = "201",
         .accepted = false},
        {.what = "1000",
         .edit = [](QLineEdit* e) { Type(e, "1000", true); },
         .shown = "1000",
         .accepted = false},
        {.what = "a long number pasted",
         .edit = [](QLineEdit* e) { e->setText("123456789012345678901234567890"); },
         .shown = "123456789012345678901234567890",
         .accepted = false},
    };
    struct Seen {
        QString text;
        bool okEnabled;
        QColor base;
    };
    // One entry is recorded for each step, to be compared by index with the steps once the dialog
    // is closed.
    std::vector<Seen> seen;
    QString range;
    bool openAfterReturn = false;
    WithDialog([&](QDialog* dialog, QLineEdit* side, QPushButton*) {
        QPushButton* ok = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            ok = button->text() == "OK" ? button : ok;
        }
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            // The label with the allowed range is recognised by the word between its two numbers.
            range = label->text().contains(" to ") ? label->text() : range;
        }
        for (const Step& step : steps) {
            step.edit(side);
            // The box is painted into an image, so the colour checked is the one really drawn. The
            // sample lies a sixth of the width in from the left at half height, clear of the
            // border and of a short centred number.
            const QImage painted = side->grab().toImage();
            seen.push_back({side->text(), ok->isEnabled(),
                            painted.pixelColor(painted.width() / 6, painted.height() / 2)});
        }
        // The box still holds the 30-digit number of the last step, so this Return meets a
        // disabled OK.
        QTest::keyClick(side, Qt::Key_Return); // refused: the dialog stays
        openAfterReturn = dialog->isVisible();
        // Since Return was refused, Escape is what closes the dialog and lets the command return.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    run(Command::Split);
    EXPECT_EQ(range, "2 to 200");
    EXPECT_TRUE(openAfterReturn);
    // The loop below indexes both lists with one counter, so unequal lengths have to end the test
    // here.
    ASSERT_EQ(seen.size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(seen[i].text, steps[i].shown) << steps[i].what;
        EXPECT_EQ(seen[i].okEnabled, steps[i].accepted) << steps[i].what;
        // The refused number is painted on red.
        const bool reddish = seen[i].base.red() > seen[i].base.green() + 20;
        // A white or grey background has about equal red and green and stays under the margin of
        // 20, so only a clearly red one counts as refused.
        EXPECT_EQ(reddish, !steps[i].accepted)
            << steps[i].what << " " << seen[i].base.name().toStdString();
    }
}

// The dialog hands over exactly the number shown: "10" typed over the 2 is ten by ten tiles.
TEST_F(SplitCommand, OkTakesTheNumberShown) {
    const fs::path out = OpenPictureAndTilesFolder(MarkedPicture(30, 30));
    WithDialog([&](QDialog*, QLineEdit* side, QPushButton* folder) {
        folder->click();
        Type(side, "10", true);
        QTest::keyClick(side, Qt::Key_Return);
    });
    run(Command::Split);
    // Ten tiles each way make 100 files, and the last one is 30 / 10 = 3 pixels wide. A leftover 2
    // in the box or a number cut to one digit would give another count.
    EXPECT_EQ(FileCount(out), 100u);
    EXPECT_EQ(BmpImage::loadFromFile(out / "[splitted]Y10X10.bmp").width(), 3);
}

TEST_F(SplitCommand, CancelWritesNothing) {
    const fs::path out = OpenPictureAndTilesFolder(Picture3x2());
    // The folder is chosen before Escape, so the cancelled dialog had all it needed to split and
    // still must not write.
    WithDialog([&](QDialog* dialog, QLineEdit*, QPushButton* folder) {
        folder->click();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    run(Command::Split);
    EXPECT_EQ(FileCount(out), 0u);
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(SplitCommand, CancelledChooserKeepsTheFolder) {
    ASSERT_TRUE(start());
    document().open(writeBmp("p.bmp", Picture3x2()), "p.bmp");
    // One answer for each click, in order: a cancelled chooser, a name of blanks only, and the
    // root folder. The first two must leave the button's text alone and only the third changes it.
    m_prompts.folderAnswers = {std::nullopt, L"   ", L"/"};
    std::vector<QString> texts;
    WithDialog([&](QDialog* dialog, QLineEdit*, QPushButton* folder) {
        for (int i = 0; i < 3; ++i) {
            folder->click();
            texts.push_back(folder->text());
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    run(Command::Split);
    const QString own = QString::fromStdWString(m_folder.path().wstring() + L"/");
    EXPECT_EQ(texts, (std::vector<QString>{own, own, "/"})); // the root gets no second '/'
}

TEST_F(SplitCommand, UnwritableFolderIsReportedOnce) {
    ASSERT_TRUE(start());
    document().open(writeBmp("p.bmp", Picture3x2()), "p.bmp");
    // This folder is never created, so each tile fails to be written. The side stays at the
    // offered 2, which makes 2 x 2 = 4 tiles.
    const fs::path missing = m_folder / "missing";
    m_prompts.folderAnswers = {missing.wstring()};
    WithDialog([&](QDialog*, QLineEdit* side, QPushButton* folder) {
        folder->click();
        QTest::keyClick(side, Qt::Key_Return);
    });
    run(Command::Split);
    ASSERT_EQ(m_prompts.messages.size(), 1u);
    EXPECT_EQ(m_prompts.messages[0].text,
              L"4 of 4 tiles could not be written to " + missing.wstring() + L"/.");
    EXPECT_EQ(m_prompts.messages[0].owner, &imageView());
    // The split does not create a chosen folder that is not there.
    EXPECT_FALSE(fs::exists(missing));
    // The progress display was down before the message, and never counted a failure as written.
    EXPECT_EQ(m_prompts.messagesBeforeProgressClosed, std::optional<std::size_t>(0));
    // Reading the last element of an empty vector is undefined, so the list is checked first.
    ASSERT_FALSE(m_prompts.progressTexts.empty());
    EXPECT_EQ(m_prompts.progressTexts.back(), L"0 of 4 tiles written, 4 failed");
}

// A folder path through a regular file fails for root too.
TEST_F(SplitCommand, PartlyFailedSplitSaysWhatWasWritten) {
    ASSERT_TRUE(start());
    document().open(writeBmp("p.bmp", MarkedPicture(8, 8)), "p.bmp");
    const fs::path out = m_folder / "tiles";
    fs::create_directories(out);
    // The second tile's name is taken by a folder, which a file cannot replace.
    fs::create_directories(out / "[splitted]Y1X2.bmp" / "inside");
    m_prompts.folderAnswers = {out.wstring()};
    WithDialog([&](QDialog*, QLineEdit* side, QPushButton* folder) {
        folder->click();
        QTest::keyClick(side, Qt::Key_Return);
    });
    run(Command::Split);
    // A side of 2 gives four tiles, with a text after each. The first is written, the second
    // fails, and the split goes on with the other two, ending at 3 written and 1 failed. The
    // failed part appears only once there is a failure.
    EXPECT_EQ(m_prompts.progressTexts,
              (std::vector<std::wstring>{L"1 of 4 tiles written", L"1 of 4 tiles written, 1 failed",
                                         L"2 of 4 tiles written, 1 failed",
                                         L"3 of 4 tiles written, 1 failed"}));
    ASSERT_EQ(m_prompts.messages.size(), 1u);
    EXPECT_EQ(m_prompts.messagesBeforeProgressClosed, std::optional<std::size_t>(0));
}

TEST_F(SplitCommand, DefaultFolderIsTheLastChosenWhileItExistsElseTheImages) {
    ASSERT_TRUE(start());
    fs::create_directories(m_folder / "pics");
    const fs::path image = writeBmp("pics/p.bmp", MarkedPicture(8, 8));
    // The working directory is moved so that the bare name p.bmp below can be found.
    fs::current_path(m_folder / "pics");
    document().open("p.bmp", "p.bmp"); // a relative name still gives the whole folder
    const fs::path chosen = m_folder / "chosen";
    fs::create_directories(chosen);
    std::vector<QString> offered;
    // Runs the command once: it notes the folder offered, picks the other one if choose is set,
    // then accepts with Return or leaves with Escape.
    const auto split = [&](bool choose, bool ok) {
        if (choose) {
            // An answer is queued only for a run that clicks the button, so none is left over for
            // a later one.
            m_prompts.folderAnswers = {chosen.wstring()};
        }
        WithDialog([&, choose, ok](QDialog* dialog, QLineEdit* side, QPushButton* folder) {
            // The text is read before the click, so it is the default offered and not the folder
            // picked in this run.
            offered.push_back(folder->text());
            if (choose) {
                folder->click();
            }
            // The cast gives both branches of the conditional one pointer type, which a line edit
            // and a dialog do not share by themselves.
            QTest::keyClick(ok ? static_cast<QWidget*>(side) : dialog,
                            ok ? Qt::Key_Return : Qt::Key_Escape);
        });
        run(Command::Split);
    };
    split(true, false); // chosen, then cancelled: not remembered
    split(true, true);
    // Accepted without choosing: the folder offered comes from the run before.
    split(false, true);
    // With the remembered folder gone, the last run has to fall back to the image's.
    fs::remove_all(chosen);
    split(false, false);
    const QString pics = QString::fromStdWString((m_folder / "pics").wstring() + L"/");
    const QString remembered = QString::fromStdWString(chosen.wstring() + L"/");
    EXPECT_EQ(offered, (std::vector<QString>{pics, pics, remembered, pics}));
    // The working directory belongs to the whole process, so left in pics it would carry over to
    // whatever runs next.
    fs::current_path(m_folder.path());
    stop();
    const Bytes ini = ReadFile(settingsFile());
    const std::string text(ini.begin(), ini.end());
    // The setting still names the removed folder: falling back to the image's folder in a
    // cancelled run did not overwrite it.
    EXPECT_NE(text.find("[Split]\nFolder=" + chosen.string() + "/"), std::string::npos) << text;
}

TEST_F(SplitCommand, PictureOnePixelWideOrHighIsNotSplit) {
    // One picture is too narrow and the other too low, so each side is tested against the minimum
    // by itself.
    for (const auto& [width, height] : {std::pair{1, 300}, std::pair{300, 1}}) {
        ASSERT_TRUE(start());
        document().open(writeBmp("line.bmp", MarkedPicture(width, height)), "line.bmp");
        // The recorded messages outlast a stop and a new start, so without this the second round
        // would count two.
        m_prompts.messages.clear();
        run(Command::Split);
        EXPECT_TRUE(m_prompts.dialogsShown.empty());
        ASSERT_EQ(m_prompts.messages.size(), 1u);
        EXPECT_NE(m_prompts.messages[0].text.find(L"at least 2 pixels wide and high"),
                  std::wstring::npos);
        // Both rounds write the picture under the same name, so the count is 2 in the second round
        // as well.
        EXPECT_EQ(FileCount(m_folder.path()), 2u); // the picture and the settings folder
        stop();
    }
}

TEST_F(SplitCommand, StoppedSplitKeepsItsTilesAndSaysNothing) {
    const fs::path out = OpenPictureAndTilesFolder(MarkedPicture(8, 8));
    // A side of 4 would make 16 tiles. The split is cancelled at the third, and the three files
    // already written stay.
    m_prompts.cancelProgressAt = 3;
    WithDialog([&](QDialog*, QLineEdit* side, QPushButton* folder) {
        Type(side, "4", true);
        folder->click();
        QTest::keyClick(side, Qt::Key_Return);
    });
    run(Command::Split);
    EXPECT_EQ(FileCount(out), 3u);
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(SplitCommand, NoImageShowsAndWritesNothing) {
    ASSERT_TRUE(start());
    // No dialog handler is set up, because the command has to return without opening anything.
    run(Command::Split);
    EXPECT_TRUE(m_prompts.dialogsShown.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(SplitCommand, ImageAndTitleAreTheSameAfterASplit) {
    ASSERT_TRUE(start());
    document().open(writeBmp("p.bmp", Picture3x2()), "p.bmp");
    // Pixels and title are copied before the split, to be compared with what the window holds
    // afterwards.
    const Bytes before = BlockBytes(document().image());
    const std::wstring title = windowTitle();
    // The tiles go into the folder of the open picture, next to its own file.
    m_prompts.folderAnswers = {m_folder.path().wstring()};
    WithDialog([&](QDialog*, QLineEdit* side, QPushButton* folder) {
        folder->click();
        QTest::keyClick(side, Qt::Key_Return);
    });
    run(Command::Split);
    EXPECT_EQ(BlockBytes(document().image()), before);
    EXPECT_EQ(windowTitle(), title);
    // The last tile shows that the split really ran, without which an unchanged image would prove
    // nothing.
    EXPECT_TRUE(fs::exists(m_folder / "[splitted]Y2X2.bmp"));
}

} // namespace
