#include "shell/gui/file_list_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "platform/drives.h"

namespace qor {

namespace {

bool validPattern(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 32) return false;
        switch (c.unicode()) {
        case ':':
        case '\\':
        case '/':
        case '"':
        case '<':
        case '>':
        case '|': return false;
        default: break;
        }
    }
    return true;
}

}  // namespace

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void FileListBox::setPath(const QString& path) {
    path_ = path;
    refresh();
}

bool FileListBox::setPattern(const QString& pattern) {
    if (!validPattern(pattern)) return false;
    pattern_ = pattern;
    refresh();
    return true;
}

void FileListBox::refresh() {
    clear();
    if (path_.isEmpty()) return;
    addItems(platform::drives::filesMatching(path_, pattern_));
    setCurrentRow(-1);
    clearSelection();
}

QString FileListBox::fileName() const {
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

void FileListBox::selectIndex(int index) {
    if (index < 0 || index >= count()) return;
    setCurrentRow(index);
    scrollToItem(item(index));
}

void FileListBox::dropPendingPress() {
    dropPress_ = true;
    // Focus that came from the keyboard has no press to drop.
    QTimer::singleShot(0, this, [this] { dropPress_ = false; });
}

void FileListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Q_EMIT fileChosen();
        return;
    }
    const bool noneSelected = selectedItems().isEmpty();
    QListWidget::keyPressEvent(event);
    // A list entered with nothing selected has its focus frame on the first
    // file, so a movement key that cannot move (Down with one file, Up or
    // Home at the top) would select nothing: it selects the file it is on.
    if (noneSelected && count() > 0 && selectedItems().isEmpty()) {
        switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: selectIndex(currentRow() < 0 ? 0 : currentRow()); break;
        default: break;
        }
    }
}

void FileListBox::mousePressEvent(QMouseEvent* event) {
    if (dropPress_) {
        dropPress_ = false;
        dropping_ = true;
        dropped_.start();
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

void FileListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (dropping_) {
        dropping_ = false;
        event->accept();
        return;
    }
    QListWidget::mouseReleaseEvent(event);
}

void FileListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second half of a double-click whose first press was dropped.
    if (dropped_.isValid() && dropped_.elapsed() < QApplication::doubleClickInterval()) {
        dropped_.invalidate();
        dropping_ = true;
        event->accept();
        return;
    }
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) return;
    // Beside the files it loads nothing, but with no file selected the user
    // is told to select one first, as by Enter and Continue.
    if (itemAt(event->position().toPoint()) || fileName().isEmpty()) Q_EMIT fileChosen();
}

}  // namespace qor
