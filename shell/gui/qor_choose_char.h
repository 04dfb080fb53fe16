#pragma once
// The character chooser: the six slots of the party with names and
// portraits, the choice of a member, and the four editing areas.
#include "forms/gui/qor_form.h"

class QLabel;
class QPushButton;

namespace qor {
class ClickLabel;
class PictureBox;
}  // namespace qor

class Qor_choose_char : public QorForm {
    Q_OBJECT
public:
    static constexpr int Slots = 6;

    Qor_choose_char();
    void Form_Load() override;

    void CharacterSelect(int Index);
    void deselect();
    // The portrait of a member: a bitmap name ("char_3") or a file path, or
    // an empty text when the game's portrait file is not there.
    QString FindPict(int char_loop);
    void SetPictures();

    bool CharacterChosen = false;

    qor::PictureBox* Character[Slots];
    qor::ClickLabel* Char_name[Slots];
    qor::PictureBox* Image1[Slots];
    QPushButton* SelectArea[5];
    QLabel* Label1;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // FindPict's result, and for a game portrait file its native path, found
    // by the same one resolution.
    struct PortraitSource {
        QString source;
        QString nativeFile;
    };
    PortraitSource FindPortrait(int char_loop);
    void Choose(int i);
    void SelectArea_Click(int Index);
    void LoadPortrait(int i);
    void PortraitFailed(int i);

    QWidget* content_;
};
