#pragma once
// A tree control with keyed nodes, as the item editor's pickers use it.
//
// Every node has a key, unique in the whole tree, a text shown and read back
// exactly as added (trailing blanks included) and an index: its place in the
// order of addition, from 1. Nodes are never removed. A node is added as the
// last child of a relative named by key, or at the top level when no relative
// is given; a key already present, or a relative that is not there, is
// refused and nothing is added.
//
// Mouse events report the point relative to the control itself (its frame,
// not the scrolled viewport inside it), and hitTest takes the same points.
#include <QString>
#include <QHash>
#include <QList>
#include <QTreeWidget>

namespace platform {

class TreeView : public QTreeWidget {
    Q_OBJECT
public:
    using Node = QTreeWidgetItem;
    enum Relationship : int { Child = 4 };

    explicit TreeView(QWidget* parent = nullptr);

    // Nodes.Add: the new node, or null when the key is empty or already in
    // use, the relative is missing, or the relationship is not Child.
    Node* add(const QString& relativeKey, Relationship relationship, const QString& key, const QString& text);
    Node* add(const QString& key, const QString& text) { return add(QString(), Child, key, text); }

    // Nodes.Add of each, in order, under one relative (the top level for
    // none), in one insertion: the nodes, keys and indexes are those that
    // adding them one by one would give, a refused key being skipped; a
    // branch that is open lays its children out once, not after each.
    // The number added.
    struct NewNode {
        QString key;
        QString text;
    };
    int addChildren(const QString& relativeKey, const QList<NewNode>& nodes);

    // Room for this many nodes in all, so that adding them up to there
    // never grows the tree's tables of keys and indexes.
    void reserveNodes(int count);

    int nodeCount() const { return count_; }
    Node* node(const QString& key) const;
    Node* nodeAtIndex(int index) const;  // 1 to nodeCount()

    static int nodeIndex(const Node* node);
    static QString nodeKey(const Node* node);
    static QString nodeText(const Node* node);

    // Expands every collapsed ancestor and scrolls the node into view.
    void ensureVisible(Node* node);

    Node* selectedNode() const;
    void setSelectedNode(Node* node);

    // While on (the default), the selected node is drawn as selected only
    // while the tree has the focus.
    void setHideSelection(bool hide);
    bool hideSelection() const { return hideSelection_; }

    // An expander on a node that has no children yet, so that the user can
    // open it and the Expand handler can fill it.
    void setShowsExpander(Node* node, bool shows);

    // The node at a point of the control, or null.
    Node* hitTest(const QPoint& point) const;

Q_SIGNALS:
    // Before a node shows its children; children added by a handler show.
    void Expand(QTreeWidgetItem* node);
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
    void DblClick();  // left button only

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QPoint toControl(const QPoint& viewportPoint) const;
    void applySelectionPalette();

    QHash<QString, Node*> byKey_;
    QList<Node*> byIndex_;
    int count_ = 0;
    bool hideSelection_ = true;
    bool pressPassed_ = false;
};

}  // namespace platform
