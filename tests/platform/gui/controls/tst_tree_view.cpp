/*
 * Exercises a tree whose nodes each have a unique key, a text and an index counted from 1 in order
 * of addition. The tests build trees with add and addChildren, open branches and watch the Expand
 * signal, whose handler may itself add nodes, and then check hit testing, mouse signals, selection
 * and highlight colours. A null result from add means that the node was refused. Tests that need
 * item rectangles or input show the tree and wait for it first, since a closed or unshown branch
 * has no usable layout.
 */
#include <QSignalSpy>
#include <QTest>

#include "support/gui/show_active.h"

#include "platform/gui/controls/tree_view.h"

using platform::TreeView;

// A move as the window system reports it: to the window, which hands it to
// the widget under the pointer (a move of the cursor alone raises none
// on the offscreen platform).
inline void moveMouse(QWidget* widget, QPoint pos) {
    // The window must have been shown before, as windowHandle() gives null without a native
    // window.
    QWidget* top = widget->window();
    QTest::mouseMove(top->windowHandle(), widget->mapTo(top, pos));
}

class TstTreeView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addNumbersNodesInOrderOfAddition();
    void addRefusesBadKeysAndRelatives_data();
    void addRefusesBadKeysAndRelatives();
    void addChildrenIsAddOneByOne_data();
    void addChildrenIsAddOneByOne();
    void textKeepsTrailingBlanks();
    void ensureVisibleOpensEveryAncestorOutermostFirst();
    void expandHandlerMayAddChildrenThatShow();
    void expanderOnChildlessNodeRaisesExpand();
    void hitTestAndMouseEventsUseControlCoordinates();
    void pressOnEmptySpaceKeepsSelection();
    void doubleClickRaisesDblClick();
    void hideSelectionFollowsFocus();
};

void TstTreeView::addNumbersNodesInOrderOfAddition() {
    TreeView tree;
    auto* root = tree.add("R", "Root");
    QVERIFY(root);
    auto* a = tree.add("R", TreeView::Child, "a", "A");
    auto* b = tree.add("R", TreeView::Child, "b", "B");
    auto* a1 = tree.add("a", TreeView::Child, "a1", "A1");
    QCOMPARE(TreeView::nodeIndex(root), 1);
    QCOMPARE(TreeView::nodeIndex(a), 2);
    QCOMPARE(TreeView::nodeIndex(b), 3);
    // The index tells when a node was added, not where it stands: a1 is displayed between a and b
    // but comes after both.
    QCOMPARE(TreeView::nodeIndex(a1), 4);
    QCOMPARE(tree.nodeCount(), 4);
    QCOMPARE(tree.nodeAtIndex(4), a1);
    QCOMPARE(tree.node("b"), b);
    // The last child of its relative, whatever was added in between.
    QCOMPARE(a1->parent(), a);
    QCOMPARE(root->indexOfChild(b), 1);
    QCOMPARE(TreeView::nodeKey(a1), QString("a1"));
}

void TstTreeView::addRefusesBadKeysAndRelatives_data() {
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("key");
    // clang-format off
    QTest::newRow("key already present") << "R" << "x";
    // Keys are unique across the whole tree, not just among siblings: R is refused under x
    // although x has no children.
    QTest::newRow("key of the root again") << "x" << "R";
    QTest::newRow("missing relative") << "nowhere" << "y";
    QTest::newRow("empty key") << "R" << "";
    QTest::newRow("key differs only in case is a new key") << "R" << "X";
    // clang-format on
}

void TstTreeView::addRefusesBadKeysAndRelatives() {
    QFETCH(QString, relative);
    QFETCH(QString, key);
    TreeView tree;
    tree.add("R", "Root");
    tree.add("R", TreeView::Child, "x", "X");
    auto* added = tree.add(relative, TreeView::Child, key, "new");
    // The one row whose add must succeed. R and x hold 1 and 2, so the new node gets 3.
    if (key == "X") {
        QVERIFY(added);
        QCOMPARE(TreeView::nodeIndex(added), 3);
        return;
    }
    QVERIFY(!added);
    QCOMPARE(tree.nodeCount(), 2);
    // A refused add uses up no index.
    QCOMPARE(TreeView::nodeIndex(tree.add("R", TreeView::Child, "z", "Z")), 3);
}

// Adding several children at once gives the tree that adding them one by
// one gives: the same nodes under the same parents, keys and indexes, a
// refused key skipped without using up an index.
void TstTreeView::addChildrenIsAddOneByOne_data() {
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("under a branch") << "a" << QStringList{"a2", "a3", "a4"};
    // Of six keys two go in, a2 and a3. b and R are in the tree already, one key is empty, and the
    // second a2 repeats a key from the same batch, so a check against the tree as it stood before
    // the call would not be enough.
    QTest::newRow("keys already present or empty skipped") << "a" << QStringList{"a2", "b", "", "a3", "a2", "R"};
    // An empty relative puts the nodes at the top level, so they have no parent.
    QTest::newRow("at the top level") << "" << QStringList{"T1", "T2"};
    // Without its relative the whole batch is refused, and the returned count is 0.
    QTest::newRow("missing relative") << "nowhere" << QStringList{"n1", "n2"};
    QTest::newRow("none") << "a" << QStringList{};
}

void TstTreeView::addChildrenIsAddOneByOne() {
    QFETCH(QString, relative);
    QFETCH(QStringList, keys);
    TreeView batch, single;
    // Both trees start alike, with R, a, a1 and b as 1 to 4, so the first node accepted below gets
    // 5 in either.
    for (TreeView* t : {&batch, &single}) {
        t->add("R", "Root");
        t->add("R", TreeView::Child, "a", "A");
        t->add("a", TreeView::Child, "a1", "A1");
        t->add("R", TreeView::Child, "b", "B");
    }
    QList<TreeView::NewNode> nodes;
    int added = 0;
    for (const QString& k : keys) {
        // Two trailing blanks are added to each text, to show that the batch keeps them as add
        // does.
        nodes.append({k, k.toLower() + "  "});
        // The tree filled one by one sets the expected result: the nodes it accepts are the count
        // that addChildren must return.
        if (single.add(relative, TreeView::Child, k, k.toLower() + "  ")) ++added;
    }
    QCOMPARE(batch.addChildren(relative, nodes), added);
    QCOMPARE(batch.nodeCount(), single.nodeCount());
    // Walks by index, starting at 1. A refused key that used up a number in the batch would put
    // the two trees out of step here.
    for (int i = 1; i <= single.nodeCount(); ++i) {
        QTreeWidgetItem* s = single.nodeAtIndex(i);
        QTreeWidgetItem* b = batch.nodeAtIndex(i);
        QCOMPARE(TreeView::nodeKey(b), TreeView::nodeKey(s));
        QCOMPARE(TreeView::nodeText(b), TreeView::nodeText(s));
        QCOMPARE(TreeView::nodeIndex(b), i);
        // parent() is null for a top-level node, so this comparison also needs nodeKey to accept
        // null.
        QCOMPARE(TreeView::nodeKey(b->parent()), TreeView::nodeKey(s->parent()));
        // The place among siblings comes from the parent, or from the tree itself for a top-level
        // node.
        QCOMPARE(b->parent() ? b->parent()->indexOfChild(b) : batch.indexOfTopLevelItem(b),
                 s->parent() ? s->parent()->indexOfChild(s) : single.indexOfTopLevelItem(s));
        QCOMPARE(batch.node(TreeView::nodeKey(s)), b);
    }
}

void TstTreeView::textKeepsTrailingBlanks() {
    TreeView tree;
    // Six letters and 21 blanks; trimming anywhere on the way would make the size below differ
    // from 27.
    const QString name = QString("DAGGER").leftJustified(27, ' ');
    auto* node = tree.add("001", name);
    QCOMPARE(TreeView::nodeText(node), name);
    QCOMPARE(TreeView::nodeText(node).size(), 27);
}

void TstTreeView::ensureVisibleOpensEveryAncestorOutermostFirst() {
    TreeView tree;
    tree.resize(200, 60);
    tree.add("R", "Root");
    tree.add("R", TreeView::Child, "a", "A");
    // The fillers far exceed the tree's height of 60, so reaching the last node takes scrolling
    // and not just an open parent.
    for (int i = 0; i < 30; ++i) tree.add("R", TreeView::Child, QString("f%1").arg(i), "filler");
    auto* deep = tree.add("a", TreeView::Child, "a1", "A1");
    auto* last = tree.add("R", TreeView::Child, "last", "Last");
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));

    QStringList expanded;
    connect(&tree, &TreeView::Expand, &tree, [&](QTreeWidgetItem* n) { expanded << TreeView::nodeKey(n); });
    // Neither R nor a is open yet. R has to open before a, and each reports itself once.
    tree.ensureVisible(deep);
    QCOMPARE(expanded, QStringList({"R", "a"}));
    QVERIFY(!tree.visualItemRect(deep).isEmpty());

    expanded.clear();
    tree.ensureVisible(last);
    QVERIFY(expanded.isEmpty());  // already open: no second Expand
    // An item in an open branch can have a rectangle that lies outside the view, so the test asks
    // whether it meets the viewport.
    QVERIFY(tree.viewport()->rect().intersects(tree.visualItemRect(last)));
}

void TstTreeView::expandHandlerMayAddChildrenThatShow() {
    TreeView tree;
    tree.add("R", "Root");
    auto* branch = tree.add("R", TreeView::Child, "a", "A");
    tree.add("a", TreeView::Child, "first", "first");
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    // Opens R but leaves the branch itself closed. The handler is connected afterwards and the key
    // press below does the opening.
    tree.ensureVisible(branch);

    int calls = 0;
    connect(&tree, &TreeView::Expand, &tree, [&](QTreeWidgetItem* n) {
        // The short circuit keeps other nodes from being counted. For the branch, calls++ yields 0
        // the first time and lets the handler go on; later expansions are counted and then return.
        if (n != branch || calls++) return;
        // Nodes are added while the branch is opening, both singly and as a batch: 1 present, 1
        // and 2 new, 4 in all.
        tree.add("a", TreeView::Child, "second", "second");
        tree.addChildren("a", {{"third", "third"}, {"fourth", "fourth"}});
    });
    tree.setFocus();
    tree.setCurrentItem(branch);
    QTest::keyClick(tree.viewport(), Qt::Key_Right);  // the user opens the branch
    QVERIFY(branch->isExpanded());
    QCOMPARE(branch->childCount(), 4);
    // A non-empty rectangle shows that nodes added in mid-expansion were laid out too, not merely
    // stored.
    QVERIFY(!tree.visualItemRect(tree.node("second")).isEmpty());
    QVERIFY(!tree.visualItemRect(tree.node("fourth")).isEmpty());

    // Closing and opening again raises Expand a second time, but the handler adds nothing, so the
    // children stay at 4.
    QTest::keyClick(tree.viewport(), Qt::Key_Left);
    QTest::keyClick(tree.viewport(), Qt::Key_Right);
    QCOMPARE(calls, 2);  // raised on every expansion; the handler decides
    QCOMPARE(branch->childCount(), 4);
}

void TstTreeView::expanderOnChildlessNodeRaisesExpand() {
    TreeView tree;
    auto* lonely = tree.add("R", "Root");
    // The node has no child to show. The expander alone must be enough for the Right key to raise
    // Expand, which lets a handler fill a branch on demand.
    tree.setShowsExpander(lonely, true);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    QSignalSpy spy(&tree, &TreeView::Expand);
    tree.setFocus();
    tree.setCurrentItem(lonely);
    QTest::keyClick(tree.viewport(), Qt::Key_Right);
    QCOMPARE(spy.count(), 1);
}

void TstTreeView::hitTestAndMouseEventsUseControlCoordinates() {
    TreeView tree;
    tree.resize(200, 150);
    auto* root = tree.add("R", "Root");
    tree.add("R", TreeView::Child, "a", "A");
    auto* b = tree.add("R", TreeView::Child, "b", "B");
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    // Opens R; without that, B would have no rectangle to aim at.
    tree.ensureVisible(b);

    const QPoint inViewport = tree.visualItemRect(b).center();
    // visualItemRect works in viewport coordinates, while hitTest and the mouse signals use those
    // of the control. Mixing the two would be off by the viewport's offset.
    const QPoint inControl = tree.viewport()->mapTo(&tree, inViewport);
    QCOMPARE(tree.hitTest(inControl), b);
    // Three pixels above the bottom edge, below the three rows, there is no node and the answer is
    // null.
    QCOMPARE(tree.hitTest(QPoint(inControl.x(), tree.height() - 3)), nullptr);
    QCOMPARE(tree.hitTest(tree.viewport()->mapTo(&tree, tree.visualItemRect(root).center())), root);

    QSignalSpy down(&tree, &TreeView::MouseDown);
    QSignalSpy move(&tree, &TreeView::MouseMove);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::ShiftModifier, inViewport);
    QCOMPARE(down.count(), 1);
    // The signal's arguments are button, modifiers, x and y, in that order.
    QCOMPARE(down.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    QCOMPARE(down.at(0).at(1).value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
    QCOMPARE(down.at(0).at(2).toInt(), inControl.x());
    QCOMPARE(down.at(0).at(3).toInt(), inControl.y());
    QCOMPARE(tree.selectedNode(), b);

    // Moves with no button held are reported too.
    moveMouse(tree.viewport(), inViewport + QPoint(0, 5));
    QTRY_VERIFY(move.count() >= 1);
    QCOMPARE(move.last().at(3).toInt(), inControl.y() + 5);
}

void TstTreeView::pressOnEmptySpaceKeepsSelection() {
    TreeView tree;
    tree.resize(200, 150);
    auto* root = tree.add("R", "Root");
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    tree.setSelectedNode(root);
    QSignalSpy down(&tree, &TreeView::MouseDown);
    // Close to the bottom of the viewport, below the single row. MouseDown is still raised there,
    // while the selection made by code stays.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(20, tree.viewport()->height() - 3));
    QCOMPARE(down.count(), 1);
    QCOMPARE(tree.selectedNode(), root);
}

void TstTreeView::doubleClickRaisesDblClick() {
    TreeView tree;
    auto* root = tree.add("R", "Root");
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    QSignalSpy spy(&tree, &TreeView::DblClick);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(root).center());
    // Ends the double-click, so that no button is left held down.
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(root).center());
    QCOMPARE(spy.count(), 1);
}

void TstTreeView::hideSelectionFollowsFocus() {
    QWidget window;
    auto* tree = new TreeView(&window);
    auto* other = new QTreeWidget(&window);
    other->move(0, 200);
    tree->add("R", "Root");
    QVERIFY(showActive(&window));
    // The application's own highlight colour, which the tree must show whenever its selection is
    // meant to be seen.
    const QColor standard = QPalette().color(QPalette::Active, QPalette::Highlight);

    other->setFocus();
    // Without the focus, highlight and background are the same colour, so the selection is there
    // but cannot be seen. The Active group is the one to check, because the window stays active
    // while its other tree has the focus.
    QCOMPARE(tree->palette().color(QPalette::Active, QPalette::Highlight),
             tree->palette().color(QPalette::Active, QPalette::Base));
    tree->setFocus();
    QCOMPARE(tree->palette().color(QPalette::Active, QPalette::Highlight), standard);

    tree->setHideSelection(false);
    other->setFocus();
    QCOMPARE(tree->palette().color(QPalette::Active, QPalette::Highlight), standard);
    // The Inactive group has to match as well, so that the selection keeps its colour when the
    // whole window loses the activation.
    QCOMPARE(tree->palette().color(QPalette::Inactive, QPalette::Highlight), standard);
}

QTEST_MAIN(TstTreeView)
#include "tst_tree_view.moc"
