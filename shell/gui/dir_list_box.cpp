/*
 * Lists one directory as rows that each carry a full path under Qt::UserRole, so moving never
 * parses the text shown. Double-click, Enter and Backspace all end in setPath, which checks the
 * directory, stores it in path_, rebuilds the rows and then raises pathChanged. A refused path
 * leaves path_ and the rows alone, and the mouse and key paths then raise pathRefused.
 */
#include "shell/gui/dir_list_box.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

#include "platform/drives.h"

namespace qor {

namespace {

// Also true for the empty path_ before the first setPath, so Backspace does nothing then.
bool isRoot(const QString& path) { return path.size() <= 3; }

QString parentOf(const QString& path) {
    if (isRoot(path)) return path;
    const qsizetype cut = path.lastIndexOf(QLatin1Char('\\'));
    // "C:\SAVES" has its last backslash at 2 and keeps three characters, "C:\"; "C:\SAVES\GAME1"
    // has it at 8 and gives "C:\SAVES".
    return cut <= 2 ? path.left(3) : path.left(cut);
}

QString childOf(const QString& path, const QString& name) {
    return isRoot(path) ? path + name : path + QLatin1Char('\\') + name;
}

// "c:" is the drive's current directory; a trailing "\" but at the root goes.
QString normalised(const QString& text) {
    if (text.size() == 2 && text.at(1) == QLatin1Char(':')) return platform::drives::currentDirectoryOf(text.at(0));
    QString p = text;
    if (p.size() >= 2 && p.at(1) == QLatin1Char(':')) p[0] = p.at(0).toUpper();
    while (p.size() > 3 && p.endsWith(QLatin1Char('\\'))) p.chop(1);
    return p;
}

// The style's pictures for the list, asked for once per style: the style
// makes them anew on every request, and it does not change during a run.
struct ListIcons {
    const QStyle* style = nullptr;
    QIcon open, parent, folder;
};

const ListIcons& IconsOf(const QStyle* style) {
    static ListIcons* icons = new ListIcons;  // kept to the end of the process
    if (icons->style != style) {
        icons->style = style;
        icons->open = style->standardIcon(QStyle::SP_DirOpenIcon);
        icons->parent = style->standardIcon(QStyle::SP_FileDialogToParent);
        icons->folder = style->standardIcon(QStyle::SP_DirIcon);
    }
    return *icons;
}

}  // namespace

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent) { setSelectionMode(QAbstractItemView::SingleSelection); }

bool DirListBox::setPath(const QString& text) {
    const QString p = normalised(text);
    if (p.isEmpty()) return false;
    const QString native = platform::drives::toNative(p);
    if (native.isEmpty() || !QFileInfo(native).isDir()) return false;
    // The same directory in another case refills the list but raises no signal.
    const bool changed = p.compare(path_, Qt::CaseInsensitive) != 0;
    path_ = p;
    fill();
    if (changed) Q_EMIT pathChanged();
    return true;
}

void DirListBox::fill() {
    clear();
    const ListIcons& icons = IconsOf(style());
    // Only the text shown gets the small drive letter; the row's data keeps path_ itself, which
    // enterRow compares with.
    const QString shown = path_.left(1).toLower() + path_.mid(1);
    auto* here = new QListWidgetItem(icons.open, shown);
    here->setData(Qt::UserRole, path_);
    here->setToolTip(path_);
    addItem(here);
    if (!isRoot(path_)) {
        auto* up = new QListWidgetItem(icons.parent, QStringLiteral(".."));
        up->setData(Qt::UserRole, parentOf(path_));
        addItem(up);
    }
    for (const QString& name : platform::drives::subFolders(path_)) {
        auto* item = new QListWidgetItem(icons.folder, name);
        item->setData(Qt::UserRole, childOf(path_, name));
        addItem(item);
    }
    setCurrentRow(0);
}

QString DirListBox::pathOfRow(int r) const {
    const QListWidgetItem* it = item(r);
    return it ? it->data(Qt::UserRole).toString() : QString();
}

void DirListBox::enterRow(int r) {
    // A copy of the text, needed because setPath reaches fill, whose clear() deletes the row it
    // came from. A row of -1 has no item and gives an empty text.
    const QString target = pathOfRow(r);
    if (target.isEmpty() || target == path_) return;
    if (!setPath(target)) Q_EMIT pathRefused();
}

void DirListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) return;
    if (QListWidgetItem* it = itemAt(event->position().toPoint())) enterRow(row(it));
}

void DirListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        enterRow(currentRow());
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        if (!isRoot(path_) && !setPath(parentOf(path_))) Q_EMIT pathRefused();
        // Accepted at the root too, so the key does not travel on to the parent widget.
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

}  // namespace qor
