// The item editor's picker: the category tabs with their options and sorted
// list, and the alphabetical tree with its branches filled on demand.
#include <QTest>

#include "editor_actions.h"
#include "editor_world.h"
#include "items/item_slot.h"
#include "items/item_table.h"
#include "items/lists/category_lists.h"
#include "items/tree/alpha_tree.h"
#include "settings/settings_values.h"

namespace {
// Pads with spaces on the right to 27 characters, so "DAGGER" gains 21 of them. leftJustified does
// not cut here, so a longer name comes back whole. Listed texts and slot captions are compared in
// this padded form.
QString padded(const QString& name) { return name.leftJustified(27, QLatin1Char(' ')); }

// The procedures by the names the editor is known by, and what each stands for.
struct NamedFiller {
    // A pointer to member, called as (editor.*run)(), so a procedure listed here must take no
    // arguments and return nothing.
    void (Qor_item::*run)();
    qor::CategoryFiller filler;
};
// The test rows store an index into this array, so a procedure and the category beside it must
// belong together. A wrong pairing shows up as a list holding another category's entries.
const NamedFiller NamedFillers[] = {
    {&Qor_item::WeaponClose, qor::CategoryFiller::WeaponClose},
    {&Qor_item::WeaponExtend, qor::CategoryFiller::WeaponExtend},
    {&Qor_item::WeaponFirearm, qor::CategoryFiller::WeaponFirearm},
    {&Qor_item::WeaponRanged, qor::CategoryFiller::WeaponRanged},
    {&Qor_item::WeaponThrown, qor::CategoryFiller::WeaponThrown},
    {&Qor_item::ArmorHelm, qor::CategoryFiller::ArmorHelm},
    {&Qor_item::ArmorUpper, qor::CategoryFiller::ArmorUpper},
    {&Qor_item::ArmorLower, qor::CategoryFiller::ArmorLower},
    {&Qor_item::ArmorShield, qor::CategoryFiller::ArmorShield},
    {&Qor_item::ArmorHands, qor::CategoryFiller::ArmorHands},
    {&Qor_item::ArmorFeet, qor::CategoryFiller::ArmorFeet},
    {&Qor_item::ArmorSamurai, qor::CategoryFiller::ArmorSamurai},
    {&Qor_item::ArmorNinja, qor::CategoryFiller::ArmorNinja},
    {&Qor_item::ArmorMagic, qor::CategoryFiller::ArmorMagic},
    {&Qor_item::ItemBook, qor::CategoryFiller::ItemBook},
    {&Qor_item::ItemInstrument, qor::CategoryFiller::ItemInstrument},
    {&Qor_item::ItemKey, qor::CategoryFiller::ItemKey},
    {&Qor_item::ItemMap, qor::CategoryFiller::ItemMap},
    {&Qor_item::ItemNote, qor::CategoryFiller::ItemNote},
    {&Qor_item::ItemPotion, qor::CategoryFiller::ItemPotion},
    {&Qor_item::ItemPowder, qor::CategoryFiller::ItemPowder},
    {&Qor_item::ItemScroll, qor::CategoryFiller::ItemScroll},
    {&Qor_item::ItemShrubbery, qor::CategoryFiller::ItemShrubbery},
    {&Qor_item::ItemSpecial, qor::CategoryFiller::ItemSpecial},
};
// Builder k belongs to the branch at Node.Index k + 2, because index 1 is the root. The order must
// therefore stay A2 to A13: a gap or swap would make nodeIndex - 2 pick another branch's builder.
void (Qor_item::*const LeafBuilders[])() = {
    &Qor_item::BuildLeaf_A2,  &Qor_item::BuildLeaf_A3,  &Qor_item::BuildLeaf_A4,  &Qor_item::BuildLeaf_A5,
    &Qor_item::BuildLeaf_A6,  &Qor_item::BuildLeaf_A7,  &Qor_item::BuildLeaf_A8,  &Qor_item::BuildLeaf_A9,
    &Qor_item::BuildLeaf_A10, &Qor_item::BuildLeaf_A11, &Qor_item::BuildLeaf_A12, &Qor_item::BuildLeaf_A13,
};
// The branch number follows "a0" without padding, so the eleventh key is "a010" and not "a10".
// Position b in this list, in LeavesPerBranch and in the calls to BranchLeaves means the same
// branch.
const QStringList BranchKeys = {"a00", "a01", "a02", "a03", "a04", "a05", "a06", "a07", "a08", "a09", "a010", "a011"};
// Full leaf counts, including the one leaf each branch has when the tree opens. They add up to
// 567, which with 12 branches and the root gives the 580 nodes of a completely filled tree.
const QList<int> LeavesPerBranch = {14, 31, 74, 55, 54, 39, 40, 58, 47, 41, 64, 50};
}  // namespace

// Qt Test runs the private slots one by one and feeds each from the slot of the same name ending
// in _data, if there is one. Most tests build their own EditorWorld, install it, set what the
// editor should find in the settings, and then open the editor and drive it through the actions
// helpers. Settings such as SortAlphabetically have to be in place before openEditor, since the
// checks that follow expect the view they ask for.
class TstItemEditorPicker : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensOnTheFirstTabWithAllItsItems();
    void optionsListTheirCategories_data();
    void optionsListTheirCategories();
    void allOfATabListsEveryItemOfIt_data();
    void allOfATabListsEveryItemOfIt();
    void changingTabReturnsToItsFirstOption();
    void accessKeysChooseOptions();
    void listEntriesCarryTheirItemNumbers();
    void shortTextsOf216And217AreTheCaption();
    void alphabeticalViewShowsOnlyTheTree();
    void treeOpensWithBranchesAndFirstLeaves();
    void branchesFillOnFirstExpansionOnly_data();
    void branchesFillOnFirstExpansionOnly();
    void expandingANodeWithoutBuilderAddsNothing();
    void pressingNodesSelectsAndShowsLeavesOnly();
    void doubleClickPlacesLeavesOnly();
    void onlyTheLeftButtonPlaces_data();
    void onlyTheLeftButtonPlaces();
    void namedFillersAddTheirCategory_data();
    void namedFillersAddTheirCategory();
    void namedLeafBuildersFillTheirBranch_data();
    void namedLeafBuildersFillTheirBranch();
};

// Runs with the view settings untouched and expects the grouped view: tabs and list shown, tree
// hidden, and the weapons frame as the one visible option frame.
void TstItemEditorPicker::opensOnTheFirstTabWithAllItsItems() {
    EditorWorld world;
    world.install();
    Qor_item* editor = world.openEditor();
    QVERIFY(editor->ItemTabStrip()->isVisible());
    QVERIFY(editor->ItemListBox()->isVisible());
    QVERIFY(!editor->ItemList()->isVisible());
    // Tabs count from one in the strip, while the options inside a frame count from zero.
    QCOMPARE(editor->ItemTabStrip()->selectedIndex(), 1);
    QVERIFY(editor->fr_Weapon()->isVisible());
    QVERIFY(!editor->fr_Armor()->isVisible());
    QVERIFY(!editor->fr_Item()->isVisible());
    QVERIFY(editor->Weapons(0)->isChecked());
    QCOMPARE(editor->ItemListBox()->listCount(), 141);
    // A single "&" marks the access key and "&&" stands for a printed ampersand, so this caption
    // reads "Firearms & Accessories".
    QCOMPARE(editor->Weapons(3)->text(), QString("&Firearms && Accessories"));
    // The blank at the end belongs to the caption, and QCOMPARE would fail without it.
    QCOMPARE(editor->Weapons(1)->text(), QString("&Close Range "));
}

void TstItemEditorPicker::optionsListTheirCategories_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("index");
    // Every option of the three tabs, as many as the category lists give.
    for (int t = 0; t < qor::CategoryTabCount; ++t) {
        // The number of options is asked from the category lists, so a new option gets a test row
        // without a change here.
        const int options = qor::CategoryOptions(static_cast<qor::CategoryTab>(t)).size();
        // CategoryTab counts from zero and the editor's tabs from one, hence t + 1. The sixth
        // option of the first tab becomes "tab 1 option 5".
        for (int k = 0; k < options; ++k) QTest::addRow("tab %d option %d", t + 1, k) << t + 1 << k;
    }
}

// Each option fills the list with exactly the entries of its categories:
// the same texts and items, sorted, whatever their number.
void TstItemEditorPicker::optionsListTheirCategories() {
    QFETCH(int, tab);
    QFETCH(int, index);
    EditorWorld world;
    world.install();
    Qor_item* editor = world.openEditor();
    // Start from another option, so that the chosen one receives the focus.
    actions::chooseOption(editor, tab, index == 0 ? 1 : 0);
    // The option under test. For index 0 the editor comes from option 1, and for every other index
    // from option 0.
    actions::chooseOption(editor, tab, index);
    QVERIFY(actions::option(editor, tab, index)->isChecked());
    // Reads the list afresh on each call, so the same lambda serves before and after the second
    // click. An entry becomes its item number and text in one string, which catches a right text
    // carrying a wrong number.
    const auto listed = [editor] {
        QStringList entries;
        const platform::SortedList* list = editor->ItemListBox();
        for (int i = 0; i < list->listCount(); ++i)
            entries << QStringLiteral("%1 %2").arg(list->itemData(i)).arg(list->listText(i));
        // Sorted as text, where "10 ..." comes before "2 ...". That is fine because the expected
        // strings are sorted the same way; the comparison is about content and repeats, not about
        // row positions.
        entries.sort();
        return entries;
    };
    QStringList expected;
    // Back from the one-based tab to the zero-based CategoryTab.
    for (const qor::CategoryEntry& e : qor::CategoryOptionEntries(static_cast<qor::CategoryTab>(tab - 1), index))
        expected << QStringLiteral("%1 %2").arg(e.itemNumber).arg(e.text);
    expected.sort();
    QCOMPARE(listed(), expected);
    // A second click on the focused option changes nothing.
    actions::chooseOption(editor, tab, index);
    // Had the second click filled the list without clearing it, each entry would now appear twice.
    QCOMPARE(listed(), expected);
}

// The whole of each tab, as the item editor's users count it.
void TstItemEditorPicker::allOfATabListsEveryItemOfIt_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("count");
    // Fixed totals, unlike the test above, which takes its expectation from the category lists. An
    // entry lost from those lists would pass there and fail here.
    QTest::newRow("all weapons") << 1 << 141;
    QTest::newRow("all armor") << 2 << 185;
    QTest::newRow("all items") << 3 << 239;
}

void TstItemEditorPicker::allOfATabListsEveryItemOfIt() {
    QFETCH(int, tab);
    QFETCH(int, count);
    EditorWorld world;
    world.install();
    Qor_item* editor = world.openEditor();
    // Option 0 is the one already checked when a tab comes up, so the detour through option 1
    // makes the next choice a real change that has to refill the list.
    actions::chooseOption(editor, tab, 1);
    actions::chooseOption(editor, tab, 0);
    QCOMPARE(editor->ItemListBox()->listCount(), count);
}

// Leaves the first tab on option 5 and comes back to it, to show that a tab does not remember its
// last option.
void TstItemEditorPicker::changingTabReturnsToItsFirstOption() {
    EditorWorld world;
    world.install();
    Qor_item* editor = world.openEditor();
    actions::chooseOption(editor, 1, 5);  // "&Thrown"
    QCOMPARE(editor->ItemListBox()->listCount(), 11);
    actions::clickTab(editor, 2);
    QVERIFY(editor->fr_Armor()->isVisible());
    QVERIFY(!editor->fr_Weapon()->isVisible());
    QVERIFY(editor->Armor(0)->isChecked());
    // The focus moves along with the check mark, which is what lets the arrow keys work in the new
    // frame straight away.
    QVERIFY(editor->Armor(0)->hasFocus());
    QCOMPARE(editor->ItemListBox()->listCount(), 185);
    actions::clickTab(editor, 1);
    // Option 5 was checked when this tab was left. Option 0 and its 141 entries are expected now,
    // not the 11 of option 5.
    QVERIFY(editor->Weapons(0)->isChecked());
    QCOMPARE(editor->ItemListBox()->listCount(), 141);
    // The arrow keys move within the frame and fill the list as they go.
    QTest::keyClick(editor->Weapons(0), Qt::Key_Down);
    // One press of Down checks the next option and refills the list with its 69 entries, with no
    // click needed.
    QVERIFY(editor->Weapons(1)->isChecked());
    QCOMPARE(editor->ItemListBox()->listCount(), 69);
}

// The keys go to the editor window and not to an option, so Qt's shortcut handling has to find the
// option by its "&" letter.
void TstItemEditorPicker::accessKeysChooseOptions() {
    EditorWorld world;
    world.install();
    Qor_item* editor = world.openEditor();
    QTest::keyClick(editor, Qt::Key_T, Qt::AltModifier);  // "&Thrown"
    QVERIFY(editor->Weapons(5)->isChecked());
    QCOMPARE(editor->ItemListBox()->listCount(), 11);
    QTest::keyClick(editor, Qt::Key_R, Qt::AltModifier);  // "&Ranged Attack"
    QCOMPARE(editor->ItemListBox()->listCount(), 25);
    // The options of hidden tabs take no keys.
    QTest::keyClick(editor, Qt::Key_L, Qt::AltModifier);  // "&Lower"
    // The count still being that of "&Ranged Attack" shows that the key neither switched the tab
    // nor refilled the list.
    QCOMPARE(editor->ItemListBox()->listCount(), 25);
}

// Items 314 and 352 have the same name, so the text alone cannot tell their rows apart. The number
// stored with each row decides what is placed.
void TstItemEditorPicker::listEntriesCarryTheirItemNumbers() {
    EditorWorld world;
    world.install();
    Qor_item* editor = world.openEditor();
    actions::chooseOption(editor, 3, 0);
    const int potion = actions::rowOfItem(editor, 314);
    const int scroll = actions::rowOfItem(editor, 352);
    // rowOfItem gives -1 for an item that is not listed, so both rows are checked before they are
    // used.
    QVERIFY(potion >= 0 && scroll >= 0);
    // Equal texts sort next to each other, but which of the two comes first is left open, hence
    // the absolute difference.
    QCOMPARE(qAbs(potion - scroll), 1);
    QCOMPARE(editor->ItemListBox()->listText(potion), padded("RESURRECT"));
    QCOMPARE(editor->ItemListBox()->listText(scroll), padded("RESURRECT"));
    // Each places its own item.
    actions::doubleClickEntry(editor, scroll);
    // The world has no filled slots, so slot 0 is selected. Placing does not move the selection,
    // which is why the second double-click lands in slot 0 as well.
    QCOMPARE(editor->SlotTag(0), qor::ItemDigits(qor::ItemTable[352]));
    actions::doubleClickEntry(editor, potion);
    QCOMPARE(editor->SlotTag(0), qor::ItemDigits(qor::ItemTable[314]));
    // 479 and 504 are in no list.
    for (int tab = 1; tab <= 3; ++tab) {
        actions::chooseOption(editor, tab, 0);
        // Looked up in the first option of each tab, the one that lists the whole tab.
        QCOMPARE(actions::rowOfItem(editor, 479), -1);
        QCOMPARE(actions::rowOfItem(editor, 504), -1);
    }
}

void TstItemEditorPicker::shortTextsOf216And217AreTheCaption() {
    EditorWorld world;
    world.install();
    Qor_item* editor = world.openEditor();
    actions::chooseOption(editor, 3, 10);  // "&Special Items"
    // Found by item number, so the test does not depend on how the list words this entry.
    const int row = actions::rowOfItem(editor, 217);
    QVERIFY(row >= 0);
    actions::doubleClickEntry(editor, row);
    // The caption is the full name padded to 27 characters, while the tag below holds the digits
    // of row 217 of the item table.
    QCOMPARE(editor->ItemText(0)->text(), padded("JADE PUZZLE CUBE"));
    QCOMPARE(editor->SlotTag(0), qor::ItemDigits(qor::ItemTable[217]));
}

void TstItemEditorPicker::alphabeticalViewShowsOnlyTheTree() {
    EditorWorld world;
    world.install();
    // Set after install and before openEditor, so that the editor finds it when it loads.
    qor::SortAlphabetically = true;
    Qor_item* editor = world.openEditor();
    QVERIFY(editor->ItemList()->isVisible());
    QVERIFY(!editor->ItemList()->hideSelection());
    QVERIFY(!editor->ItemListBox()->isVisible());
    QVERIFY(!editor->ItemTabStrip()->isVisible());
    QVERIFY(!editor->ItemTabStrip()->isEnabled());
    // Hidden and disabled are checked separately, since a widget can be one without the other. All
    // three option frames must be out of use, not just the two that the first tab hides.
    for (QFrame* f : {editor->fr_Weapon(), editor->fr_Armor(), editor->fr_Item()}) {
        QVERIFY(!f->isVisible());
        QVERIFY(!f->isEnabled());
    }
    // No option was chosen on load, so the category list stays empty behind the tree.
    QCOMPARE(editor->ItemListBox()->listCount(), 0);
    // The tree is built in both views.
    QCOMPARE(editor->ItemList()->nodeCount(), 25);
}

// Checks how Node.Index is laid out at opening: the root is 1, the branches are 2 to 13 and their
// first leaves 14 to 25. Other tests here rely on this when they turn a branch number into an
// index.
void TstItemEditorPicker::treeOpensWithBranchesAndFirstLeaves() {
    EditorWorld world;
    world.install();
    Qor_item* editor = world.openEditor();  // the grouped view: the tree is there all the same
    platform::TreeView* tree = editor->ItemList();
    QCOMPARE(tree->nodeCount(), 25);
    QCOMPARE(platform::TreeView::nodeKey(tree->nodeAtIndex(1)), QString("R"));
    QCOMPARE(platform::TreeView::nodeText(tree->nodeAtIndex(1)), QString("Select the item you want"));
    QVERIFY(tree->nodeAtIndex(1)->isExpanded());
    for (int b = 0; b < 12; ++b) {
        // Branch b sits at index b + 2, so b = 4 is node 6.
        QTreeWidgetItem* branch = tree->nodeAtIndex(b + 2);
        QCOMPARE(platform::TreeView::nodeKey(branch), BranchKeys[b]);
        QCOMPARE(platform::TreeView::nodeText(branch), qor::BranchLabel(b));
        QVERIFY(!branch->isExpanded());
        QCOMPARE(branch->childCount(), 1);
        // The first leaves were added after all the branches. That of branch 4 therefore has index
        // 18.
        QCOMPARE(platform::TreeView::nodeIndex(branch->child(0)), 14 + b);
        QVERIFY(editor->BranchPending(b + 2));
    }
    // A leaf's key is the 36 digits that placing it puts in the slot's tag. The lookup works
    // before any branch is opened because DAGGER is the first leaf of "a04".
    QCOMPARE(platform::TreeView::nodeText(tree->node("001000010000000000000132000000000000")), padded("DAGGER"));
    // The flags cover the root and the 12 branches, numbered by Node.Index from 1 to 13.
    QCOMPARE(editor->BranchCount(), 13);
    QVERIFY(editor->BranchPending(1));
    // Indexes on either side of 1 to 13 must answer false instead of reading past the flags.
    QVERIFY(!editor->BranchPending(0) && !editor->BranchPending(14) && !editor->BranchPending(15));
}

// Each row is a permutation of 0 to 11. The final total of 580 depends on every branch being
// opened.
void TstItemEditorPicker::branchesFillOnFirstExpansionOnly_data() {
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("in order") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    QTest::newRow("backwards") << QList<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    QTest::newRow("shuffled") << QList<int>{5, 0, 11, 3, 8, 1, 10, 2, 7, 4, 9, 6};
}

void TstItemEditorPicker::branchesFillOnFirstExpansionOnly() {
    QFETCH(QList<int>, order);
    EditorWorld world;
    world.install();
    qor::SortAlphabetically = true;
    Qor_item* editor = world.openEditor();
    platform::TreeView* tree = editor->ItemList();

    // The root is already expanded when the editor opens, so it has to be collapsed first for the
    // next line to be a real expansion.
    actions::collapseNode(editor, "R");
    actions::expandNode(editor, "R");  // the root has no builder
    QCOMPARE(tree->nodeCount(), 25);

    int expected = 25;
    for (int b : order) {
        actions::expandNode(editor, BranchKeys[b]);
        // One leaf was there from the start, so a branch adds its count less one. Opened in order,
        // the first branch takes the total from 25 to 38 (14 - 1) and the second to 68 (31 - 1).
        expected += LeavesPerBranch[b] - 1;
        QCOMPARE(tree->nodeCount(), expected);
        // The cleared flag is what keeps the second expansion from adding the leaves again.
        QVERIFY(!editor->BranchPending(b + 2));
        actions::collapseNode(editor, BranchKeys[b]);
        actions::expandNode(editor, BranchKeys[b]);
        QCOMPARE(tree->nodeCount(), expected);
    }
    // 25 nodes at the start plus 567 - 12 added leaves.
    QCOMPARE(tree->nodeCount(), 580);
    // Each branch holds its leaves in leaf order, whatever the order of opening.
    for (int b = 0; b < 12; ++b) {
        QTreeWidgetItem* branch = tree->node(BranchKeys[b]);
        const QList<qor::TreeLeaf> leaves = qor::BranchLeaves(b);
        QCOMPARE(branch->childCount(), leaves.size());
        // Compared position by position, so the leaf that was there from the start must also turn
        // out to be the first one in leaf order.
        for (int i = 0; i < leaves.size(); ++i) QCOMPARE(platform::TreeView::nodeKey(branch->child(i)), leaves[i].key);
    }
    // The root was expanded too, but it has no builder to clear its flag, so it still counts as
    // pending.
    QVERIFY(editor->BranchPending(1));
}

void TstItemEditorPicker::expandingANodeWithoutBuilderAddsNothing() {
    EditorWorld world;
    world.install();
    qor::SortAlphabetically = true;
    Qor_item* editor = world.openEditor();
    // A leaf (Node.Index 18) given an expander: outside the branches' flags.
    QTreeWidgetItem* leaf = editor->ItemList()->node("001000010000000000000132000000000000");
    // The expander lets a node without children be expanded at all.
    editor->ItemList()->setShowsExpander(leaf, true);
    editor->ItemList()->ensureVisible(leaf);  // opens and fills its branch
    // Counted after ensureVisible, because that call fills "a04". An earlier count would be 53
    // lower.
    const int nodes = editor->ItemList()->nodeCount();
    actions::expandNode(editor, "001000010000000000000132000000000000");
    // Confirms that the expansion took place; otherwise an unchanged count would prove nothing.
    QVERIFY(leaf->isExpanded());
    QCOMPARE(editor->ItemList()->nodeCount(), nodes);
}

// Pressing a branch or the root selects it without opening the description frame, and pressing a
// leaf opens it. The last part presses below the nodes, where there is nothing to select.
void TstItemEditorPicker::pressingNodesSelectsAndShowsLeavesOnly() {
    EditorWorld world;
    world.install();
    qor::SortAlphabetically = true;
    Qor_item* editor = world.openEditor();
    QVERIFY(editor->ScenarioOpen());

    actions::pressNode(editor, "a03");
    QCOMPARE(platform::TreeView::nodeKey(editor->ItemList()->selectedNode()), QString("a03"));
    QVERIFY(!editor->ItemFrame()->isVisible());

    actions::pressNode(editor, "R");
    QVERIFY(!editor->ItemFrame()->isVisible());
    // The leaf lies inside "a04", which must be open before the leaf can be pressed.
    actions::expandNode(editor, "a04");
    actions::pressNode(editor, "001000010000000000000132000000000000");
    QVERIFY(editor->ItemFrame()->isVisible());
    // Fixes just the first line of the description, the kind of item.
    QVERIFY(editor->ItemLabel()->text().startsWith("Close Range Weapon\n"));

    // Empty space: PressY only, the selection stays.
    editor->ItemFrame()->hide();
    QTreeWidgetItem* selected = editor->ItemList()->selectedNode();
    // A point two pixels above the lower edge of the viewport. It is free of nodes once the tree
    // is collapsed.
    const QPoint empty(20, editor->ItemList()->viewport()->height() - 2);
    editor->ItemList()->collapseAll();
    QTest::mouseClick(editor->ItemList()->viewport(), Qt::LeftButton, {}, empty);
    QCOMPARE(editor->ItemList()->selectedNode(), selected);
    // PressY is measured from the top of the tree widget and the click from the top of its
    // viewport, so the point is mapped before comparing.
    QCOMPARE(editor->PressY(), editor->ItemList()->viewport()->mapTo(editor->ItemList(), empty).y());
    QVERIFY(!editor->ItemFrame()->isVisible());
}

void TstItemEditorPicker::doubleClickPlacesLeavesOnly() {
    EditorWorld world;
    // Fills slot 0, which makes slot 1 the first empty one and so the selected target.
    world.setSlot(0, 5);
    world.install();
    qor::SortAlphabetically = true;
    Qor_item* editor = world.openEditor();
    QCOMPARE(editor->SelectedSlot(), 1);
    actions::doubleClickNode(editor, "R");
    actions::doubleClickNode(editor, "a04");
    // A slot read from the record has its item number as tag, here "0" for empty. A placed item
    // would have left 36 digits.
    QCOMPARE(editor->SlotTag(1), QString("0"));
    QCOMPARE(editor->ItemText(1)->text(), QString("Empty Slot"));
    // The leaf has to be in view to be clicked, whatever the two double-clicks before did to its
    // branch.
    editor->ItemList()->ensureVisible(editor->ItemList()->node("001000010000000000000132000000000000"));
    actions::doubleClickNode(editor, "001000010000000000000132000000000000");
    QCOMPARE(editor->SlotTag(1), QString("001000010000000000000132000000000000"));
    QCOMPARE(editor->ItemText(1)->text(), padded("DAGGER"));
    QVERIFY(editor->ItemIcon(1)->isVisible());
}

// A double-click of the right or middle button selects the entry but places
// nothing; the left button's then places it.
void TstItemEditorPicker::onlyTheLeftButtonPlaces_data() {
    QTest::addColumn<bool>("tree");
    // The button travels as an int and is cast back in the test.
    QTest::addColumn<int>("button");
    QTest::newRow("list, right") << false << int(Qt::RightButton);
    QTest::newRow("list, middle") << false << int(Qt::MiddleButton);
    QTest::newRow("tree, right") << true << int(Qt::RightButton);
    QTest::newRow("tree, middle") << true << int(Qt::MiddleButton);
}

void TstItemEditorPicker::onlyTheLeftButtonPlaces() {
    QFETCH(bool, tree);
    QFETCH(int, button);
    const QString dagger = "001000010000000000000132000000000000";
    EditorWorld world;
    world.setSlot(0, 5);
    world.install();
    // The same flag picks the view to open and the branch that the lambda below takes.
    qor::SortAlphabetically = tree;
    Qor_item* editor = world.openEditor();
    QCOMPARE(editor->SelectedSlot(), 1);
    // Double-clicks the dagger with the given button, as a leaf in the tree or as an entry of the
    // list. It brings the target into view anew each time, so that it can be called twice.
    auto twice = [&](Qt::MouseButton b) {
        if (tree) {
            editor->ItemList()->ensureVisible(editor->ItemList()->node(dagger));
            actions::doubleClickNode(editor, dagger, b);
        } else {
            actions::chooseOption(editor, 1, 1);
            actions::doubleClickEntry(editor, actions::rowOfItem(editor, 1), b);
        }
    };
    twice(Qt::MouseButton(button));
    // Still the tag and caption of an empty slot, although the entry was double-clicked.
    QCOMPARE(editor->SlotTag(1), QString("0"));
    QCOMPARE(editor->ItemText(1)->text(), QString("Empty Slot"));
    // The platform's double-click interval passes, so that the next press
    // starts a click of its own instead of being taken with the last ones.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    twice(Qt::LeftButton);
    // List entry 1 and the dagger's leaf lead to the same 36 digits, so one expectation covers
    // both views.
    QCOMPARE(editor->SlotTag(1), dagger);
}

void TstItemEditorPicker::namedFillersAddTheirCategory_data() {
    QTest::addColumn<int>("filler");
    // The row carries the index, and the test looks the pointer and category up again. newRow
    // copies the name, so the temporary string may go at the end of the statement.
    for (int k = 0; k < int(std::size(NamedFillers)); ++k)
        QTest::newRow(qPrintable(qor::CategoryFillerName(NamedFillers[k].filler))) << k;
}

// Each filler adds its category's entries to whatever the list holds, and
// a second call adds them again.
void TstItemEditorPicker::namedFillersAddTheirCategory() {
    QFETCH(int, filler);
    const NamedFiller& named = NamedFillers[filler];
    EditorWorld world;  // the item table
    // Constructed but never loaded, so its list holds nothing except what the test and the filler
    // put there.
    Qor_item editor;
    editor.ItemListBox()->addItem(QStringLiteral("ALREADY THERE"));
    (editor.*named.run)();
    const QList<qor::CategoryEntry> entries = qor::CategoryFillerEntries(named.filler);
    QCOMPARE(editor.ItemListBox()->listCount(), 1 + entries.size());
    // Keyed by item number, so the rows may come in any order of numbers, while two entries
    // sharing a number are both kept and counted.
    QMultiMap<int, QString> listed;
    for (int row = 0; row < editor.ItemListBox()->listCount(); ++row)
        listed.insert(editor.ItemListBox()->itemData(row), editor.ItemListBox()->listText(row));
    // The marker was added without a number and is expected to carry 0.
    QMultiMap<int, QString> expected{{0, QStringLiteral("ALREADY THERE")}};
    for (const qor::CategoryEntry& e : entries) expected.insert(e.itemNumber, e.text);
    QCOMPARE(listed, expected);
    (editor.*named.run)();
    // The marker stays single and the entries double: with ten entries the list goes from 11 rows
    // to 21.
    QCOMPARE(editor.ItemListBox()->listCount(), 1 + 2 * entries.size());
}

void TstItemEditorPicker::namedLeafBuildersFillTheirBranch_data() {
    QTest::addColumn<int>("nodeIndex");
    // The row is named after the builder, and its value is the Node.Index that the builder serves.
    for (int n = 2; n <= 13; ++n) QTest::addRow("BuildLeaf_A%d", n) << n;
}

// BuildLeaf_An completes the branch at Node.Index n and clears its flag
// alone.
void TstItemEditorPicker::namedLeafBuildersFillTheirBranch() {
    QFETCH(int, nodeIndex);
    EditorWorld world;
    world.install();
    qor::SortAlphabetically = true;
    Qor_item* editor = world.openEditor();
    (editor->*LeafBuilders[nodeIndex - 2])();
    // BuildLeaf_A6 gives branch 4, key "a04" and 54 leaves, so the tree must grow from 25 to 78
    // nodes.
    const int branch = nodeIndex - 2;
    QTreeWidgetItem* node = editor->ItemList()->nodeAtIndex(nodeIndex);
    QCOMPARE(platform::TreeView::nodeKey(node), BranchKeys[branch]);
    const QList<qor::TreeLeaf> leaves = qor::BranchLeaves(branch);
    QCOMPARE(node->childCount(), leaves.size());
    for (int i = 0; i < leaves.size(); ++i) QCOMPARE(platform::TreeView::nodeKey(node->child(i)), leaves[i].key);
    QCOMPARE(editor->ItemList()->nodeCount(), 25 + LeavesPerBranch[branch] - 1);
    // Goes over all 13 flags, the root's included, so a builder that cleared a neighbour's flag
    // would be caught.
    for (int n = 1; n <= 13; ++n) QCOMPARE(editor->BranchPending(n), n != nodeIndex);
}

// Supplies main(), with the QApplication that the widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstItemEditorPicker)
#include "tst_item_editor_picker.moc"
