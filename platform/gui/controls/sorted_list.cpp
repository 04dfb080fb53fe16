#include "platform/gui/controls/sorted_list.h"

#include <QMouseEvent>

namespace platform {
namespace {

constexpr int DataRole = Qt::UserRole + 1;

// The marks in the order the system's word sort gives them, all before the
// digits; marks not listed come after these, by code.
const char kMarkOrder[] = " !\"#$%&()*,./:;?@[\\]^_`{|}~+<=>";

bool ignoredInWordSort(QChar c) { return c == QLatin1Char('\'') || c == QLatin1Char('-'); }

// First-level weight of a character: marks, then digits, then letters
// without regard to case, then everything else by code.
int weight(QChar c) {
    const ushort u = c.toUpper().unicode();
    if (u < 128) {
        for (int i = 0; kMarkOrder[i]; ++i) {
            if (kMarkOrder[i] == u) return 1 + i;
        }
    }
    if (u >= '0' && u <= '9') return 100 + (u - '0');
    if (u >= 'A' && u <= 'Z') return 200 + (u - 'A');
    return 1000 + u;
}

int compareWeights(const QString& a, const QString& b, bool skipHyphens) {
    int i = 0;
    int j = 0;
    for (;;) {
        if (skipHyphens) {
            while (i < a.size() && ignoredInWordSort(a.at(i))) ++i;
            while (j < b.size() && ignoredInWordSort(b.at(j))) ++j;
        }
        const bool endA = i >= a.size();
        const bool endB = j >= b.size();
        if (endA || endB) return endA && endB ? 0 : (endA ? -1 : 1);
        const int wa = weight(a.at(i));
        const int wb = weight(b.at(j));
        if (wa != wb) return wa < wb ? -1 : 1;
        ++i;
        ++j;
    }
}

}  // namespace

SortedList::SortedList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // The current row changes before the selection does; Click reports the
    // selection, so that the handler finds the new entry selected.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (listIndex() >= 0) Q_EMIT Click();
    });
}

int SortedList::compareTexts(const QString& a, const QString& b) {
    if (const int c = compareWeights(a, b, true)) return c;
    if (const int c = compareWeights(a, b, false)) return c;
    return QString::compare(a, b, Qt::CaseSensitive);
}

int SortedList::addItem(const QString& text) {
    // After the last entry that does not sort after the text.
    int low = 0;
    int high = count();
    while (low < high) {
        const int mid = (low + high) / 2;
        if (compareTexts(item(mid)->text(), text) <= 0) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    auto* entry = new QListWidgetItem(text);
    entry->setData(DataRole, 0);
    insertItem(low, entry);
    newIndex_ = low;
    return low;
}

void SortedList::setItemData(int index, qint32 data) {
    if (QListWidgetItem* entry = item(index)) entry->setData(DataRole, data);
}

qint32 SortedList::itemData(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry ? entry->data(DataRole).toInt() : 0;
}

QString SortedList::listText(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text() : QString();
}

int SortedList::listIndex() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void SortedList::setListIndex(int index) {
    if (index < 0 || index >= count()) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(index);
}

void SortedList::mousePressEvent(QMouseEvent* event) {
    // A click on the entry that is selected already is a Click too, as on the
    // original platform, so that its handler can show that entry again.
    const QListWidgetItem* pressed = itemAt(event->position().toPoint());
    const bool onSelected = pressed && pressed->isSelected();
    QListWidget::mousePressEvent(event);
    if (onSelected && pressed->isSelected()) Q_EMIT Click();
    const QPoint p = viewport()->mapTo(this, event->position().toPoint());
    Q_EMIT MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void SortedList::mouseMoveEvent(QMouseEvent* event) {
    QListWidget::mouseMoveEvent(event);
    const QPoint p = viewport()->mapTo(this, event->position().toPoint());
    Q_EMIT MouseMove(event->buttons(), event->modifiers(), p.x(), p.y());
}

void SortedList::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    // Only the left button double-clicks, as on the original platform.
    if (event->button() == Qt::LeftButton) Q_EMIT DblClick();
}

}  // namespace platform
