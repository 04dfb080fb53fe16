#pragma once
// The drive list: every mapped drive letter as "c:", the chosen one shown.
// driveChanged is raised when the user picks a drive, ready or not; the
// window decides what a drive that is not ready means.
#include <QComboBox>

namespace qor {

class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveListBox(QWidget* parent = nullptr);

    // "c:"
    QString drive() const;
    // Shows the drive named by the first letter of the text, raising nothing.
    void setDrive(const QString& text);
    // Lists the mapped drives again.
    void refresh();

Q_SIGNALS:
    void driveChanged();

private:
    bool settingFromCode_ = false;
};

}  // namespace qor
