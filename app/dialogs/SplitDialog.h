// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>
#include <cstdint>
#include <filesystem>

class Prompts;
class QLineEdit;
class QPushButton;

// Asks for the number N of tiles along each side and the folder that receives them. N runs from 2
// to largestSide; the text is left as typed, and while it is no such number the box shows it in
// red and OK is disabled.
class SplitDialog : public QDialog {
    Q_OBJECT

public:
    // The folder gets its trailing '/' here, as the folder chosen does. The folder chooser is
    // put up through prompts.
    SplitDialog(std::int32_t largestSide, const std::filesystem::path& folder, Prompts& prompts,
                QWidget* parent = nullptr);

    std::int32_t side() const { return m_side; }
    const std::filesystem::path& folder() const { return m_folder; }
    // Whether the folder is one the user picked in the chooser, not the default.
    bool isFolderChosen() const { return m_folderChosen; }

    void accept() override;

private:
    bool isSideAccepted() const;
    void sideEdited();
    void chooseFolder();

    std::int32_t m_side = 2;
    std::int32_t m_largestSide;
    Prompts& m_prompts;
    std::filesystem::path m_folder;
    bool m_folderChosen = false;
    QLineEdit* m_sideEdit;
    QPushButton* m_folderButton;
    QPushButton* m_okButton;
};

// The text read as a decimal number as C's atoi reads one (leading blanks, an optional sign,
// digits up to the first other character; none gives 0), except that any value past kLargestSide
// reads as kLargestSide + 1 however many digits follow, so that nothing overflows.
std::int32_t ReadSideText(const QString& text);
