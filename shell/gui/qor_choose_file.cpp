#include "shell/gui/qor_choose_file.h"

#include <QDir>
#include <QLabel>
#include <algorithm>
#include <QLineEdit>
#include <QPushButton>

#include "platform/drives.h"
#include "platform/gui/behaviours.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "shell/gui/dir_list_box.h"
#include "shell/gui/drive_list_box.h"
#include "shell/gui/file_list_box.h"
#include "forms/gui/window_registry.h"
#include "forms/run_state.h"
#include "saved_game/saved_game_image.h"
#include "settings/settings_load.h"
#include "settings/settings_values.h"

namespace {

constexpr int kWidth = 596;
constexpr int kHeight = 300;

const QString kSaveQuestion = QStringLiteral("Do you wish to save your changes to the current file?");

QPushButton* MakeButton(const QString& caption, const char* name, QWidget* parent, int y) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(430, y, 150, 30);
    return b;
}

}  // namespace

Qor_choose_file::Qor_choose_file() {
    setWindowTitle(QStringLiteral("Quorlin - Character Editor"));
    setMinimumSize(kWidth, kHeight);
    resize(kWidth, kHeight);

    // The controls keep their places in a panel that stays in the middle of
    // a maximized window.
    content_ = new QWidget(this);
    content_->setFixedSize(kWidth, kHeight);

    Label1 = new QLabel(QStringLiteral("Choose the file to edit"), content_);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 10, 400, 24);
    QFont big = Label1->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 1);
    Label1->setFont(big);

    Dir1 = new qor::DirListBox(content_);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(16, 40, 186, 206);
    Drive1 = new qor::DriveListBox(content_);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(16, 254, 186, 28);

    Text1 = new QLineEdit(content_);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(216, 40, 200, 28);
    File1 = new qor::FileListBox(content_);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(216, 74, 200, 208);

    OK_Main = MakeButton(QStringLiteral("&Continue"), "OK_Main", content_, 40);
    Save = MakeButton(QStringLiteral("&Save"), "Save", content_, 80);
    SaveExit = MakeButton(QStringLiteral("Save && &Exit"), "SaveExit", content_, 120);
    Settings = MakeButton(QStringLiteral("Sett&ings"), "Settings", content_, 182);
    Quit = MakeButton(QStringLiteral("E&xit"), "Quit", content_, 252);
    Save->setEnabled(false);
    SaveExit->setEnabled(false);

    QWidget::setTabOrder(Text1, File1);
    QWidget::setTabOrder(File1, OK_Main);
    QWidget::setTabOrder(OK_Main, Dir1);
    QWidget::setTabOrder(Dir1, Drive1);
    QWidget::setTabOrder(Drive1, Quit);
    QWidget::setTabOrder(Quit, SaveExit);
    QWidget::setTabOrder(SaveExit, Save);
    QWidget::setTabOrder(Save, Settings);

    connect(Drive1, &qor::DriveListBox::driveChanged, this, [this] { Drive1_Change(); });
    connect(Dir1, &qor::DirListBox::pathChanged, this, [this] { Dir1_Change(); });
    connect(Dir1, &qor::DirListBox::pathRefused, this, [this] { DriveNotReady(); });
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(File1, &qor::FileListBox::fileChosen, this, [this] { ProcessFile(); });
    focusRule().onGotFocus(File1, [this] { File1_GotFocus(); });
    connect(OK_Main, &QPushButton::clicked, this, [this] { OK_Main_Click(); });
    connect(Save, &QPushButton::clicked, this, [this] { Save_Click(); });
    connect(SaveExit, &QPushButton::clicked, this, [this] { SaveExit_Click(); });
    connect(Settings, &QPushButton::clicked, this, [this] { Settings_Click(); });
    connect(Quit, &QPushButton::clicked, this, [this] { Quit_Click(); });

    Text1->setFocus(Qt::OtherFocusReason);
}

void Qor_choose_file::resizeEvent(QResizeEvent* event) {
    QorForm::resizeEvent(event);
    content_->move(std::max(0, (width() - kWidth) / 2), std::max(0, (height() - kHeight) / 2));
}

void Qor_choose_file::Form_Load() {
    applyWindowState(qor::SharedWindowState);

    const QString here = EnterableDirectory();
    Drive1->setDrive(here.left(2));
    File1->setPath(here);
    Dir1->setPath(here);

    Text1->setText(qor::FilePattern);
    qor::PortraitErrorArmed = true;
    if (qor::LoadedFileIndex > 0) File1->selectIndex(qor::LoadedFileIndex);
    if (qor::ImageChanged()) EnableSave(true);
}

// The current directory can have gone since it was entered (deleted, or a
// link whose target went or that now loops): the user is told, as for a
// drive that is not ready, and the lists show the nearest folder above it.
QString Qor_choose_file::EnterableDirectory() {
    QString here = platform::drives::currentDirectory();
    if (platform::drives::changeDirectory(here)) return here;
    DriveNotReady();
    while (here.size() > 3) {
        const qsizetype cut = here.lastIndexOf(QLatin1Char('\\'));
        here = cut <= 2 ? here.left(3) : here.left(cut);
        if (platform::drives::changeDirectory(here)) break;
    }
    return here;
}

void Qor_choose_file::EnableSave(bool on) {
    Save->setEnabled(on);
    SaveExit->setEnabled(on);
}

void Qor_choose_file::DriveNotReady() {
    platform::MsgBox(QStringLiteral("Drive not ready or available"), platform::StyleExclamation);
}

void Qor_choose_file::Drive1_Change() {
    const QString drive = Drive1->drive();
    if (drive.isEmpty() || !platform::drives::setCurrentDrive(drive.at(0))) return DriveNotReady();
    if (!Dir1->setPath(drive)) return DriveNotReady();
    File1->setPath(Dir1->path());
}

void Qor_choose_file::Dir1_Change() {
    File1->setPath(Dir1->path());
    if (!platform::drives::changeDirectory(Dir1->path())) DriveNotReady();
}

void Qor_choose_file::Text1_Change() {
    const QString text = Text1->text();
    if (File1->setPattern(text)) {
        qor::FilePattern = text;
        return;
    }
    platform::MsgBox(QStringLiteral("Please use the Drive and Directory controls (on the left-hand side of the "
                                    "screen) to navigate to your saved game files.  This control is only for "
                                    "limiting or selecting the actual file name and/or extension."),
                     platform::StyleInformation);
    const QSignalBlocker quiet(Text1);
    Text1->setText(File1->pattern());
}

void Qor_choose_file::BackToSave(QPushButton* button) {
    File1->selectIndex(qor::LoadedFileIndex);
    platform::moveFocusTo(button);
}

// Asked whenever the list is entered with changes not saved, whether or not
// a file is selected there: a file loaded from the top of the list is not
// selected again when the window comes back, and a double-click would then
// load another file over the changes without a word.
void Qor_choose_file::File1_GotFocus() {
    if (!Save->isEnabled()) return;
    const platform::Answer a = platform::MsgBox(QStringLiteral("Do you wish to save the changes to the current file?"),
                                                platform::StyleYesNoCancel);
    if (a == platform::Answer::No) {
        EnableSave(false);
        return;
    }
    File1->dropPendingPress();
    BackToSave(Save);
}

void Qor_choose_file::ProcessFile() {
    const QString name = File1->fileName();
    if (name.isEmpty()) {
        platform::MsgBox(QStringLiteral("You must first select a file"), platform::StyleInformation);
        return;
    }
    const QString folder = File1->path();
    const QString path = folder.endsWith(QLatin1Char('\\')) ? folder + name : folder + QLatin1Char('\\') + name;
    if (!qor::Fileloaded(path)) return;
    qor::ArmPortraitFailureMessage();
    qor::LoadedFileIndex = File1->currentRow();
    qor::HandOver(this, qor::Window::CharacterChooser);
}

void Qor_choose_file::OK_Main_Click() {
    if (!Save->isEnabled()) return ProcessFile();
    if (platform::MsgBox(kSaveQuestion, platform::StyleYesNoCancel) == platform::Answer::No) return ProcessFile();
    BackToSave(Save);
}

void Qor_choose_file::Save_Click() {
    if (!qor::WriteSavedGame()) return;
    File1->refresh();
    EnableSave(false);
    qor::LoadedFileIndex = 0;
}

// A write that failed has shown its message, and No at the question of a
// file changed by another program writes nothing; either way the program
// stays, with the changes, so that the save can be tried again.
void Qor_choose_file::SaveExit_Click() {
    if (!qor::WriteSavedGame()) return;
    qor::CloseSavedGameFile();
    SaveSettingsAndExit();
}

// The dialog enables the chooser again when it closes; nothing else of the
// chooser changes.
void Qor_choose_file::Settings_Click() { qor::OpenSettings(this); }

void Qor_choose_file::Quit_Click() {
    if (!Save->isEnabled()) return SaveSettingsAndExit();
    if (platform::MsgBox(kSaveQuestion, platform::StyleYesNoCancel) == platform::Answer::No)
        return SaveSettingsAndExit();
    BackToSave(SaveExit);
}

// Settings that cannot be stored are no reason to stay: the user is told
// where they could not go, and the program ends all the same.
void Qor_choose_file::SaveSettingsAndExit() {
    if (!qor::StoreSettings(windowStateNumber(), Text1->text()))
        platform::MsgBox(SettingsNotStoredMessage(), platform::StyleExclamation);
    Unload();
}

QString Qor_choose_file::SettingsNotStoredMessage() {
    return QStringLiteral("The settings could not be stored in %1, so the changes made to them in this run are lost.")
        .arg(QDir::toNativeSeparators(platform::storeFile()));
}
