// The hand-overs of the window registry, on stand-in windows: the order of
// load, show and unload, the window state carried over, the editors'
// caption, the window left unloaded once (also when the next window's load
// unloads it first, as the item editor's does), and the settings dialog over
// its caller.
#include <QCloseEvent>
#include <QPointer>
#include <QTest>

#include "forms/gui/qor_form.h"
#include "forms/gui/window_registry.h"
#include "forms/run_state.h"
#include "settings/settings_values.h"
#include "support/gui/window_fixture.h"

namespace {

// A window that records what happens to it, in one shared log.
class Recorder : public QorForm {
    Q_OBJECT
public:
    Recorder(QString name, QStringList* log, bool unloadsWindowLeft = false)
        : name_(std::move(name)), log_(log), unloadsWindowLeft_(unloadsWindowLeft) {}
    void Form_Load() override {
        log_->append(name_ + QStringLiteral(" load, shown ") + (isVisible() ? "yes" : "no"));
        if (unloadsWindowLeft_) {
            show();
            log_->append(name_ + QStringLiteral(" shows itself"));
            qor::UnloadWindowLeft();
        }
    }

protected:
    void showEvent(QShowEvent* e) override {
        log_->append(name_ + QStringLiteral(" show"));
        QorForm::showEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        log_->append(name_ + QStringLiteral(" unload"));
        QorForm::closeEvent(e);
    }

private:
    QString name_;
    QStringList* log_;
    bool unloadsWindowLeft_;
};

}  // namespace

class TestWindowRegistry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void handOverLoadsShowsThenUnloads_data();
    void handOverLoadsShowsThenUnloads();
    void windowStateTravels();
    void editorsTakeTheCaption_data();
    void editorsTakeTheCaption();
    void nextWindowsLoadMayUnloadTheOneLeft();
    void unloadWindowLeftOutsideAHandOver();
    void titleHandsOverWithoutItsState();
    void settingsOverItsCaller();
};

void TestWindowRegistry::handOverLoadsShowsThenUnloads_data() {
    QTest::addColumn<qor::Window>("next");
    QTest::newRow("file chooser") << qor::Window::FileChooser;
    QTest::newRow("character chooser") << qor::Window::CharacterChooser;
    QTest::newRow("base editor") << qor::Window::BaseEditor;
    QTest::newRow("skills editor") << qor::Window::SkillsEditor;
    QTest::newRow("spells editor") << qor::Window::SpellsEditor;
    QTest::newRow("item editor") << qor::Window::ItemEditor;
}

void TestWindowRegistry::handOverLoadsShowsThenUnloads() {
    QFETCH(qor::Window, next);
    QStringList log;  // outlives the windows, which log their unload
    WindowFixture f;
    f.installWindow(next, [&log] { return static_cast<QorForm*>(new Recorder(QStringLiteral("next"), &log)); });
    auto* from = new Recorder(QStringLiteral("from"), &log);
    from->show();
    log.clear();
    QPointer<QorForm> opened = qor::HandOver(from, next);
    QVERIFY(opened);
    QCOMPARE(log, QStringList({"next load, shown no", "next show", "from unload"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(WindowFixture::openWindows(), QList<QWidget*>({opened.data()}));
}

void TestWindowRegistry::windowStateTravels() {
    WindowFixture f;
    f.installStandIn(qor::Window::CharacterChooser);
    f.installStandIn(qor::Window::SkillsEditor);
    auto* from = new StandInWindow(qor::Window::FileChooser);
    from->showInState(2);
    QorForm* chooser = qor::HandOver(from, qor::Window::CharacterChooser);
    QCOMPARE(qor::SharedWindowState, 2);
    QVERIFY(chooser && chooser->windowState() & Qt::WindowMaximized);
    chooser->showNormal();
    QorForm* editor = qor::HandOver(chooser, qor::Window::SkillsEditor);
    QCOMPARE(qor::SharedWindowState, 0);
    QVERIFY(editor && !(editor->windowState() & Qt::WindowMaximized));
    QCOMPARE(static_cast<StandInWindow*>(editor)->loads(), 1);
}

void TestWindowRegistry::editorsTakeTheCaption_data() {
    QTest::addColumn<int>("area");
    QTest::addColumn<qor::Window>("editor");
    QTest::newRow("0 base") << 0 << qor::Window::BaseEditor;
    QTest::newRow("1 skills") << 1 << qor::Window::SkillsEditor;
    QTest::newRow("2 spells") << 2 << qor::Window::SpellsEditor;
    QTest::newRow("3 items") << 3 << qor::Window::ItemEditor;
}

void TestWindowRegistry::editorsTakeTheCaption() {
    QFETCH(int, area);
    QFETCH(qor::Window, editor);
    QCOMPARE(qor::EditorOfArea(area), editor);
    QVERIFY(qor::IsEditor(editor));
    WindowFixture f;
    f.installStandIn(editor);
    f.installStandIn(qor::Window::CharacterChooser);
    qor::CharacterName = QStringLiteral("A[*]B   ");
    auto* chooser = new StandInWindow(qor::Window::CharacterChooser);
    chooser->setWindowTitle(QStringLiteral("Quorlin - Character Editor"));
    chooser->show();
    QorForm* opened = qor::HandOver(chooser, qor::EditorOfArea(area));
    QVERIFY(opened && opened->windowHandle());
    QCOMPARE(opened->windowHandle()->title(), QStringLiteral("Quorlin - Editing: A[*]B   "));
    // Back to a chooser: no caption is given to it.
    QorForm* back = qor::HandOver(opened, qor::Window::CharacterChooser);
    QVERIFY(back);
    QVERIFY(back->windowTitle() != QStringLiteral("Quorlin - Editing: A[*]B   "));
}

// The item editor shows itself and unloads the chooser from inside its own
// load, before the rest of its load; the hand-over unloads nothing again.
void TestWindowRegistry::nextWindowsLoadMayUnloadTheOneLeft() {
    QStringList log;  // outlives the windows, which log their unload
    WindowFixture f;
    f.installWindow(qor::Window::ItemEditor,
                    [&log] { return static_cast<QorForm*>(new Recorder(QStringLiteral("editor"), &log, true)); });
    qor::CharacterName = QStringLiteral("MEMBER1");
    auto* chooser = new Recorder(QStringLiteral("chooser"), &log);
    chooser->show();
    log.clear();
    QPointer<QorForm> editor = qor::HandOver(chooser, qor::Window::ItemEditor);
    QVERIFY(editor);
    QCOMPARE(log, QStringList({"editor load, shown no", "editor show", "editor shows itself", "chooser unload"}));
    QCOMPARE(editor->windowTitle(), QStringLiteral("Quorlin - Editing: MEMBER1"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(WindowFixture::openWindows(), QList<QWidget*>({editor.data()}));
}

// Opened on its own (as a test or the benchmark opens it), the item editor's
// load finds no window to unload.
void TestWindowRegistry::unloadWindowLeftOutsideAHandOver() {
    QStringList log;  // outlives the windows, which log their unload
    WindowFixture f;
    f.installWindow(qor::Window::ItemEditor,
                    [&log] { return static_cast<QorForm*>(new Recorder(QStringLiteral("editor"), &log, true)); });
    auto* other = new StandInWindow(qor::Window::FileChooser);
    other->show();
    QPointer<QorForm> editor = qor::OpenWindow(qor::Window::ItemEditor);
    QVERIFY(editor);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(WindowFixture::openWindowCount(), 2);
    QVERIFY(other->isVisible());
}

// The title is no form: it passes no window state (the file chooser opens in
// the stored one) and is closed.
void TestWindowRegistry::titleHandsOverWithoutItsState() {
    WindowFixture f;
    f.installStandIn(qor::Window::FileChooser);
    qor::SharedWindowState = 2;
    QPointer<QWidget> title = new QWidget;
    title->setAttribute(Qt::WA_DeleteOnClose);
    title->showMinimized();
    QorForm* files = qor::HandOver(title, qor::Window::FileChooser);
    QCOMPARE(qor::SharedWindowState, 2);
    QVERIFY(files && files->windowState() & Qt::WindowMaximized);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(title.isNull());
}

void TestWindowRegistry::settingsOverItsCaller() {
    WindowFixture f;
    f.installStandIn(qor::Window::SettingsDialog);
    auto* caller = new StandInWindow(qor::Window::ItemEditor);
    caller->show();
    auto* dialog = static_cast<StandInWindow*>(qor::OpenSettings(caller));
    QVERIFY(dialog);
    QCOMPARE(dialog->loads(), 1);
    QVERIFY(!caller->isEnabled());
    QCOMPARE(qor::SettingsCaller.data(), static_cast<QWidget*>(caller));
    QVERIFY(dialog->windowHandle());
    QCOMPARE(dialog->windowHandle()->transientParent(), caller->windowHandle());
    QVERIFY(caller->isVisible());
}

QTEST_MAIN(TestWindowRegistry)
#include "tst_window_registry.moc"
