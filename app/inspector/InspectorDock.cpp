// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "InspectorDock.h"

#include "ColourCount.h"
#include "ImageDocument.h"
#include "MaskBar.h"
#include "PaletteGrid.h"
#include "PathString.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Shows a document's file headers, picture facts and palette in a dock, doing the work only while
// the dock is visible. Document signals merely set one of two stale flags and arm a zero-delay
// timer; when it fires, or when the dock is shown, refresh rebuilds the stale parts. File data is
// read once into m_headers and then displayed, while the colour count runs on in slices and fills
// in its row when it ends. Rows carry a key under this role, by which they are found again to be
// updated or looked up.
constexpr int kKeyRole = Qt::UserRole;

// A mask's bar in its channel's colour, the alpha's grey.
QColor MaskColour(const char* key) {
    const QString name = QString::fromLatin1(key);
    // Only the start of the key is compared, so whatever follows the colour's name does not
    // matter.
    if (name.startsWith(u"red")) {
        return QColor(220, 40, 40);
    }
    if (name.startsWith(u"green")) {
        return QColor(40, 170, 60);
    }
    if (name.startsWith(u"blue")) {
        return QColor(50, 90, 220);
    }
    return QColor(128, 128, 128);
}

} // namespace

// The document is held by reference and must outlive the dock. The palette grid and its note are
// created without a parent; the scroll area and the layout adopt them below.
InspectorDock::InspectorDock(ImageDocument& document, QWidget* parent)
    : QDockWidget(tr("Properties"), parent), m_document(document), m_pages(new QTabWidget(this)),
      m_fields(new QTreeWidget(m_pages)), m_palette(new PaletteGrid), m_paletteNote(new QLabel),
      m_count(new ColourCount(this)), m_refresh(new QTimer(this)) {
    setObjectName(QStringLiteral("inspector"));
    m_fields->setColumnCount(3);
    m_fields->setHeaderLabels({tr("Field"), tr("Value"), tr("Bits")});
    m_fields->setRootIsDecorated(false);
    m_fields->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_fields->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_fields->header()->setStretchLastSection(false);
    m_headerGroup = new QTreeWidgetItem(m_fields, {tr("Header")});
    m_pictureGroup = new QTreeWidgetItem(m_fields, {tr("Picture")});
    m_fileGroup = new QTreeWidgetItem(m_fields, {tr("File")});
    for (QTreeWidgetItem* group : {m_headerGroup, m_pictureGroup, m_fileGroup}) {
        // Spanning takes effect only on an item already in the tree, which the constructor call
        // above has seen to.
        group->setFirstColumnSpanned(true);
        QFont bold = group->font(0);
        bold.setBold(true);
        group->setFont(0, bold);
        // Leaving out the selectable flag keeps the group titles out of an extended selection.
        group->setFlags(Qt::ItemIsEnabled);
    }
    m_pages->addTab(m_fields, tr("Fields"));

    auto* palettePage = new QWidget;
    auto* layout = new QVBoxLayout(palettePage);
    m_paletteNote->setWordWrap(true);
    layout->addWidget(m_paletteNote);
    auto* scroll = new QScrollArea;
    scroll->setWidget(m_palette);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    layout->addWidget(scroll, 1);
    m_pages->addTab(palettePage, tr("Palette"));
    setWidget(m_pages);

    connect(m_palette, &PaletteGrid::copied, this, [this](int index, const QString& value) {
        m_paletteNote->setText(tr("Entry %1, %2, is on the clipboard.").arg(index).arg(value));
    });
    // The key matches the row showPicture put there, so the number replaces its "counting..."
    // text.
    connect(m_count, &ColourCount::counted, this, [this](std::int64_t colours) {
        addRow(m_pictureGroup, QStringLiteral("colours_in_use"), tr("Colours in use"),
               QLocale().toString(colours));
    });
    connect(m_count, &ColourCount::failed, this, [this] {
        addRow(m_pictureGroup, QStringLiteral("colours_in_use"), tr("Colours in use"),
               tr("not counted: too little memory"));
    });
    // After the open's or the edit's first paint, and after the history has counted an edit,
    // which is made before it is counted.
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(0);
    connect(m_refresh, &QTimer::timeout, this, &InspectorDock::refresh);
    // A new or changed file makes both halves stale, whereas an edit leaves the file's headers as
    // they were and marks only the picture.
    const auto fileReplaced = [this] {
        m_fileStale = true;
        m_pictureStale = true;
        refreshSoon();
    };
    connect(&document, &ImageDocument::imageReplaced, this, fileReplaced);
    connect(&document, &ImageDocument::fileChanged, this, fileReplaced);
    connect(&document, &ImageDocument::imageEdited, this, [this] {
        m_pictureStale = true;
        refreshSoon();
    });
    // The index also moves on undo and redo, which change the list of edits.
    connect(&document.history(), &QUndoStack::indexChanged, this, [this] {
        m_pictureStale = true;
        refreshSoon();
    });
}

// While the dock is hidden the stale flags simply stay set, and showEvent acts on them. Starting a
// timer that is already running restarts it, so several signals from one edit end in a single
// refresh.
void InspectorDock::refreshSoon() {
    if (isVisible()) {
        m_refresh->start();
    }
}

void InspectorDock::refresh() {
    if (m_fileStale) {
        readFile();
    }
    if (m_pictureStale) {
        showPicture();
    }
}

InspectorDock::~InspectorDock() = default;

void InspectorDock::showEvent(QShowEvent* event) {
    QDockWidget::showEvent(event);
    refresh();
}

// A count left unfinished starts again when the dock opens.
void InspectorDock::hideEvent(QHideEvent* event) {
    QDockWidget::hideEvent(event);
    if (m_count->isCounting()) {
        m_count->stop();
        // Without this flag the row would still say "counting..." when the dock is shown again,
        // with no count running.
        m_pictureStale = true;
    }
}

void InspectorDock::readFile() {
    m_fileStale = false;
    const std::filesystem::path& path = m_document.imagePath();
    // An empty path means no file is behind the picture, so default headers replace those of the
    // file before.
    m_headers = path.empty() ? FileHeaders{} : ReadFileHeaders(path);
    showFile();
}

// Updates the row with this key in the group, or appends one when there is none. Keys therefore
// have to differ within a group; rows added with an empty key are messages, and a second one in
// the same group would overwrite the first.
QTreeWidgetItem* InspectorDock::addRow(QTreeWidgetItem* group, const QString& key,
                                       const QString& name, const QString& value) {
    for (int i = 0; i < group->childCount(); ++i) {
        if (group->child(i)->data(0, kKeyRole).toString() == key) {
            group->child(i)->setText(1, value);
            return group->child(i);
        }
    }
    auto* row = new QTreeWidgetItem(group, {name, value});
    row->setData(0, kKeyRole, key);
    row->setToolTip(1, value);
    return row;
}

void InspectorDock::showFile() {
    for (QTreeWidgetItem* group : {m_headerGroup, m_fileGroup}) {
        // takeChildren only detaches the rows and hands over their ownership, so they have to be
        // deleted here.
        qDeleteAll(group->takeChildren());
    }
    const std::filesystem::path& path = m_document.imagePath();
    if (!m_document.hasImage()) {
        m_palette->setColours({});
        m_paletteNote->setText(tr("No picture is open."));
        return;
    }
    if (path.empty()) {
        const QString none = tr("The picture was pasted: no file holds it.");
        for (QTreeWidgetItem* group : {m_headerGroup, m_fileGroup}) {
            addRow(group, {}, none, {})->setFirstColumnSpanned(true);
        }
        m_palette->setColours({});
        m_paletteNote->setText(none);
        m_fields->expandAll();
        return;
    }
    const QFileInfo file(QStringFromPath(path));
    addRow(m_fileGroup, QStringLiteral("file_name"), tr("Name"), file.fileName());
    addRow(m_fileGroup, QStringLiteral("folder"), tr("Folder"), file.absolutePath());
    addRow(m_fileGroup, QStringLiteral("file_size"), tr("Size"),
           tr("%1 (%2 bytes)")
               .arg(QLocale().formattedDataSize(file.size(), 1, QLocale::DataSizeSIFormat),
                    QLocale().toString(file.size())));
    addRow(m_fileGroup, QStringLiteral("modified"), tr("Modified"),
           QLocale().toString(file.lastModified(), QLocale::LongFormat));
    // A refusal gets a row of its own, and whatever fields and palette the headers do hold are
    // still shown after it.
    if (!m_headers.accepted) {
        addRow(m_headerGroup, {},
               tr("Its headers are not read: %1").arg(QString::fromStdString(m_headers.refusal)),
               {})
            ->setFirstColumnSpanned(true);
    }
    for (const HeaderField& field : m_headers.fields) {
        const QString key = QString::fromLatin1(field.key);
        const QString value = QString::fromStdString(field.value);
        if (field.kind != FieldKind::Mask) {
            addRow(m_headerGroup, key, key, value);
            continue;
        }
        // The mask arrives as text. stoul reads it as decimal and throws when it does not begin
        // with a number.
        const auto mask = static_cast<std::uint32_t>(std::stoul(field.value));
        QTreeWidgetItem* row = addRow(m_headerGroup, key, key, MaskText(mask));
        // Replaces the tooltip addRow set from the formatted mask with the field's own text.
        row->setToolTip(1, value);
        // The tree takes ownership of the bar, which sits in the Bits column.
        m_fields->setItemWidget(row, 2, new MaskBar(mask, MaskColour(field.key)));
    }
    m_palette->setColours(m_headers.palette);
    m_paletteNote->setText(m_headers.palette.empty()
                               ? tr("This file has no palette.")
                               : tr("%1 entries; a click puts one's value on the clipboard.")
                                     .arg(m_headers.palette.size()));
    m_fields->expandAll();
}

void InspectorDock::showPicture() {
    m_pictureStale = false;
    // The running count points into the image and would report on the old state, so it ends before
    // anything is rebuilt.
    m_count->stop();
    qDeleteAll(m_pictureGroup->takeChildren());
    const BmpImage& image = m_document.image();
    if (!image.hasImage()) {
        return;
    }
    addRow(m_pictureGroup, QStringLiteral("picture_size"), tr("Size"),
           tr("%1 x %2").arg(image.width()).arg(image.height()));
    // Adding the row now fixes its place above the edits; the result arrives later from the event
    // loop.
    addRow(m_pictureGroup, QStringLiteral("colours_in_use"), tr("Colours in use"),
           tr("counting..."));
    showEdits();
    m_fields->expandAll();
    m_count->start(image);
}

void InspectorDock::showEdits() {
    if (!m_document.hasImage()) {
        return;
    }
    QStringList edits;
    const QUndoStack& history = m_document.history();
    // Undone commands stay on the stack from index onwards. With three commands and one undone,
    // index is 2 and only steps 0 and 1 are listed.
    for (int step = 0; step < history.index(); ++step) {
        edits.append(history.text(step));
    }
    addRow(m_pictureGroup, QStringLiteral("edits"), tr("Edits"),
           edits.isEmpty() ? tr("none") : edits.join(QStringLiteral(", ")));
}

// Returns the text as displayed, from the first match in the order header, picture, file. A mask
// comes back in its formatted form, and the colour count reads "counting..." until it is finished.
// An unknown key gives an empty string, just as a field with an empty value does.
QString InspectorDock::value(const QString& key) const {
    for (QTreeWidgetItem* group : {m_headerGroup, m_pictureGroup, m_fileGroup}) {
        for (int i = 0; i < group->childCount(); ++i) {
            if (group->child(i)->data(0, kKeyRole).toString() == key) {
                return group->child(i)->text(1);
            }
        }
    }
    return {};
}
