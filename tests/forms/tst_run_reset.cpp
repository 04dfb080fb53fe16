// ResetRun puts every variable of the run's state back as a run starts,
// those of the layers above forms/ that register their reset included.
#include <QTest>

#include "forms/gui/qor_form.h"
#include "forms/run_state.h"
#include "items/scenario_database.h"
#include "saved_game/check_number.h"
#include "saved_game/saved_game_image.h"
#include "settings/settings_values.h"
#include "support/gui/window_fixture.h"
#include "support/saved_game_builder.h"
#include "support/scenario_builder.h"

class TestRunReset : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyVariableBackAsARunStarts();
};

// Runs in three steps: give the variables values that differ from those at a start, call ResetRun
// once, then compare each with its starting value. A new variable of the run's state needs a line
// in both the first and the last step, since a check on a value that was never moved proves
// nothing.
void TestRunReset::everyVariableBackAsARunStarts() {
    WindowFixture f;
    f.drives().addDrive('C');
    // makeFile gives back an empty path when it fails, so a missing file is reported here and not
    // as a puzzling load failure later.
    QVERIFY(!f.drives().makeFile("C:\\SAVES\\GAME.SGM", SavedGameBuilder(6000, 6).bytes()).isEmpty());
    QVERIFY(!f.drives().makeFile("C:\\GAME\\SCENARIO.GLD", ScenarioBuilder().bytes()).isEmpty());
    f.drives().apply();

    // Every piece of the run's state away from where a run starts.
    QVERIFY(qor::Fileloaded(QStringLiteral("C:\\SAVES\\GAME.SGM")));
    // Changed after the load, so the image and its copy at load differ when the reset comes.
    qor::SavedGameImage[10] = 'x';
    qor::CharacterOffset = 584;
    qor::CharacterIndex = 1;
    qor::EntryAccepted = true;
    qor::ValueBeforeEdit = 12;
    qor::SavedGamePath = QStringLiteral("C:\\SAVES\\");
    qor::GamePath = QStringLiteral("C:\\GAME\\");
    qor::ScenarioExtension = QStringLiteral(".gld");
    qor::SharedWindowState = 2;
    qor::NewItemQuantity = QStringLiteral("7");
    qor::KeepEquipped = true;
    qor::PortraitsByProfession = true;
    qor::SortAlphabetically = true;
    qor::FilePattern = QStringLiteral("*.x");
    qor::LoadedFileIndex = 4;
    // These two flags start a run as true, so false is the value away from the start.
    qor::PortraitErrorArmed = false;
    qor::PortraitFailureArmed = false;
    qor::MaximizeWarned = true;
    qor::CharacterName = QStringLiteral("MEMBER1");
    QPixmap grey(8, 8);
    grey.fill(Qt::gray);
    qor::BackgroundPicture = grey;
    // Declared in the test's own scope so that it is still alive at the last checks. The pointer
    // to it can then be null only because the reset cleared it, not because the widget was
    // destroyed.
    QWidget caller;
    qor::SettingsCaller = &caller;
    // Needs the game path and the extension set above. The database and the saved game are both
    // confirmed open here, otherwise the checks that the reset closed them would pass without it
    // doing anything.
    QVERIFY(qor::OpenScenario());
    QVERIFY(qor::SavedGameFileOpen());

    qor::ResetRun();

    QVERIFY(qor::SavedGameImage.isEmpty());
    QVERIFY(qor::SavedGameImageAtLoad.isEmpty());
    QVERIFY(!qor::SavedGameFileOpen());
    QCOMPARE(qor::PartySize, 6);
    QCOMPARE(qor::PartyStart, 0);
    QCOMPARE(qor::CharacterOffset, 0);
    // The start value is -1, not 0, because 0 is the index of the first member.
    QCOMPARE(qor::CharacterIndex, -1);
    QCOMPARE(qor::EntryAccepted, false);
    QCOMPARE(qor::ValueBeforeEdit, 0.0);
    // Each text was given a different value above, so the leftover text printed on a failure tells
    // which variable was missed.
    for (const QString* text : {&qor::SavedGamePath, &qor::GamePath, &qor::ScenarioExtension, &qor::NewItemQuantity,
                                &qor::FilePattern, &qor::CharacterName})
        QVERIFY2(text->isEmpty(), qPrintable(*text));
    QCOMPARE(qor::SharedWindowState, 0);
    QCOMPARE(qor::KeepEquipped, false);
    QCOMPARE(qor::PortraitsByProfession, false);
    QCOMPARE(qor::SortAlphabetically, false);
    QCOMPARE(qor::LoadedFileIndex, 0);
    QCOMPARE(qor::PortraitErrorArmed, true);
    QCOMPARE(qor::PortraitFailureArmed, true);
    QCOMPARE(qor::MaximizeWarned, false);
    QVERIFY(qor::BackgroundPicture.isNull());
    QVERIFY(!qor::SettingsCaller);
    QVERIFY(!qor::ScenarioFileOpen());
}

// The pixmap and the widgets need a full application object.
QTEST_MAIN(TestRunReset)
#include "tst_run_reset.moc"
