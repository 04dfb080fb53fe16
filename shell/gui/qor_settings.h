#pragma once
// The settings dialog "Change Settings", opened over the file chooser or the
// item editor: the new-item quantity, the equipped rule, the portrait source
// and the picker view, copied back by Done, and the game directory, applied
// as soon as its box is left. It stores nothing itself.
//
// The opener is disabled and recorded in SettingsCaller before the dialog
// loads; whichever way the dialog closes, the opener is enabled again.
#include "forms/gui/qor_form.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class OptionButton;
class PressGuard;
class TabStrip;
}  // namespace platform

namespace qor {
class SettingsTextBox;
}

class Qor_settings : public QorForm {
    Q_OBJECT
public:
    static constexpr int FrameCount = 5;

    Qor_settings();
    ~Qor_settings() override;
    void Form_Load() override;
    // Centres the dialog on the screen (run on every paint).
    void Form_Paint();

    platform::TabStrip* ts_Settings;
    QFrame* Frame1;
    QFrame* Frame2;
    QFrame* Frame3;
    QFrame* Frame4;
    QFrame* Frame5;
    QPlainTextEdit* Text1;
    platform::OptionButton* Option1[3];
    qor::SettingsTextBox* Qty;
    QLabel* Portraits_text;
    platform::OptionButton* Option2[2];
    QLabel* Label1;
    platform::OptionButton* Option3[2];
    QLabel* Label2;
    platform::OptionButton* Option4[2];
    QLabel* Label3;
    qor::SettingsTextBox* PathtoQor;
    QPushButton* Setting_change;

protected:
    bool QueryUnload() override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Frame1 to Frame5, in tab order.
    QFrame* frameOfTab(int index) const;
    QFrame* makeFrame();
    QLabel* makeQuestion(const QString& text, QFrame* frame);
    void makeOptions(platform::OptionButton** options, const QStringList& captions, QFrame* frame, int top);

    void ts_Settings_Click();
    void Option1_Click(int index);
    void Qty_GotFocus();
    void Qty_Enter();
    void Qty_LostFocus();
    void PathtoQor_GotFocus();
    void PathtoQor_LostFocus();
    void Setting_change_Click();
    // Gives the opener back its input, once.
    void ReleaseCaller();

    // CheckNumber for Qty; true when accepted.
    bool CheckQty();
    // The presses and access keys that the box being left can stop.
    platform::PressGuard* presses_;
    bool released_ = false;
};
