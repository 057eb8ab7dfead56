// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The window in the user's language: the program's catalogues, built beside the programs as
// they are installed, with Qt's own for the standard buttons; English without a catalogue.
#include "Translations.h"

#include "AboutDialog.h"
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "CommandLineHelp.h"
#include "ImageDocument.h"
#include "MainWindow.h"
#include "ProcessRun.h"
#include "ShortcutsDialog.h"
#include "SplitDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <map>
#include <set>

namespace {

// Each test leaves the program in English again, as the other tests expect it.
class Translated : public AppFixture {
protected:
    // A destructor also runs when an ASSERT has left the test early, so a failure in one language
    // does not carry over into the next test.
    ~Translated() override { UseTranslations(QLocale::c()); }
};

QString ButtonText(QDialogButtonBox::StandardButton which) {
    // Qt gives a standard button its text when it is made, so each call builds a new box to get
    // the language now in use. The text is returned by value and outlives the box.
    const QDialogButtonBox box(which);
    return box.button(which)->text();
}

TEST_F(Translated, MenusKeysAndQtsOwnButtonsSpeakTheLocalesLanguage) {
    // de_AT has no catalogue of its own name and has to fall back to "de", with the same texts as
    // de_DE.
    const struct {
        const char* locale;
        const char* language; // of the catalogue chosen
        const char* fileMenu;
        const char* open;
        const char* openTip;
        const char* save; // Qt's standard buttons, from Qt's catalogue
        const char* cancel;
    } cases[] = {
        {.locale = "de_DE",
         .language = "de",
         .fileMenu = "&Datei",
         .open = "&Öffnen …",
         .openTip = "Öffnen",
         .save = "Speichern",
         .cancel = "Abbrechen"},
        {.locale = "de_AT",
         .language = "de",
         .fileMenu = "&Datei",
         .open = "&Öffnen …",
         .openTip = "Öffnen",
         .save = "Speichern",
         .cancel = "Abbrechen"},
        {.locale = "ru_RU",
         .language = "ru",
         .fileMenu = "&Файл",
         .open = "&Открыть…",
         .openTip = "Открыть",
         .save = "Сохранить",
         .cancel = "Отмена"},
        {.locale = "zh_CN",
         .language = "zh_CN",
         .fileMenu = "文件(&F)",
         .open = "打开(&O)…",
         .openTip = "打开",
         .save = "保存",
         .cancel = "取消"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The language is chosen before start(), so that the window is built with it. The value
        // returned names the catalogue picked, not the locale asked for.
        EXPECT_EQ(UseTranslations(QLocale(c.locale)), c.language);
        ASSERT_TRUE(start());
        const QList<QAction*> menus = mainWindow().menuBar()->actions();
        ASSERT_FALSE(menus.isEmpty());
        EXPECT_EQ(menus.front()->text(), QString::fromUtf8(c.fileMenu));
        // The menu's first item is the very action that Command::Open names, so the texts checked
        // next are those the menu shows.
        EXPECT_EQ(menus.front()->menu()->actions().front(), mainWindow().action(Command::Open));
        EXPECT_EQ(mainWindow().action(Command::Open)->text(), QString::fromUtf8(c.open));
        EXPECT_EQ(mainWindow().action(Command::Open)->toolTip(), QString::fromUtf8(c.openTip));
        // Whether Qt's own texts carry a mnemonic is not at issue here, so any '&' is taken out
        // before comparing.
        EXPECT_EQ(ButtonText(QDialogButtonBox::Save).remove('&'), QString::fromUtf8(c.save));
        EXPECT_EQ(ButtonText(QDialogButtonBox::Cancel).remove('&'), QString::fromUtf8(c.cancel));
        stop();
    }
    // The keys' names come from Qt's catalogue too, and the title tells what the file is.
    UseTranslations(QLocale("de_DE"));
    // This needs the installed translation but no window, so it comes before the start.
    EXPECT_EQ(QKeySequence(Qt::ControlModifier | Qt::Key_O).toString(QKeySequence::NativeText),
              "Strg+O");
    ASSERT_TRUE(start());
    document().open(writeBmp("p.bmp", Picture3x2()), "p.bmp");
    EXPECT_NE(windowTitle().find(L" | Nicht komprimiert | Nicht gespiegelt | Nicht indiziert]"),
              std::wstring::npos);
}

// The Russian plural has three forms: 121 tiles take the one of 1 and 21, 4 tiles another.
TEST_F(Translated, TheSplitsTileCountTakesItsPluralForm) {
    UseTranslations(QLocale("ru_RU"));
    ASSERT_TRUE(start());
    // The picture is as many pixels wide and high as the number typed into the dialog, and is cut
    // into that many tiles each way: 2 gives 2 x 2 = 4 tiles, 11 gives 11 x 11 = 121.
    for (const auto& [side, text] : {std::pair{2, L"Записано 4 из 4 фрагментов"},
                                     std::pair{11, L"Записано 121 из 121 фрагмента"}}) {
        document().open(writeBmp("p.bmp", MarkedPicture(side, side)), "p.bmp");
        // Texts of the round before would otherwise satisfy the check that this split reported
        // anything.
        m_prompts.progressTexts.clear();
        // The answer is arranged before the command runs, because the modal dialog holds the
        // command until it is closed. The side is copied into the lambda, which therefore does not
        // depend on the loop's variables.
        WhenModalShows([side = side](QWidget* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            // With the old text selected, the typed digits replace it instead of being added to
            // it.
            edit->selectAll();
            QTest::keyClicks(edit, QString::number(side));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        run(Command::Split);
        ASSERT_FALSE(m_prompts.progressTexts.empty()) << side;
        // The last text is the one with the full count; those before it may tell of fewer tiles
        // written.
        EXPECT_EQ(m_prompts.progressTexts.back(), text) << side;
    }
}

// Where the program has no catalogue, or English comes first, all of it stays as written: no
// language is mixed in, not even Qt's own.
TEST_F(Translated, WithoutACatalogueEveryTextIsTheEnglishOne) {
    for (const char* locale : {"C", "en_GB", "ja_JP"}) {
        SCOPED_TRACE(locale);
        // All three locales report "en": "C" and "en_GB" as English, "ja_JP" because there is no
        // catalogue for it.
        EXPECT_EQ(UseTranslations(QLocale(locale)), "en");
        ASSERT_TRUE(start());
        // A set, as many commands share a menu and its title is wanted once. The titles are
        // gathered from the command table and then looked up for each menu of the bar.
        std::set<QString> menus;
        for (const CommandRow& row : CommandTable()) {
            const QAction* action = mainWindow().action(row.command);
            // A row without a menu has no item text to compare; its tooltip is still checked
            // below.
            if (row.menu != nullptr) {
                menus.insert(QString::fromUtf8(row.menu));
                EXPECT_EQ(action->text(), QString::fromUtf8(row.text));
            }
            if (row.tooltip != nullptr) {
                EXPECT_EQ(action->toolTip(), QString::fromUtf8(row.tooltip));
            }
        }
        for (const QAction* menu : mainWindow().menuBar()->actions()) {
            EXPECT_EQ(menus.count(menu->text()), 1u) << menu->text().toStdString();
        }
        EXPECT_EQ(pane("message"), L"Ready");
        document().open(writeBmp("p.bmp", Picture3x2()), "p.bmp");
        EXPECT_NE(windowTitle().find(L" | Not compressed | Not flipped | Not Indexed]"),
                  std::wstring::npos);
        // With a Qt catalogue left installed from another language, this button would be the one
        // to show it.
        EXPECT_EQ(ButtonText(QDialogButtonBox::Save).remove('&'), "Save");
        stop();
    }
}

// The real program, started with the environment's locale variables as a desktop sets them.
TEST_F(Translated, TheProgramTakesItsLanguageFromTheEnvironment) {
    const std::string english = kTavrioHelp;
    // LANGUAGE is a list in order of preference and goes before LANG: "ru:fr" gives Russian under
    // a French LANG, "ja:es" passes over Japanese, which has no catalogue, to Spanish, and "en:de"
    // stops at English without going on to German.
    const struct {
        std::vector<std::string> environment;
        std::string start; // of what --help prints
    } cases[] = {
        {.environment = {"LANG=de_DE.UTF-8"}, .start = "Aufruf: tavrio [DATEI …]\n"},
        {.environment = {"LC_ALL=zh_CN.UTF-8"}, .start = "用法：tavrio [文件…]\n"},
        {.environment = {"LANG=fr_FR.UTF-8", "LANGUAGE=ru:fr"},
         .start = "Использование: tavrio [ФАЙЛ…]\n"},
        {.environment = {"LANG=es_ES.UTF-8", "LANGUAGE=ja:es"},
         .start = "uso: tavrio [ARCHIVO…]\n"},
        {.environment = {"LANG=de_DE.UTF-8", "LANGUAGE=en:de"}, .start = english},
        {.environment = {"LANG=ja_JP.UTF-8"}, .start = english},
        {.environment = {"LANG=C.UTF-8"}, .start = english},
        {.environment = {}, .start = english},
    };
    for (const auto& c : cases) {
        // The first variable labels a failure. The last case has no variables, and front() of an
        // empty vector is undefined, hence the test for empty.
        const std::string first = c.environment.empty() ? "" : c.environment.front();
        std::vector<std::string> environment = c.environment;
        // Both variables are emptied for the child process, so the help has to be printed without
        // a display to open a window on.
        environment.insert(environment.end(), {"QT_QPA_PLATFORM=", "DISPLAY="});
        const ProcessRun help =
            RunProgram(TAVRIO_APP_PATH, {"--help"}, environment, m_folder / "help.txt");
        EXPECT_EQ(help.status, 0) << first;
        // For a translated help the first line is enough to know the language; for the English
        // cases the start is the whole text.
        EXPECT_EQ(help.out.substr(0, c.start.size()), c.start) << first;
        // The two sides must agree: an English case has to print exactly the English help with
        // nothing after it, and a translated one must not equal it.
        EXPECT_EQ(help.out == english, c.start == english) << first;
    }
}

// Each menu's items, the menu bar's too, are told apart by their mnemonics in every language.
TEST_F(Translated, NoTwoItemsOfAMenuShareAMnemonic) {
    for (const char* language : {"de", "es", "fr", "ru", "zh_CN"}) {
        SCOPED_TRACE(language);
        // Each of these languages must have its catalogue. If one fell back to English, the test
        // would look at the English mnemonics and pass for the wrong reason.
        ASSERT_EQ(UseTranslations(QLocale(language)), language);
        ASSERT_TRUE(start());
        // The bar's own titles are the first group. findChildren() searches all levels below the
        // window, so submenus are groups as well.
        std::vector<QList<QAction*>> menus = {mainWindow().menuBar()->actions()};
        for (const QMenu* menu : mainWindow().findChildren<QMenu*>()) {
            menus.push_back(menu->actions());
        }
        for (const QList<QAction*>& items : menus) {
            // A new map for each menu, since the same letter may serve in two different menus.
            std::map<QKeySequence, QString> taken;
            for (const QAction* item : items) {
                const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
                // An item without '&', such as a separator, yields an empty sequence and is passed
                // over. emplace() leaves an existing entry alone and returns false, so
                // taken[mnemonic] still holds the earlier of the two items for the message.
                if (!mnemonic.isEmpty() && !taken.emplace(mnemonic, item->text()).second) {
                    ADD_FAILURE() << item->text().toStdString() << " and "
                                  << taken[mnemonic].toStdString();
                }
            }
        }
        stop();
    }
}

// The list of keys names each command without its mnemonic, in either way of marking it, and
// shows every name and key whole, the German ones being the longest.
TEST_F(Translated, TheShortcutsListShowsEveryNameAndKeyWhole) {
    // The two locales mark a mnemonic differently: "&Öffnen …" only loses its '&', while "打开(&O)…"
    // has to lose the whole bracket to become "打开…".
    for (const auto& [locale, open] :
         {std::pair{"de_DE", "Datei, Öffnen …"}, std::pair{"zh_CN", "文件, 打开…"}}) {
        SCOPED_TRACE(locale);
        UseTranslations(QLocale(locale));
        ASSERT_TRUE(start());
        std::vector<QString> names;
        // The names are captured by reference; the lambda runs while the command below is still
        // going on, so they are there to be filled.
        WhenModalShows([&names](QWidget* modal) {
            const auto* dialog = qobject_cast<ShortcutsDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            const QTreeWidget& list = dialog->list();
            for (int i = 0; i < list.topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = list.topLevelItem(i);
                names.push_back(item->text(0));
                for (const int column : {0, 1}) {
                    // Strictly less, so that the column is wider than the bare text and leaves
                    // something for the margins of the cell.
                    EXPECT_LT(list.fontMetrics().horizontalAdvance(item->text(column)),
                              list.header()->sectionSize(column))
                        << item->text(column).toStdString();
                }
            }
            // Both columns together fit the visible part of the list, so neither has to be
            // scrolled to.
            EXPECT_LE(list.header()->sectionSize(0) + list.header()->sectionSize(1),
                      list.viewport()->width());
            // Closing the dialog lets the command return. It goes through modal because the
            // pointer above is to a const dialog.
            qobject_cast<QDialog*>(modal)->reject();
        });
        run(Command::KeyboardShortcuts);
        // An empty list would mean that the dialog never showed or had no rows, and that none of
        // the widths were checked.
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.front(), QString::fromUtf8(open));
        stop();
    }
}

// A Chinese desktop's font averages full-width characters: the dialogs are still sized by Latin
// ones, not twice as wide as in the other languages, off the screen at a large scale.
TEST_F(Translated, TheDialogsAreSizedAlikeInChinese) {
    // The font belongs to the whole application, so it is kept here and put back once the
    // measuring is done.
    const QFont desktop = QApplication::font();
    const auto widths = [this](const QFont& font) {
        // The font is set before the dialogs are made, as they are to be sized by it. Both are
        // built directly; the program itself is not started.
        QApplication::setFont(font);
        SplitDialog split(1000, "/home/someone/Bilder/", m_prompts);
        AboutDialog about;
        std::vector<int> shown;
        for (QDialog* dialog : {static_cast<QDialog*>(&split), static_cast<QDialog*>(&about)}) {
            dialog->show();
            // Pending layout and resize events are dealt with first, so that the width read is the
            // one the dialog settles on.
            QApplication::processEvents();
            shown.push_back(dialog->width());
        }
        return shown;
    };
    // Measured before the language changes, as this is what the Chinese widths are held against.
    const std::vector<int> english = widths(desktop);
    UseTranslations(QLocale("zh_CN"));
    QFont chinese(QStringLiteral("Droid Sans Fallback"), desktop.pointSize());
    // QFontInfo tells which font was really matched. Where the wanted one is not installed another
    // takes its place, and the comparison would prove nothing.
    ASSERT_EQ(QFontInfo(chinese).family(), chinese.family()); // fonts-droid-fallback
    const std::vector<int> inChinese = widths(chinese);
    QApplication::setFont(desktop);
    for (std::size_t i = 0; i < english.size(); ++i) {
        // Up to a quarter wider is let pass for the different texts: beside an English width of
        // 400 the Chinese one must stay below 500. Both lists hold the split dialog first, then
        // the about dialog.
        EXPECT_LT(inChinese[i], english[i] * 5 / 4) << i;
    }
}

struct Message {
    QString source;
    QStringList translations; // one, or each plural form
};

// Reads a catalogue's XML in one pass, relying on each message having its source before its
// translations: a source opens a new entry, and what follows is added to the latest one.
std::vector<Message> MessagesOf(const QString& catalogue) {
    QFile file(catalogue);
    // EXPECT and not ASSERT, as an ASSERT can only be used in a function that returns nothing.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << catalogue.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    bool plural = false; // the forms of a plural are inside its translation element
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"message") {
            // Set anew for every message, so a plural one does not affect how the next is read.
            plural = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (xml.name() == u"source") {
            // The entry starts without translations, and stays so if the file has none; the test
            // below reports that.
            messages.push_back({xml.readElementText(), {}});
        } else if (!messages.empty() &&
                   (xml.name() == u"numerusform" || (xml.name() == u"translation" && !plural))) {
            // The translation element of a plural is not read itself: readElementText() raises an
            // error when it meets a child element, and here the forms are such children.
            messages.back().translations.append(xml.readElementText());
        }
    }
    // A reader with an error also counts as at its end, so broken XML ends the loop like a
    // complete file. This check tells the two apart.
    EXPECT_FALSE(xml.hasError()) << catalogue.toStdString();
    return messages;
}

std::multiset<QString> Placeholders(const QString& text) {
    // A multiset, so that the number of times counts but the order does not: "%1 of %2" matches
    // "%2, %1", while a text with "%1" twice does not match one with it once.
    std::multiset<QString> found;
    const QRegularExpression placeholder(QStringLiteral("%[0-9n]"));
    for (auto match = placeholder.globalMatch(text); match.hasNext();) {
        found.insert(match.next().captured());
    }
    return found;
}

int Mnemonics(const QString& text) {
    // "&&" stands for a plain ampersand and is taken out first, so "A && &B" counts as 1. remove()
    // changes the string it is called on, hence the copy.
    return static_cast<int>(QString(text).remove(QStringLiteral("&&")).count(u'&'));
}

// A translation that lost a placeholder would drop a name or a number from its message, and one
// with a second '&' would show it.
TEST(Catalogues, KeepEveryPlaceholderAndTheMnemonicOfTheirText) {
    const QStringList catalogues = QDir(QStringLiteral(TAVRIO_CATALOGUE_SOURCES))
                                       .entryList({QStringLiteral("tavrio_*.ts")}, QDir::Files);
    // An exact count, because a wrong folder would give an empty list and the loop would then pass
    // without checking anything.
    EXPECT_EQ(catalogues.size(), 5);
    for (const QString& name : catalogues) {
        const std::vector<Message> messages =
            MessagesOf(QStringLiteral(TAVRIO_CATALOGUE_SOURCES "/") + name);
        // Guards against a catalogue that was read as empty or nearly so, for which the checks
        // below would have little to look at.
        EXPECT_GT(messages.size(), 100u) << name.toStdString();
        for (const Message& message : messages) {
            const std::string where = name.toStdString() + ": " + message.source.toStdString();
            EXPECT_FALSE(message.translations.isEmpty()) << where;
            for (const QString& translation : message.translations) {
                // Every plural form is held to the source by itself, so one form that lost its %n
                // fails even when the others kept it.
                EXPECT_EQ(Placeholders(translation), Placeholders(message.source)) << where;
                EXPECT_EQ(Mnemonics(translation), Mnemonics(message.source)) << where;
            }
        }
    }
}

} // namespace
