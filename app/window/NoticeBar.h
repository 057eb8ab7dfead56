// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

class QLabel;

// A note across the top of the view that does not stop the user, with a button that closes it;
// hidden until there is something to say.
class NoticeBar : public QWidget {
    Q_OBJECT

public:
    explicit NoticeBar(QWidget* parent);
    void showNotice(const QString& text);
    QString text() const;

private:
    QLabel* m_label;
};
