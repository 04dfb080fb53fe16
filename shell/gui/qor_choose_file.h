#pragma once
// The file chooser, the hub of the program: drive, directory and pattern,
// the saved game to load, Save, Save & Exit, Settings and Exit.
#include "forms/gui/qor_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qor {
class DirListBox;
class DriveListBox;
class FileListBox;
}  // namespace qor

class Qor_choose_file : public QorForm {
    Q_OBJECT
public:
    Qor_choose_file();
    void Form_Load() override;

    // Loads the selected file and hands over to the character chooser.
    void ProcessFile();

    // Shown (48) when Exit or Save & Exit could not store the settings.
    static QString SettingsNotStoredMessage();

    qor::DriveListBox* Drive1;
    qor::DirListBox* Dir1;
    qor::FileListBox* File1;
    QLineEdit* Text1;
    QPushButton* OK_Main;
    QPushButton* Save;
    QPushButton* SaveExit;
    QPushButton* Settings;
    QPushButton* Quit;
    QLabel* Label1;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Drive1_Change();
    void Dir1_Change();
    void Text1_Change();
    void File1_GotFocus();
    void OK_Main_Click();
    void Save_Click();
    void SaveExit_Click();
    void Settings_Click();
    void Quit_Click();
    void SaveSettingsAndExit();

    void EnableSave(bool on);
    // Yes or Cancel at a save question: back to the loaded file and a save button.
    void BackToSave(QPushButton* button);
    void DriveNotReady();
    QString EnterableDirectory();

    QWidget* content_;
};
