#include "shell/gui/drive_list_box.h"

#include "platform/drives.h"

namespace qor {

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) {
    refresh();
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!settingFromCode_) Q_EMIT driveChanged();
    });
}

void DriveListBox::refresh() {
    const QString shown = drive();
    settingFromCode_ = true;
    clear();
    for (QChar letter : platform::drives::driveLetters()) addItem(QString(letter.toLower()) + QLatin1Char(':'));
    settingFromCode_ = false;
    if (!shown.isEmpty()) setDrive(shown);
}

QString DriveListBox::drive() const { return currentText(); }

void DriveListBox::setDrive(const QString& text) {
    if (text.isEmpty()) return;
    const int i = findText(QString(text.at(0).toLower()) + QLatin1Char(':'));
    if (i < 0) return;
    settingFromCode_ = true;
    setCurrentIndex(i);
    settingFromCode_ = false;
}

}  // namespace qor
