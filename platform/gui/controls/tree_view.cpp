#include "platform/gui/controls/tree_view.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QMouseEvent>

namespace platform {
namespace {

// A node of this tree: its key and index are members beside the item's
// text. As item data they were stored and copied role by role, which cost
// more than the rest of adding a node.
class KeyedNode : public QTreeWidgetItem {
public:
    static constexpr int Type = QTreeWidgetItem::UserType + 1;

    KeyedNode(const QString& text, const QString& key, int index)
        : QTreeWidgetItem(QStringList{text}, Type), key(key), index(index) {}

    const QString key;
    const int index;
};

const KeyedNode* keyed(const QTreeWidgetItem* node) {
    return node && node->type() == KeyedNode::Type ? static_cast<const KeyedNode*>(node) : nullptr;
}

}  // namespace

TreeView::TreeView(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(1);
    header()->hide();
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    // Mouse moves are reported with no button held, as the frame's hiding
    // rule needs them.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    connect(this, &QTreeWidget::itemExpanded, this, &TreeView::Expand);
    applySelectionPalette();
}

TreeView::Node* TreeView::add(const QString& relativeKey, Relationship relationship, const QString& key,
                              const QString& text) {
    if (key.isEmpty() || byKey_.contains(key) || relationship != Child) return nullptr;
    Node* parent = nullptr;
    if (!relativeKey.isEmpty()) {
        parent = byKey_.value(relativeKey);
        if (!parent) return nullptr;
    }
    Node* node = new KeyedNode(text, key, count_ + 1);
    if (parent) {
        parent->addChild(node);
    } else {
        addTopLevelItem(node);
    }
    byKey_.insert(key, node);
    byIndex_.append(node);
    ++count_;
    return node;
}

int TreeView::addChildren(const QString& relativeKey, const QList<NewNode>& nodes) {
    Node* parent = nullptr;
    if (!relativeKey.isEmpty()) {
        parent = byKey_.value(relativeKey);
        if (!parent) return 0;
    }
    QList<QTreeWidgetItem*> items;
    items.reserve(nodes.size());
    for (const NewNode& n : nodes) {
        if (n.key.isEmpty()) continue;
        // One look-up: a key already in use has its node there.
        Node*& slot = byKey_[n.key];
        if (slot) continue;
        Node* node = new KeyedNode(n.text, n.key, count_ + 1);
        slot = node;
        byIndex_.append(node);
        ++count_;
        items.append(node);
    }
    if (parent)
        parent->addChildren(items);
    else
        addTopLevelItems(items);
    return static_cast<int>(items.size());
}

void TreeView::reserveNodes(int count) {
    byKey_.reserve(count);
    byIndex_.reserve(count);
}

TreeView::Node* TreeView::node(const QString& key) const { return byKey_.value(key); }

TreeView::Node* TreeView::nodeAtIndex(int index) const {
    return index >= 1 && index <= byIndex_.size() ? byIndex_.at(index - 1) : nullptr;
}

int TreeView::nodeIndex(const Node* node) {
    const KeyedNode* k = keyed(node);
    return k ? k->index : 0;
}

QString TreeView::nodeKey(const Node* node) {
    const KeyedNode* k = keyed(node);
    return k ? k->key : QString();
}

QString TreeView::nodeText(const Node* node) { return node ? node->text(0) : QString(); }

void TreeView::ensureVisible(Node* node) {
    if (!node) return;
    // Outermost first, so that each Expand sees its parent already open.
    QList<Node*> ancestors;
    for (Node* p = node->parent(); p; p = p->parent()) ancestors.prepend(p);
    for (Node* p : ancestors) {
        if (!p->isExpanded()) p->setExpanded(true);
    }
    scrollToItem(node);
}

TreeView::Node* TreeView::selectedNode() const {
    const QList<Node*> items = selectedItems();
    return items.isEmpty() ? nullptr : items.first();
}

void TreeView::setSelectedNode(Node* node) {
    if (!node) return;
    setCurrentItem(node);
    node->setSelected(true);
}

void TreeView::setHideSelection(bool hide) {
    hideSelection_ = hide;
    applySelectionPalette();
}

void TreeView::setShowsExpander(Node* node, bool shows) {
    if (!node) return;
    node->setChildIndicatorPolicy(shows ? QTreeWidgetItem::ShowIndicator
                                        : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

TreeView::Node* TreeView::hitTest(const QPoint& point) const { return itemAt(viewport()->mapFrom(this, point)); }

QPoint TreeView::toControl(const QPoint& viewportPoint) const { return viewport()->mapTo(this, viewportPoint); }

void TreeView::mousePressEvent(QMouseEvent* event) {
    // A press below the last node keeps the selection (item views clear it).
    pressPassed_ = itemAt(event->position().toPoint()) != nullptr;
    if (pressPassed_) {
        QTreeWidget::mousePressEvent(event);
    } else if (focusPolicy() & Qt::ClickFocus) {
        setFocus(Qt::MouseFocusReason);
    }
    const QPoint p = toControl(event->position().toPoint());
    Q_EMIT MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TreeView::mouseMoveEvent(QMouseEvent* event) {
    QTreeWidget::mouseMoveEvent(event);
    const QPoint p = toControl(event->position().toPoint());
    Q_EMIT MouseMove(event->buttons(), event->modifiers(), p.x(), p.y());
}

void TreeView::mouseReleaseEvent(QMouseEvent* event) {
    if (pressPassed_) QTreeWidget::mouseReleaseEvent(event);
    pressPassed_ = false;
}

void TreeView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    // Only the left button double-clicks, as on the original platform.
    if (event->button() == Qt::LeftButton) Q_EMIT DblClick();
}

void TreeView::focusInEvent(QFocusEvent* event) {
    QTreeWidget::focusInEvent(event);
    applySelectionPalette();
}

void TreeView::focusOutEvent(QFocusEvent* event) {
    QTreeWidget::focusOutEvent(event);
    applySelectionPalette();
}

// Item views draw the selection whatever the focus, in the colours of the
// window's activation. HideSelection is a matter of the control's focus, so
// it is done with the palette: the selection takes the background's colours
// while the focus is elsewhere, or the active colours in every state.
void TreeView::applySelectionPalette() {
    QPalette pal = palette();
    const QPalette standard = QPalette();
    const bool hidden = hideSelection_ && !hasFocus();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        if (hidden) {
            pal.setColor(group, QPalette::Highlight, pal.color(group, QPalette::Base));
            pal.setColor(group, QPalette::HighlightedText, pal.color(group, QPalette::Text));
        } else {
            pal.setColor(group, QPalette::Highlight, standard.color(QPalette::Active, QPalette::Highlight));
            pal.setColor(group, QPalette::HighlightedText, standard.color(QPalette::Active, QPalette::HighlightedText));
        }
    }
    setPalette(pal);
}

}  // namespace platform
