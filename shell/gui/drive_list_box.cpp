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
    // The folder a letter stands for shows as the tip: on a system without
    // drive letters that is what the user knows.
    for (QChar letter : platform::drives::driveLetters()) {
        addItem(QString(letter.toLower()) + QLatin1Char(':'));
        const QString folder = platform::drives::driveFolder(letter);
        setItemData(count() - 1, platform::drives::driveReady(letter) ? folder : folder + tr(" (not ready)"),
                    Qt::ToolTipRole);
    }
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
