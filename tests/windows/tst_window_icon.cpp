// The program's icon in every window's title bar and task bar, the message
// boxes' too, in place of a generic glyph; and the desktop entry that the
// windows are matched to, quorlin.desktop, whose icon is the same one.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "every_window.h"
#include "forms/gui/program_identity.h"
#include "forms/gui/qor_form.h"
#include "support/gui/real_box.h"
#include "platform/messages.h"
#include "settings/settings_values.h"
#include "shell/gui/qor_main.h"
#include "shell/gui/shell_fixture.h"

namespace {

// The icon as a desktop's menu shows it: the files installed beside the
// desktop entry, one per size.
QImage installedIcon(int side) {
    const QString file = QStringLiteral(QUORLIN_RESOURCES_DIR "/icons/%1x%1/apps/%2.png");
    return QImage(file.arg(side).arg(qor::DesktopEntryName())).convertToFormat(QImage::Format_ARGB32);
}

// Empty when `icon` is the program's own at the sizes of a title bar and a
// task bar, and holds none of the large pictures drawn for menus (every
// size an icon holds is handed to the window system for every window).
QString notTheProgramIcon(const QIcon& icon) {
    if (icon.isNull()) return QStringLiteral("no icon");
    const QList<QSize> sizes = icon.availableSizes();
    for (int side : {16, 32, 48}) {
        if (!sizes.contains(QSize(side, side))) return QStringLiteral("no %1 x %1 picture").arg(side);
        const QImage expected = installedIcon(side);
        if (expected.isNull()) return QStringLiteral("no installed icon of %1 x %1").arg(side);
        if (icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32) != expected)
            return QStringLiteral("the %1 x %1 picture is not the installed icon").arg(side);
    }
    for (const QSize& s : sizes)
        if (s.width() > 64) return QStringLiteral("holds a %1 x %2 picture").arg(s.width()).arg(s.height());
    return QString();
}

}  // namespace

class TstWindowIcon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { EditorWorld::closeAllForms(); }
    void startUpSetsIconAndDesktopEntry();
    void everyWindowCarriesTheIcon_data();
    void everyWindowCarriesTheIcon();
    void messageBoxCarriesTheIcon();
};

// The start-up (the title's Load) names the desktop entry and sets the icon
// before the title is shown.
void TstWindowIcon::startUpSetsIconAndDesktopEntry() {
    ShellFixture f;
    // A database where the search looks first, so that it reports nothing.
    f.drives().makeFile("C:\\SAVES\\SCENARIO.GLD", QByteArray(3000, 0));
    f.apply();
    qor::WriteSetting("SavedGameDir", "C:\\SAVES");
    QGuiApplication::setDesktopFileName(QString());
    QGuiApplication::setWindowIcon(QIcon());
    auto* title = new Qor_main;
    title->Form_Load();
    QVERIFY(QTest::qWaitForWindowExposed(title));

    const QString entry = QGuiApplication::desktopFileName();
    QCOMPARE(entry, qor::DesktopEntryName());
    QFile desktop(QStringLiteral(QUORLIN_RESOURCES_DIR "/") + entry + QStringLiteral(".desktop"));
    QVERIFY2(desktop.open(QIODevice::ReadOnly), qPrintable(desktop.fileName()));
    const QList<QByteArray> lines = desktop.readAll().split('\n');
    QVERIFY(lines.contains("Icon=" + entry.toUtf8()));
    const QString why = notTheProgramIcon(title->windowIcon());
    QVERIFY2(why.isEmpty(), qPrintable(why));
    title->close();
}

void TstWindowIcon::everyWindowCarriesTheIcon_data() {
    QTest::addColumn<every_window::Window>("window");
    for (every_window::Window w : {every_window::FileChooser, every_window::CharacterChooser, every_window::BaseEditor,
                                   every_window::SkillsEditor, every_window::SpellsEditor, every_window::ItemEditor,
                                   every_window::SettingsDialog}) {
        QTest::newRow(every_window::className(w)) << w;
    }
}

void TstWindowIcon::everyWindowCarriesTheIcon() {
    QFETCH(every_window::Window, window);
    qor::SetProgramIdentity();
    EditorWorld world;
    every_window::install(world);
    QorForm* form = every_window::open(window);
    QVERIFY(form);
    const QString why = notTheProgramIcon(form->windowIcon());
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void TstWindowIcon::messageBoxCarriesTheIcon() {
    qor::SetProgramIdentity();
    EditorWorld world;
    every_window::install(world);
    QorForm* form = every_window::open(every_window::ItemEditor);
    QVERIFY(form);
    RealBoxes real;
    QString why = QStringLiteral("no box");
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        answer.stop();
        why = notTheProgramIcon(box->windowIcon());
        box->button(QMessageBox::Ok)->click();
    });
    answer.start(10);
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Help")), Qt::LeftButton);
    QTRY_VERIFY(!answer.isActive());
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

QTEST_MAIN(TstWindowIcon)
#include "tst_window_icon.moc"
