// The item editor's "Item Information" frame on a window of its own: what it
// shows of an item, where it stands for a short and a long text, and the
// distance from the press at which a move hides it.
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "editor_world.h"
#include "items/gui/item_information_frame.h"
#include "items/item_description.h"
#include "items/item_editor_layout.h"
#include "items/item_picture.h"
#include "support/gui/show_active.h"

namespace layout = qor::item_editor_layout;

namespace {
// The bottom of the picker at the design height.
constexpr int PickerBottom = layout::PickerTop + layout::TreeHeight - 1;

struct Frame {
    EditorWorld world;  // the picture files
    QWidget window;
    qor::ItemInformationFrame* frame = nullptr;
    bool shown = false;

    Frame() {
        world.addSavedGamePicture(0, Qt::red, QSize(40, 30));
        world.install();
        window.resize(layout::FormWidth, layout::DesignHeight);
        frame = new qor::ItemInformationFrame(&window);
        frame->setParent(&window);
        shown = showActive(&window);
    }
};

qor::ItemInformation information(int lines, bool picture, bool unusable, bool cursed) {
    qor::ItemInformation info;
    info.caption = QStringLiteral("Close Range Weapon\r");
    for (int k = 1; k < lines; ++k) info.caption += QStringLiteral("Line %1\r").arg(k);
    if (picture) info.picturePath = qor::FindItemPicture(0);
    info.unusable = unusable;
    info.cursed = cursed;
    return info;
}
}  // namespace

class TstItemInformationFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsHiddenWithItsCaption();
    void showsTheItemInFront_data();
    void showsTheItemInFront();
    void staysWithinThePicker_data();
    void staysWithinThePicker();
    void movesHideFromADistanceOf100_data();
    void movesHideFromADistanceOf100();
};

void TstItemInformationFrame::startsHiddenWithItsCaption() {
    QWidget window;
    qor::ItemInformationFrame frame(&window);
    QVERIFY(!frame.frame()->isVisibleTo(&window));
    QCOMPARE(frame.frame()->title(), QStringLiteral("Item Information"));
    QCOMPARE(frame.unusable()->text(), QStringLiteral("Unusable"));
    QCOMPARE(frame.cursed()->text(), QStringLiteral("Cursed"));
    QCOMPARE(frame.unusable()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(frame.labelArea()->widget(), frame.label());
    QCOMPARE(frame.pressY(), 0);
}

void TstItemInformationFrame::showsTheItemInFront_data() {
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("unusable");
    QTest::addColumn<bool>("cursed");
    QTest::newRow("plain") << false << false << false;
    QTest::newRow("picture, unusable") << true << true << false;
    QTest::newRow("cursed") << false << false << true;
    QTest::newRow("all of it") << true << true << true;
}

void TstItemInformationFrame::showsTheItemInFront() {
    QFETCH(bool, picture);
    QFETCH(bool, unusable);
    QFETCH(bool, cursed);
    Frame f;
    QVERIFY(f.shown);
    auto* under = new QWidget(&f.window);  // the picker's list, say
    under->setGeometry(layout::PickerLeft, layout::ListTop, layout::PickerWidth, layout::ListHeight);
    under->show();
    f.frame->showItem(information(3, picture, unusable, cursed), PickerBottom);
    QVERIFY(f.frame->frame()->isVisible());
    QCOMPARE(f.frame->label()->text(), QStringLiteral("Close Range Weapon\nLine 1\nLine 2\n"));
    QCOMPARE(f.frame->picture()->isVisible(), picture);
    if (picture) QCOMPARE(f.frame->picture()->size(), QSize(40, 30));
    QCOMPARE(f.frame->unusable()->isVisible(), unusable);
    QCOMPARE(f.frame->cursed()->isVisible(), cursed);
    QWidget* top = f.window.childAt(f.frame->frame()->geometry().center());
    QVERIFY(top == f.frame->frame() || f.frame->frame()->isAncestorOf(top));
    f.frame->hideFrame();
    QVERIFY(!f.frame->frame()->isVisible());
}

void TstItemInformationFrame::staysWithinThePicker_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("roomBottom");
    QTest::addColumn<bool>("designPlace");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("a short text at its design place") << 3 << PickerBottom << true << false;
    QTest::newRow("twenty lines grow it") << 20 << PickerBottom << false << false;
    QTest::newRow("forty lines scroll") << 40 << PickerBottom << false << true;
    QTest::newRow("a short picker") << 20 << layout::PickerTop + 200 << false << true;
}

void TstItemInformationFrame::staysWithinThePicker() {
    QFETCH(int, lines);
    QFETCH(int, roomBottom);
    QFETCH(bool, designPlace);
    QFETCH(bool, scrolls);
    Frame f;
    QVERIFY(f.shown);
    f.frame->showItem(information(lines, false, false, false), roomBottom);
    QCoreApplication::processEvents();  // the box lays out its scroll bar
    const QRect frame = f.frame->frame()->geometry();
    QVERIFY(frame.top() >= layout::PickerTop);
    QVERIFY(frame.bottom() <= roomBottom);
    QCOMPARE(frame.left(), layout::FrameRect.left());
    QCOMPARE(frame.right(), layout::PickerLeft + layout::PickerWidth - 1);
    if (designPlace) QCOMPARE(frame.top(), layout::FrameRect.top());
    QScrollBar* bar = f.frame->labelArea()->verticalScrollBar();
    QCOMPARE(bar->isVisibleTo(f.frame->frame()), scrolls);
    QCOMPARE(bar->value(), 0);
}

void TstItemInformationFrame::movesHideFromADistanceOf100_data() {
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("shown");
    QTest::newRow("99 below keeps it") << 99 << true;
    QTest::newRow("100 below hides it") << 100 << false;
    QTest::newRow("99 above keeps it") << -99 << true;
    QTest::newRow("100 above hides it") << -100 << false;
    QTest::newRow("no move") << 0 << true;
}

void TstItemInformationFrame::movesHideFromADistanceOf100() {
    QFETCH(int, distance);
    QFETCH(bool, shown);
    Frame f;
    QVERIFY(f.shown);
    f.frame->showItem(information(2, false, false, false), PickerBottom);
    f.frame->notePress(200);
    QCOMPARE(f.frame->pressY(), 200);
    f.frame->hideIfMovedAway(200 + distance);
    QCOMPARE(f.frame->frame()->isVisible(), shown);
    // Back to the press: not shown again.
    f.frame->hideIfMovedAway(200);
    QCOMPARE(f.frame->frame()->isVisible(), shown);
}

QTEST_MAIN(TstItemInformationFrame)
#include "tst_item_information_frame.moc"
