// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "FileHeaders.h"

#include <QDockWidget>

class ColourCount;
class ImageDocument;
class PaletteGrid;
class QLabel;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// The inspector, View, Properties: a dock with what the picture's file holds and what the
// picture is now. Its first page lists the header's fields under the names and with the values
// of tavrio-cli's info --json (the masks in hexadecimal and as bars of bits), then the picture
// as it stands (its size, the colours it uses, its edits), then the file (name, folder, size,
// time); the second shows the palette. It follows the picture shown and its edits while it is
// open, once the event loop turns, and catches up when it opens: the fields of the file stay the
// file's until it is read again or saved.
class InspectorDock : public QDockWidget {
    Q_OBJECT

public:
    InspectorDock(ImageDocument& document, QWidget* parent);
    ~InspectorDock() override;

    QTabWidget& pages() const { return *m_pages; }
    QTreeWidget& fields() const { return *m_fields; }
    PaletteGrid& paletteGrid() const { return *m_palette; }
    // The value shown for a row: a header field's key ("bits_per_pixel"), or one of
    // "picture_size", "colours_in_use", "edits", "file_name", "folder", "file_size",
    // "modified"; empty for none.
    QString value(const QString& key) const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // What is stale shown afresh: at once, or once the event loop turns.
    void refresh();
    void refreshSoon();
    void readFile();
    void showFile();
    void showPicture();
    // The history's steps up to where it stands.
    void showEdits();
    QTreeWidgetItem* addRow(QTreeWidgetItem* group, const QString& key, const QString& name,
                            const QString& value);

    ImageDocument& m_document;
    QTabWidget* m_pages;
    QTreeWidget* m_fields;
    QTreeWidgetItem* m_headerGroup;
    QTreeWidgetItem* m_pictureGroup;
    QTreeWidgetItem* m_fileGroup;
    PaletteGrid* m_palette;
    QLabel* m_paletteNote;
    ColourCount* m_count;
    QTimer* m_refresh;
    FileHeaders m_headers;
    bool m_fileStale = true;    // the file was replaced while the dock was closed
    bool m_pictureStale = true; // the picture changed while it was
};
