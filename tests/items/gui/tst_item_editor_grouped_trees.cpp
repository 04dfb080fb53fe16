// The builders of the item tree grouped by kind, on a tree that holds only
// the root and on the item editor's own tree, which holds the alphabetical
// leaves with the same keys.
#include <QTest>

#include "editor_actions.h"
#include "editor_world.h"
#include "items/grouped_tree/grouped_tree.h"
#include "items/item_slot.h"
#include "items/item_table.h"
#include "items/tree/alpha_tree.h"
#include "saved_game/saved_game_image.h"
#include "settings/settings_values.h"
#include "support/scripted_answers.h"

using platform::TreeView;
using qor::TreeGroup;

namespace {

struct Builder {
    const char* name;
    bool (Qor_item::*run)();
    TreeGroup group;
};
const Builder Builders[] = {
    {"LoadTreeWeapons", &Qor_item::LoadTreeWeapons, TreeGroup::Weapons},
    {"LoadTreeArmour", &Qor_item::LoadTreeArmour, TreeGroup::Armour},
    {"LoadTreeMagic", &Qor_item::LoadTreeMagic, TreeGroup::MagicalArmour},
    {"LoadTreeItems", &Qor_item::LoadTreeItems, TreeGroup::Items},
};

QString digitsOf(int n) { return qor::ItemDigits(qor::ItemTable[n]); }

// The keys a builder adds, in the order of addition.
QStringList keysInOrder(TreeGroup group) {
    QStringList keys{qor::GroupNodeKey(group)};
    for (const qor::GroupedCategory& category : qor::GroupCategories(group)) {
        keys.append(category.key);
        for (int n : category.items) keys.append(digitsOf(n));
    }
    return keys;
}

QStringList childKeys(const QTreeWidgetItem* node) {
    QStringList keys;
    for (int i = 0; i < node->childCount(); ++i) keys.append(TreeView::nodeKey(node->child(i)));
    return keys;
}

// An item editor that is not loaded: its tree holds the root alone.
struct RootOnly {
    EditorWorld world;  // the item table and a clean run
    Qor_item editor;
    RootOnly() { editor.ItemList()->add(qor::RootNodeKey(), qor::RootNodeText()); }
    TreeView& tree() { return *editor.ItemList(); }
};

}  // namespace

class TstItemEditorGroupedTrees : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void builderOnATreeWithTheRootAlone_data();
    void builderOnATreeWithTheRootAlone();
    void fourGroupsTogetherHoldEveryNamedItemOnce();
    void secondCallIsRefusedAtItsFirstAdd_data();
    void secondCallIsRefusedAtItsFirstAdd();
    void refusalInTheSecondStepEndsTheItemsGroup();
    void onTheEditorsTreeAsLoaded_data();
    void onTheEditorsTreeAsLoaded();
    void editorGoesOnAfterARefusal();
    void doubleClickOnArmourGroupNodeWritesNothingOnDone();
};

void TstItemEditorGroupedTrees::builderOnATreeWithTheRootAlone_data() {
    QTest::addColumn<int>("builder");
    QTest::addColumn<int>("nodes");
    // Some of the group's categories, in the order in which they stand.
    QTest::addColumn<QStringList>("someCategories");
    QTest::newRow("weapons") << 0 << 227 << QStringList{"w000", "w100", "w101", "w102", "w103", "w104", "w123"};
    QTest::newRow("armour") << 1 << 166 << QStringList{"a024", "a038", "a039", "a064", "a092", "a097"};
    QTest::newRow("magical armour") << 2 << 48 << QStringList{"m030", "m031", "m109", "m050"};
    QTest::newRow("items") << 3 << 248 << QStringList{"i032", "i118", "i124", "i127", "i119"};
}

void TstItemEditorGroupedTrees::builderOnATreeWithTheRootAlone() {
    QFETCH(int, builder);
    QFETCH(int, nodes);
    QFETCH(QStringList, someCategories);
    const Builder& b = Builders[builder];
    RootOnly r;
    TreeView& tree = r.tree();
    QVERIFY((r.editor.*b.run)());
    QCOMPARE(tree.nodeCount(), 1 + nodes);

    // The group under the root, open to view but closed itself.
    QTreeWidgetItem* root = tree.nodeAtIndex(1);
    QCOMPARE(childKeys(root), QStringList{qor::GroupNodeKey(b.group)});
    QTreeWidgetItem* group = tree.nodeAtIndex(2);
    QCOMPARE(TreeView::nodeText(group), qor::GroupNodeText(b.group));
    QVERIFY(root->isExpanded());
    QVERIFY(!group->isExpanded());

    // Each category followed at once by its leaves, each leaf its item's
    // entry exactly.
    const QList<qor::GroupedCategory>& categories = qor::GroupCategories(b.group);
    QCOMPARE(group->childCount(), categories.size());
    int index = 3;
    for (int c = 0; c < categories.size(); ++c) {
        QTreeWidgetItem* category = tree.nodeAtIndex(index++);
        QCOMPARE(category, group->child(c));
        QCOMPARE(TreeView::nodeKey(category), categories[c].key);
        QCOMPARE(TreeView::nodeText(category), categories[c].caption);
        QVERIFY(!category->isExpanded());
        QCOMPARE(category->childCount(), categories[c].items.size());
        for (int i = 0; i < categories[c].items.size(); ++i) {
            const int n = categories[c].items[i];
            QTreeWidgetItem* leaf = tree.nodeAtIndex(index++);
            QCOMPARE(leaf, category->child(i));
            QCOMPARE(TreeView::nodeKey(leaf), qor::ItemTable[n].left(36));
            QCOMPARE(TreeView::nodeText(leaf), qor::ItemTable[n].mid(36));
            QCOMPARE(TreeView::nodeText(leaf).size(), 27);
        }
    }
    QCOMPARE(index, tree.nodeCount() + 1);

    QStringList order = childKeys(group);
    for (int i = order.size() - 1; i >= 0; --i) {
        if (!someCategories.contains(order[i])) order.removeAt(i);
    }
    QCOMPARE(order, someCategories);
}

void TstItemEditorGroupedTrees::fourGroupsTogetherHoldEveryNamedItemOnce() {
    RootOnly r;
    ScriptedAnswers boxes;
    for (const Builder& b : Builders) QVERIFY2((r.editor.*b.run)(), b.name);
    TreeView& tree = r.tree();
    QCOMPARE(tree.nodeCount(), 1 + 227 + 166 + 48 + 248);
    QCOMPARE(childKeys(tree.nodeAtIndex(1)), (QStringList{"W", "A", "M", "I"}));

    QSet<int> items;
    int leaves = 0;
    for (int i = 1; i <= tree.nodeCount(); ++i) {
        QTreeWidgetItem* node = tree.nodeAtIndex(i);
        const QString key = TreeView::nodeKey(node);
        if (!key.at(0).isDigit()) continue;
        ++leaves;
        const int n = qor::ItemNumber(key);
        items.insert(n);
        QCOMPARE(key, digitsOf(n));
        QCOMPARE(TreeView::nodeText(node), qor::ItemName(qor::ItemTable[n]));
        QCOMPARE(node->parent()->parent()->parent(), tree.nodeAtIndex(1));
    }
    QCOMPARE(leaves, 567);
    QCOMPARE(items.size(), 567);
    for (int blank : {417, 418, 434}) QVERIFY(!items.contains(blank));
}

void TstItemEditorGroupedTrees::secondCallIsRefusedAtItsFirstAdd_data() {
    QTest::addColumn<int>("builder");
    for (int b = 0; b < 4; ++b) QTest::newRow(Builders[b].name) << b;
}

void TstItemEditorGroupedTrees::secondCallIsRefusedAtItsFirstAdd() {
    QFETCH(int, builder);
    RootOnly r;
    QVERIFY((r.editor.*Builders[builder].run)());
    const int nodes = r.tree().nodeCount();
    QVERIFY(!(r.editor.*Builders[builder].run)());
    QCOMPARE(r.tree().nodeCount(), nodes);
}

void TstItemEditorGroupedTrees::refusalInTheSecondStepEndsTheItemsGroup() {
    // Alone, the second step has no group node to add to.
    {
        RootOnly r;
        QVERIFY(!r.editor.LoadTreeItems2());
        QCOMPARE(r.tree().nodeCount(), 1);
    }
    // Run again after the whole group, it is refused at "i127".
    {
        RootOnly r;
        QVERIFY(r.editor.LoadTreeItems());
        QVERIFY(!r.editor.LoadTreeItems2());
        QCOMPARE(r.tree().nodeCount(), 249);
    }
    // A key of the second step taken already: the first step's 225 nodes
    // stay, and the refusal is the whole builder's.
    {
        RootOnly r;
        r.tree().add(qor::RootNodeKey(), TreeView::Child, digitsOf(553), QStringLiteral("taken"));
        QVERIFY(!r.editor.LoadTreeItems());
        QCOMPARE(r.tree().nodeCount(), 2 + 225 + 1 + 20 + 1);
        QCOMPARE(TreeView::nodeKey(r.tree().nodeAtIndex(r.tree().nodeCount())), QString("i119"));
        QCOMPARE(r.tree().node("i119")->childCount(), 0);
    }
}

void TstItemEditorGroupedTrees::onTheEditorsTreeAsLoaded_data() {
    QTest::addColumn<int>("builder");
    QTest::addColumn<bool>("allBranchesOpened");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("refusedItem");  // 0: none refused
    // The first leaf of every alphabetical branch is there from the load on:
    // among them items 1, 303 and 514.
    QTest::newRow("weapons") << 0 << false << 2 << 1;
    QTest::newRow("armour") << 1 << false << 166 << 0;
    QTest::newRow("magical armour") << 2 << false << 33 << 303;
    QTest::newRow("items") << 3 << false << 46 << 514;
    // Every leaf is there: each builder is refused at its first leaf.
    QTest::newRow("weapons, all leaves") << 0 << true << 2 << 1;
    QTest::newRow("armour, all leaves") << 1 << true << 2 << 157;
    QTest::newRow("magical armour, all leaves") << 2 << true << 2 << 243;
    QTest::newRow("items, all leaves") << 3 << true << 2 << 314;
}

void TstItemEditorGroupedTrees::onTheEditorsTreeAsLoaded() {
    QFETCH(int, builder);
    QFETCH(bool, allBranchesOpened);
    QFETCH(int, added);
    QFETCH(int, refusedItem);
    EditorWorld world;
    world.install();
    qor::SortAlphabetically = true;
    ScriptedAnswers boxes;
    Qor_item* editor = world.openEditor();
    TreeView& tree = *editor->ItemList();
    if (allBranchesOpened) {
        for (int b = 0; b < qor::BranchTotal; ++b) actions::expandNode(editor, qor::BranchKey(b));
        QCOMPARE(tree.nodeCount(), 580);
    }
    const int before = tree.nodeCount();
    QTreeWidgetItem* refusedLeaf = refusedItem ? tree.node(digitsOf(refusedItem)) : nullptr;
    QCOMPARE(bool(refusedLeaf), refusedItem != 0);
    QTreeWidgetItem* refusedParent = refusedLeaf ? refusedLeaf->parent() : nullptr;

    QCOMPARE((editor->*Builders[builder].run)(), refusedItem == 0);
    QCOMPARE(tree.nodeCount() - before, added);
    const QStringList keys = keysInOrder(Builders[builder].group);
    for (int i = 0; i < added; ++i) QCOMPARE(TreeView::nodeKey(tree.nodeAtIndex(before + 1 + i)), keys[i]);
    if (refusedItem) {
        // Refused at that leaf: it stays in its alphabetical branch.
        QCOMPARE(keys[added], digitsOf(refusedItem));
        QCOMPARE(tree.node(digitsOf(refusedItem)), refusedLeaf);
        QCOMPARE(refusedLeaf->parent(), refusedParent);
    }
    // The alphabetical branches keep their places.
    for (int b = 0; b < qor::BranchTotal; ++b)
        QCOMPARE(TreeView::nodeKey(tree.nodeAtIndex(qor::FirstBranchNodeIndex + b)), qor::BranchKey(b));
}

void TstItemEditorGroupedTrees::editorGoesOnAfterARefusal() {
    EditorWorld world;
    world.install();
    qor::SortAlphabetically = true;
    ScriptedAnswers boxes;
    Qor_item* editor = world.openEditor();
    QVERIFY(!editor->LoadTreeWeapons());
    QVERIFY(editor->ItemList()->node("w000"));

    // A press on the new category shows nothing; the alphabetical tree still
    // opens and places.
    actions::pressNode(editor, "w000");
    QVERIFY(!editor->ItemFrame()->isVisible());
    actions::expandNode(editor, "w000");
    QCOMPARE(editor->ItemList()->nodeCount(), 27);
    actions::expandNode(editor, "a04");
    QCOMPARE(editor->ItemList()->nodeCount(), 27 + 53);
    const QString dagger = digitsOf(1);
    actions::pressNode(editor, dagger);
    QVERIFY(editor->ItemFrame()->isVisible());
    actions::clickSlotName(editor, 3);
    actions::doubleClickNode(editor, dagger);
    QCOMPARE(editor->SlotTag(3), dagger);
    QTest::mouseClick(editor->Done(), Qt::LeftButton);
    QCOMPARE(world.recordBytes(qor::record::InventorySlotField(3, qor::record::slot::ItemNumber)),
             QByteArray("\x01\x00", 2));
}

// "A" is the one group or category key below "G", so the double-click lets
// it through: the slot shows "Armour" with no picture (the key has no
// sub-group digits; picture 0 is not taken for them), and its tag "A" is no
// item's digits, so Done leaves the slot and the equipment as they were.
void TstItemEditorGroupedTrees::doubleClickOnArmourGroupNodeWritesNothingOnDone() {
    EditorWorld world;
    world.setSlot(2, 5, 1);
    world.setFieldByte(qor::record::EquipTable, 0, 2);  // slot 2 is equipped
    world.addSavedGamePicture(1, Qt::red);
    world.addSavedGamePicture(0, Qt::blue);
    world.install();
    qor::SortAlphabetically = true;
    qor::KeepEquipped = false;
    ScriptedAnswers boxes;
    const QByteArray before = qor::SavedGameImage;
    Qor_item* editor = world.openEditor();
    QVERIFY(editor->LoadTreeArmour());
    QVERIFY(!editor->ItemIcon(2)->pixmap().isNull());

    actions::clickSlotName(editor, 2);
    actions::doubleClickNode(editor, "a024");  // a category: nothing
    QCOMPARE(editor->SlotTag(2), QString("5"));
    actions::doubleClickNode(editor, "A");
    QCOMPARE(editor->SlotTag(2), QString("A"));
    QCOMPARE(editor->ItemText(2)->text(), QString("Armour"));
    QVERIFY(editor->ItemIcon(2)->pixmap().isNull());
    QVERIFY(!editor->ItemFrame()->isVisible());

    QTest::mouseClick(editor->Done(), Qt::LeftButton);
    QCOMPARE(qor::SavedGameImage, before);
}

QTEST_MAIN(TstItemEditorGroupedTrees)
#include "tst_item_editor_grouped_trees.moc"
