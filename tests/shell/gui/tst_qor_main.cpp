// The title window: start-up placement, hover pictures, hidden texts,
// About and Continue, driven with the mouse.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/drives.h"
#include "platform/gui/bitmaps.h"
#include "platform/gui/screen_metrics.h"
#include "platform/settings_store.h"
#include "shell/gui/hot_spot.h"
#include "shell/gui/qor_choose_file.h"
#include "forms/gui/qor_form.h"
#include "shell/gui/qor_main.h"
#include "forms/run_state.h"
#include "saved_game/saved_game_image.h"
#include "shell/scenario_search.h"
#include "shell/title_texts.h"
#include "settings/settings_values.h"
#include "items/item_table.h"
#include "shell_fixture.h"
#include "support/gui/show_active.h"
#include "support/scripted_answers.h"

namespace {

// A title window after start-up, with a database in the saved-game folder so
// that the search reports nothing.
Qor_main* startUp(ShellFixture& f) {
    // The file and the setting must be in place before Form_Load below, which works out the
    // saved-game and game paths from them; startUpState checks both paths. The fixture has to
    // exist first, because the drive belongs to it.
    f.drives().makeFile("C:\\SAVES\\SCENARIO.GLD", QByteArray(3000, 0));
    f.apply();
    qor::WriteSetting("SavedGameDir", "C:\\SAVES");
    auto* title = new Qor_main;
    // Form_Load is called by hand, since constructing the window does not do the start-up work the
    // tests look at. No test deletes the returned window itself.
    title->Form_Load();
    expectExposed(title, QStringLiteral("the title window"));
    return title;
}

// The null check matters because two null pixmaps give equal null images, so a picture that failed
// to load would otherwise pass as a match. Pixels are compared, not pixmap identity.
bool samePicture(const QPixmap& a, const QPixmap& b) { return !a.isNull() && a.toImage() == b.toImage(); }

// The point is in the parent's coordinates, so it suits a mouse movement sent to the title window,
// not to the widget itself. KnightHead at (104, 144), 41 by 57, gives (124, 172).
QPoint middle(QWidget* w) { return w->geometry().center(); }

// A movement over the bare picture, away from every hot spot. It ends on a
// point the cursor was not on, so that it is a movement at all.
void moveOverBare(QWidget* title) {
    // The counter is static and carries over from test to test, so successive calls alternate
    // between x = 601 and x = 600 and two calls in a row never name the same point.
    static int step = 0;
    step = (step + 1) % 2;
    QTest::mouseMove(title, QPoint(600 + step, 400));
}

// Twips of the title design in pixels.
int px(int twips) { return int(std::lround(twips / 15.0)); }

}  // namespace

// QtTest runs the private slots as tests in the order declared. A slot ending in _data supplies
// the rows for the test of the same name, and cleanup is run after every test and every row.
class TestQorMain : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void startUpState();
    void placement_data();
    void placement();
    void hoverPictures_data();
    void hoverPictures();
    void hotSpotWithoutHover();
    void hiddenTexts_data();
    void hiddenTexts();
    void sizesStayUntilTheBarePicture();
    void labelTakesItsOwnMoves();
    void about();
    void continueOpensTheFileChooser();
};

// This runs even when a check has failed and left the test early. The screen size and dpi that
// placement sets are global, so they are overwritten here to keep them from reaching the next row
// or test. The local fixture of the test is already gone by now.
void TestQorMain::cleanup() {
    platform::setScreenMetricsForTests(0, 0, 0, 0);
    ShellFixture::closeAll();
}

void TestQorMain::startUpState() {
    ShellFixture f;
    // These three globals get wrong values before start-up, so that the checks below prove a reset
    // and not just an untouched default.
    qor::SavedGameImage = "left over";
    qor::LoadedFileIndex = 3;
    qor::MaximizeWarned = true;
    Qor_main* title = startUp(f);
    QCOMPARE(title->windowTitle(), QStringLiteral("Quorlin - Character Editor"));
    QVERIFY(title->windowFlags() & Qt::FramelessWindowHint);
    // The setting was written without a trailing backslash; start-up adds it.
    QCOMPARE(qor::SavedGamePath, QStringLiteral("C:\\SAVES\\"));
    QCOMPARE(qor::GamePath, QStringLiteral("C:\\SAVES\\"));
    // The extension comes out in lower case although the file on the drive is SCENARIO.GLD.
    QCOMPARE(qor::ScenarioExtension, QStringLiteral(".gld"));
    QVERIFY(qor::SavedGameImage.isEmpty());
    QVERIFY(!qor::ImageChanged());
    QCOMPARE(qor::LoadedFileIndex, 0);
    QVERIFY(!qor::MaximizeWarned);
    QCOMPARE(qor::PartySize, 6);
    QCOMPARE(qor::CharacterIndex, -1);
    QVERIFY(!qor::BackgroundPicture.isNull());
    QCOMPARE(qor::ItemTable[570].size(), 63);
    QVERIFY(qor::ItemTable[1].size() == 63);
}

// The origin centres an 800 by 600 area, not the window's real height of 579: for 1024x768, (1024
// - 800) / 2 = 112 and (768 - 600) / 2 = 84. The dpi does not move the window.
void TestQorMain::placement_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QPoint>("origin");
    QTest::newRow("1024x768") << 1024 << 768 << 96.0 << QPoint(112, 84);
    QTest::newRow("1024x768 at 120 dpi") << 1024 << 768 << 120.0 << QPoint(112, 84);
    QTest::newRow("1280x1024 at 144 dpi") << 1280 << 1024 << 144.0 << QPoint(240, 212);
    QTest::newRow("800x600") << 800 << 600 << 96.0 << QPoint(0, 0);
    // Centring would give (-80, -60) here; the origin is held at zero so that the top left corner
    // stays on the screen.
    QTest::newRow("640x480") << 640 << 480 << 96.0 << QPoint(0, 0);
}

void TestQorMain::placement() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, dpi);
    QFETCH(QPoint, origin);
    // The metrics must be set before startUp, because the window is placed during it.
    platform::setScreenMetricsForTests(width, height, dpi, dpi);
    ShellFixture f;
    Qor_main* title = startUp(f);
    QCOMPARE(title->pos(), origin);
    QCOMPARE(title->size(), QSize(800, 579));
    // This is twips per pixel relative to 15: 1.0 at 96 dpi, 0.8 at 120 dpi and about 0.667 at 144
    // dpi. Only this factor follows the dpi; the sizes and places checked around it stay the same
    // in every row.
    QCOMPARE(title->ScaleX, 1440.0 / dpi / 15.0);
    // Every hot spot keeps its design place in pixels.
    QCOMPARE(title->hotSpot("KnightHead")->geometry(), QRect(104, 144, 41, 57));
    QCOMPARE(title->hotSpot("KnightBody", 1)->geometry(), QRect(184, 232, 17, 41));
    QCOMPARE(title->hotSpot("Seven")->geometry(), QRect(736, 72, 25, 41));
    QCOMPARE(title->hotSpot("AboutImg")->geometry(), QRect(64, 518, 100, 35));
    // The label starts 49 pixels high. The first movement over the bare picture makes it 143 high,
    // which the text tests depend on.
    QCOMPARE(title->EasterEgg()->size(), QSize(153, 49));
    QVERIFY(title->EasterEgg()->isHidden());
}

void TestQorMain::hoverPictures_data() {
    QTest::addColumn<QString>("spot");
    QTest::addColumn<QString>("bitmap");
    // clang-format off
    QTest::newRow("Continue") << "ContinueImg" << "CONTINUE";
    QTest::newRow("About") << "AboutImg" << "ABOUT";
    QTest::newRow("Eyes") << "Eyes" << "EYESOPEN";
    // clang-format on
}

void TestQorMain::hoverPictures() {
    QFETCH(QString, spot);
    QFETCH(QString, bitmap);
    ShellFixture f;
    Qor_main* title = startUp(f);
    qor::HotSpot* s = title->hotSpot(qPrintable(spot));
    // Puts the cursor at a known place first, so that the null check below shows the state without
    // hover.
    moveOverBare(title);
    QVERIFY(s->pixmap().isNull());
    QTest::mouseMove(title, middle(s));
    QVERIFY(samePicture(s->pixmap(), platform::LoadResPicture(bitmap)));
    // Over another hot spot the picture stays; over the bare picture it goes.
    QTest::mouseMove(title, middle(title->hotSpot("Ring")));
    QVERIFY(!s->pixmap().isNull());
    moveOverBare(title);
    QVERIFY(s->pixmap().isNull());
    QCOMPARE(s->cursor().shape(), spot == "Eyes" ? Qt::WhatsThisCursor : Qt::ArrowCursor);
}

// The sword has no hover picture: moving onto it neither hides the label nor
// clears a hover picture.
void TestQorMain::hotSpotWithoutHover() {
    ShellFixture f;
    Qor_main* title = startUp(f);
    // Sets up both things a movement could undo, a hover picture and then, with the click on Ring,
    // a visible label, before the cursor goes to the sword.
    QTest::mouseMove(title, middle(title->hotSpot("ContinueImg")));
    QTest::mouseClick(title->hotSpot("Ring"), Qt::LeftButton);
    QVERIFY(title->EasterEgg()->isVisible());
    QTest::mouseMove(title, middle(title->hotSpot("Sword", 0)));
    QVERIFY(title->EasterEgg()->isVisible());
    QVERIFY(!title->hotSpot("ContinueImg")->pixmap().isNull());
    QCOMPARE(title->hotSpot("Sword", 0)->cursor().shape(), Qt::WhatsThisCursor);
}

// An index of -1 stands for a spot that is not one of a numbered pair; both members of a pair
// share text and place. The rectangles are in twips and go through px before the comparison.
void TestQorMain::hiddenTexts_data() {
    QTest::addColumn<QString>("spot");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("twips");  // the label's place and size
    // Runs of spaces are built by count because the texts are compared exactly, so one space more
    // or less fails the row.
    const QString b5(5, ' '), b2(2, ' ');
    // clang-format off
    QTest::newRow("Seven") << "Seven" << -1
                           << "There are seven 'Easter Eggs'.  Well, actually eight - if you count this one."
                           << QRect(8888, 1320, 2295, 2145);
    QTest::newRow("KnightHead") << "KnightHead" << -1 << "Bring us a shrubbery!  Ni! Ni! Ni!"
                                << QRect(2280, 2280, 2295, 735);
    QTest::newRow("KnightBody 0") << "KnightBody" << 0 << "Get that useless thing away from me."
                                  << QRect(2280, 2280, 2295, 735);
    QTest::newRow("KnightBody 1") << "KnightBody" << 1 << "Get that useless thing away from me."
                                  << QRect(2280, 2280, 2295, 735);
    QTest::newRow("Ring") << "Ring" << -1 << "Looking for those items you just can't get in Wizardry(r) 7?"
                          << QRect(3360, 5160, 2295, 2145);
    const QString sword = "Aren't you tired of opening Gorror's Chests looking for" + b5 + "an Excaliber?" + b2 + "Or" +
                          b5 + "just want a spare one?";
    QTest::newRow("Sword 0") << "Sword" << 0 << sword << QRect(5280, 720, 2295, 2145);
    QTest::newRow("Sword 1") << "Sword" << 1 << sword << QRect(5280, 720, 2295, 2145);
    const QString cane = "Now any character can wield the mighty Cane of Corpus" + QString(35, ' ') +
                         "(or at least appear to)";
    QTest::newRow("Cane 0") << "Cane" << 0 << cane << QRect(360, 4920, 2775, 2145);
    QTest::newRow("Cane 1") << "Cane" << 1 << cane << QRect(360, 4920, 2775, 2145);
    const QString lode = QString(7, ' ') + "Paluke's latest" + QString(13, ' ') + "advertisement:" +
                         QString(57, ' ') + "A Free" + QString(24, ' ') + "LodeStone" + QString(20, ' ') +
                         "with every" + QString(22, ' ') + "purchase!";
    QTest::newRow("Lodestone") << "Lodestone" << -1 << lode << QRect(1560, 4920, 2295, 2145);
    QTest::newRow("Eyes") << "Eyes" << -1 << "" << QRect(8400, 6120, 3495, 2145);
    // clang-format on
}

void TestQorMain::hiddenTexts() {
    QFETCH(QString, spot);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QRect, twips);
    ShellFixture f;
    Qor_main* title = startUp(f);
    // This movement is needed for the expected heights: it brings the label to 153 by 143. Ring
    // sets no size of its own, so without it the label would still have its start-up height of 49
    // and that row would fail.
    moveOverBare(title);
    QTest::mouseClick(title->hotSpot(qPrintable(spot), index), Qt::LeftButton);
    QLabel* egg = title->EasterEgg();
    QVERIFY(egg->isVisible());
    if (text.isEmpty()) {
        // Our own help text: no address, a pointer to the README.
        QVERIFY(egg->text().contains("README"));
        QVERIFY(!egg->text().contains("http"));
    } else {
        QCOMPARE(egg->text(), text);
    }
    // Each value is rounded on its own to the nearest pixel. For Seven, 8888 / 15 = 592.53 gives x
    // = 593, and 1320, 2295 and 2145 give 88, 153 and 143.
    QCOMPARE(egg->geometry(), QRect(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())));
    // Every line of the text shows: none is cut off at the label's bottom.
    QVERIFY2(egg->heightForWidth(egg->width()) <= egg->height(),
             qPrintable(QStringLiteral("needs %1 pixels").arg(egg->heightForWidth(egg->width()))));
}

// The clicks follow each other with no bare movement between them, so each one shows which sizes a
// spot sets and which it inherits from the spot before. The order of the clicks is therefore part
// of the test.
void TestQorMain::sizesStayUntilTheBarePicture() {
    ShellFixture f;
    Qor_main* title = startUp(f);
    QLabel* egg = title->EasterEgg();
    moveOverBare(title);
    QTest::mouseClick(title->hotSpot("Seven"), Qt::LeftButton);
    QCOMPARE(egg->size(), QSize(153, 143));
    QTest::mouseClick(title->hotSpot("KnightHead"), Qt::LeftButton);
    QCOMPARE(egg->geometry(), QRect(152, 152, 153, 49));
    // Ring sets no size: the knight's height stays.
    QTest::mouseClick(title->hotSpot("Ring"), Qt::LeftButton);
    QCOMPARE(egg->size(), QSize(153, 49));
    // Cane changes the width to 185 but leaves the height, so the knight's 49 is still there.
    // After a bare movement the same spot gives 143, as in hiddenTexts.
    QTest::mouseClick(title->hotSpot("Cane", 1), Qt::LeftButton);
    QCOMPARE(egg->size(), QSize(185, 49));
    moveOverBare(title);
    QVERIFY(egg->isHidden());
    // Hiding the label also puts its size back, so the next text does not inherit 185 by 49.
    QCOMPARE(egg->size(), QSize(153, 143));
}

// While shown, the label takes the movements over it: they do not hide it.
void TestQorMain::labelTakesItsOwnMoves() {
    ShellFixture f;
    Qor_main* title = startUp(f);
    moveOverBare(title);
    QTest::mouseClick(title->hotSpot("Lodestone"), Qt::LeftButton);
    QLabel* egg = title->EasterEgg();
    // The movement goes to the title window at the label's centre, (180, 399) for Lodestone. The
    // bare point near (600, 400) lies well to the right of the label, which ends at x = 256.
    QTest::mouseMove(title, egg->geometry().center());
    QVERIFY(egg->isVisible());
    moveOverBare(title);
    QVERIFY(egg->isHidden());
}

void TestQorMain::about() {
    ShellFixture f;
    Qor_main* title = startUp(f);
    qor::HotSpot* about = title->hotSpot("AboutImg");
    QList<QPoint> during;
    {
        ScriptedAnswers boxes;
        // The answer has to be registered before the click, which brings up the box. The callback
        // notes where the button stands while the box is open, a state that is over by the time
        // mouseClick returns.
        boxes.expect(qor::AboutMessage(), 64, platform::Answer::Ok, [&] { during.append(about->pos()); });
        QTest::mouseClick(about, Qt::LeftButton);
        QVERIFY(boxes.allShown());
    }
    // Comparing the whole list also proves that the callback ran exactly once. 940 and 7745 twips
    // round to (63, 516), so the button sits one pixel left and two up until the box closes.
    QCOMPARE(during, QList<QPoint>{QPoint(px(940), px(7745))});
    QCOMPARE(about->pos(), QPoint(64, 518));
    QVERIFY(title->isVisible());
}

void TestQorMain::continueOpensTheFileChooser() {
    ShellFixture f;
    Qor_main* title = startUp(f);
    // The guarded pointer turns null when the window is destroyed, so the check below never
    // touches a dead object.
    QPointer<Qor_main> alive(title);
    QTest::mouseClick(title->hotSpot("ContinueImg"), Qt::LeftButton);
    // A deferred delete is normally carried out by the event loop, which does not run between
    // these lines, so the pending ones are delivered by hand, for all receivers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!alive);
    auto* chooser = ShellFixture::openWindow<Qor_choose_file>();
    QVERIFY(chooser);
    // A count of one means the chooser replaced the title window and nothing else was left open.
    QCOMPARE(ShellFixture::openWindowCount(), 1);
    QVERIFY(!chooser->Save->isEnabled());
}

// Supplies main with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestQorMain)
#include "tst_qor_main.moc"
