// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QStatusBar>
#include <QString>
#include <QStringList>
#include <vector>

class QLabel;

// The status bar: the message on the left, the permanent panes to its right. The message is
// always shown whole. Where it lacks room on one line the panes give way, one at a time in the
// order of their ranks, to come back once there is room again; with none left, it takes more
// lines, broken where its language allows. The bar is never narrower than the widest part of the
// messages it is told of that cannot be broken. A pane is shown whole or not at all.
class StatusBar : public QStatusBar {
    Q_OBJECT

public:
    StatusBar(const QStringList& messages, QWidget* parent);

    void setMessage(const QString& text);
    // A path, on one line, shortened in its middle where it is wider than the bar.
    void setPathMessage(const QString& path);
    // A pane right of those added before, as wide as the widest of texts whatever it shows. Of
    // the panes short of room, the one of the lowest rank gives way first.
    QLabel* addPane(const QString& name, const QStringList& texts, int rank);
    // A pane of another kind: one whose minimum width is 0, so that it gives way instead of
    // holding the window wide, and which is whole at its size hint.
    void addPane(QWidget* pane, int rank);
    // Whether the pane has something to show; one that has not stays hidden whatever the room.
    void setWanted(QWidget* pane, bool wanted);

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Pane {
        QWidget* widget;
        int rank;
        bool wanted;
    };
    void showText(const QString& text, bool path);
    void fit();
    bool isWhole() const;
    int spacing() const;

    QLabel* m_message;
    QString m_text;
    bool m_path = false;
    int m_widestUnbroken = 0;  // of the messages the bar was told of
    std::vector<Pane> m_panes; // by rank: the first gives way first
    bool m_fitting = false;    // showing a pane lays out the window, which may resize the bar
};
