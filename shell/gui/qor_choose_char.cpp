/*
 * Shows the party of the loaded saved game in two rows of three slots and leads to the editor of
 * the area picked. The constructor builds the controls once; Form_Load resets them through
 * SetPictures, then fills in names and portraits and marks the member chosen last. Choosing a
 * member writes CharacterOffset, CharacterName and CharacterIndex, the shared state that tells the
 * rest of the program which record is meant. PortraitsByProfession switches both the source of the
 * portraits and the layout of the slots.
 */
#include "shell/gui/qor_choose_char.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "platform/drives.h"
#include "platform/gui/bitmaps.h"
#include "platform/messages.h"
#include "shell/character_name.h"
#include "forms/gui/caption_font.h"
#include "forms/gui/click_label.h"
#include "shell/gui/picture_box.h"
#include "forms/gui/window_registry.h"
#include "forms/run_state.h"
#include "saved_game/saved_game_image.h"
#include "settings/settings_values.h"

namespace {

constexpr int kWidth = 792;
// Low enough that the window, title bar and borders included, stands whole
// on an 800 x 600 screen.
constexpr int kHeight = 546;
constexpr int kFramesTop = 34;
constexpr int kNameHeight = 24;
// Frame, name and a gap of 4 make 234, so the second row starts at 268 and its names end at 498,
// above the buttons at 506.
constexpr int kRowStep = 206 + kNameHeight + 4;
constexpr int kButtonHeight = 30;

// The frame of a slot; the game's portraits sit in the opening of the frame
// picture, which takes the same share of it at any size.
QRect FrameRect(int i) { return QRect(18 + (i % 3) * 258, kFramesTop + (i / 3) * kRowStep, 250, 206); }
// Leaves an opening of 200 x 165 in the frame of 250 x 206.
QRect PortraitRect(int i) { return FrameRect(i).adjusted(25, 21, -25, -20); }
QRect NameRect(int i) {
    const QRect f = FrameRect(i);
    // QRect::bottom() is the last row inside the frame, hence the 1 to start right under it.
    return QRect(f.left(), f.bottom() + 1, f.width(), kNameHeight);
}
// Portraits by profession are 250 x 175 at the frame's corner: the name
// follows right below the picture.
QRect NameBelowPortrait(int i) {
    const QRect f = FrameRect(i);
    return QRect(f.left(), f.top() + 178, f.width(), kNameHeight);
}

// The position is the Index that SelectArea_Click receives: 0 to 3 go to EditorOfArea and 4 leaves
// for the file chooser, so the order matters.
const char* const kAreaCaptions[5] = {"B&ase Statistics", "&Skills", "S&pells", "&Items", "&Done"};

}  // namespace

Qor_choose_char::Qor_choose_char() {
    setWindowTitle(QStringLiteral("Quorlin - Character Editor"));
    setMinimumSize(kWidth, kHeight);
    resize(kWidth, kHeight);
    content_ = new QWidget(this);
    content_->setFixedSize(kWidth, kHeight);

    Label1 = new QLabel(QStringLiteral("Select the character, then area you wish to edit"), content_);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(18, 5, kWidth - 36, 26);
    Label1->setAlignment(Qt::AlignCenter);
    QFont big = Label1->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 1);
    Label1->setFont(big);

    for (int i = 0; i < Slots; ++i) {
        Image1[i] = new qor::PictureBox(content_);
        Image1[i]->setObjectName(QStringLiteral("Image1_%1").arg(i));
        Image1[i]->setGeometry(FrameRect(i));

        Character[i] = new qor::PictureBox(content_);
        Character[i]->setObjectName(QStringLiteral("Character_%1").arg(i));
        Character[i]->setGeometry(PortraitRect(i));
        // A slot takes no clicks until Form_Load finds a member for it.
        Character[i]->setEnabled(false);

        Char_name[i] = new qor::ClickLabel(QStringLiteral("Empty"), content_);
        Char_name[i]->setObjectName(QStringLiteral("Char_name_%1").arg(i));
        Char_name[i]->setGeometry(NameRect(i));
        Char_name[i]->setFont(qor::CaptionFont(12));
        Char_name[i]->setAlignment(Qt::AlignCenter);
        // A name is whatever bytes the record holds; plain text keeps one with "<" in it from
        // being read as markup.
        Char_name[i]->setTextFormat(Qt::PlainText);
        QPalette names = Char_name[i]->palette();
        names.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 118, 112));
        Char_name[i]->setPalette(names);

        connect(Character[i], &qor::PictureBox::clicked, this, [this, i] { Choose(i); });
        // Choosing the same member again changes nothing, so it does no harm that a double-click
        // also raises clicked for its first half.
        connect(Character[i], &qor::PictureBox::doubleClicked, this, [this, i] { Choose(i); });
        connect(Char_name[i], &qor::ClickLabel::clicked, this, [this, i] { Choose(i); });
    }

    const int buttonWidth = 140;
    // (792 - 36 - 700) / 4 is 14, which puts the buttons at 18, 172, 326, 480 and 634; the last
    // ends at 774, 18 short of the edge.
    const int gap = (kWidth - 36 - 5 * buttonWidth) / 4;
    for (int k = 0; k < 5; ++k) {
        SelectArea[k] = new QPushButton(QString::fromLatin1(kAreaCaptions[k]), content_);
        SelectArea[k]->setObjectName(QStringLiteral("SelectArea_%1").arg(k));
        SelectArea[k]->setGeometry(18 + k * (buttonWidth + gap), kHeight - kButtonHeight - 10, buttonWidth,
                                   kButtonHeight);
        connect(SelectArea[k], &QPushButton::clicked, this, [this, k] { SelectArea_Click(k); });
    }
}

void Qor_choose_char::resizeEvent(QResizeEvent* event) {
    QorForm::resizeEvent(event);
    // Centres the fixed-size content in a larger window; the 0 keeps its top left corner in view
    // in a smaller one.
    content_->move(std::max(0, (width() - kWidth) / 2), std::max(0, (height() - kHeight) / 2));
}

void Qor_choose_char::Form_Load() {
    applyWindowState(qor::SharedWindowState);
    CharacterChosen = false;
    // Must come before the loop: it disables every name, and it sets the stretch mode that decides
    // how setPicture sizes a portrait.
    SetPictures();
    // PartySize comes from the loaded game, while the control arrays hold Slots entries.
    const int members = std::clamp(qor::PartySize, 0, Slots);
    for (int i = 0; i < members; ++i) {
        Char_name[i]->setText(qor::MemberName(i));
        LoadPortrait(i);
        Character[i]->setEnabled(true);
        Char_name[i]->setEnabled(true);
    }
    // Comes after the names are filled in, because CharacterSelect takes CharacterName from the
    // label. An index of -1, or one beyond this party, selects nobody.
    if (qor::CharacterIndex >= 0 && qor::CharacterIndex < members) CharacterSelect(qor::CharacterIndex);
}

void Qor_choose_char::LoadPortrait(int i) {
    const PortraitSource found = FindPortrait(i);
    QPixmap picture;
    if (qor::PortraitsByProfession) {
        picture = platform::LoadResPicture(found.source);
        if (picture.isNull()) return PortraitFailed(i);
    } else if (!found.nativeFile.isEmpty()) {
        picture = platform::LoadPictureFile(found.nativeFile);
        if (picture.isNull()) return PortraitFailed(i);
    }
    // The picture is still null here when FindPortrait found no file; the slot is then emptied
    // without PortraitFailed, as FindPortrait handles that message itself.
    Character[i]->setPicture(picture);
}

// A portrait that cannot be shown (no bitmap for the profession, a portrait
// file that is no picture) leaves its slot empty; the member stays listed
// and can be chosen, and the run goes on with its edits. The message comes
// once for the loaded saved game, not again on every return from an editor.
void Qor_choose_char::PortraitFailed(int i) {
    // Done before the flag is tested, so a slot is emptied even when the message has already been
    // shown.
    Character[i]->setPicture(QPixmap());
    if (!qor::PortraitFailureArmed) return;
    qor::PortraitFailureArmed = false;
    platform::MsgBox(QStringLiteral("Unable to load character portraits"), platform::StyleStop);
}

QString Qor_choose_char::FindPict(int char_loop) { return FindPortrait(char_loop).source; }

// By profession the source is a resource name, "char_3" for profession 3, and nativeFile stays
// empty. Otherwise the source is the path under GamePath, ending in "pc12.bmp" for portrait 12,
// and nativeFile is what LoadPortrait opens. Both are empty when the file is not found.
Qor_choose_char::PortraitSource Qor_choose_char::FindPortrait(int char_loop) {
    if (qor::PortraitsByProfession)
        return {QStringLiteral("char_") + QString::number(qor::MemberProfession(char_loop)), QString()};
    const QString path = qor::GamePath + QStringLiteral("res\\bits\\pcb\\pc") +
                         QString::number(qor::MemberPortraitNumber(char_loop)) + QStringLiteral(".bmp");
    // The file must be there (an ordinary file whose length can be read).
    const QString native = platform::drives::toNativeFile(path);
    if (!native.isEmpty()) return {path, native};
    if (qor::PortraitErrorArmed) {
        qor::PortraitErrorArmed = false;
        platform::MsgBox(QStringLiteral("Error loading character portraits - you must have Wizardry(r) Gold to display "
                                        "the Wizardry character portraits."),
                         platform::StyleStop);
    }
    return {};
}

void Qor_choose_char::SetPictures() {
    const QPixmap frame =
        qor::PortraitsByProfession ? QPixmap() : platform::LoadResPicture(QStringLiteral("pictframe"));
    for (int i = 0; i < Slots; ++i) {
        if (qor::PortraitsByProfession) {
            // Only moved, not sized: with stretch off the box takes the size of the picture that
            // LoadPortrait sets.
            Character[i]->move(Image1[i]->pos());
            Character[i]->setStretch(false);
            Image1[i]->hide();
            Char_name[i]->setGeometry(NameBelowPortrait(i));
        } else {
            Image1[i]->setPicture(frame);
            Image1[i]->show();
            // Sets the size as well as the place, since a box shown by profession was resized to
            // its picture.
            Character[i]->setGeometry(PortraitRect(i));
            Character[i]->setStretch(true);
            Char_name[i]->setGeometry(NameRect(i));
        }
        Character[i]->setBorder(false);
        Char_name[i]->setEnabled(false);
    }
}

// Clears the borders only; CharacterIndex and CharacterChosen keep their values.
void Qor_choose_char::deselect() {
    for (qor::PictureBox* c : Character) c->setBorder(false);
}

// Does not unmark the member chosen before, so the borders must be cleared first, by deselect or
// SetPictures.
void Qor_choose_char::CharacterSelect(int Index) {
    if (Index < 0 || Index >= Slots) return;
    Character[Index]->setBorder(true);
    // Member 2 gives 2 * 584 = 1168, counted from the start of member 0.
    qor::CharacterOffset = Index * qor::CharacterRecordSize;
    qor::CharacterName = Char_name[Index]->text();
    qor::CharacterIndex = Index;
    CharacterChosen = true;
    setCaption(QStringLiteral("Quorlin - Editing: ") + qor::CharacterName);
}

void Qor_choose_char::Choose(int i) {
    deselect();
    CharacterSelect(i);
}

void Qor_choose_char::SelectArea_Click(int Index) {
    // Tested before CharacterChosen, so that Done works with no member selected.
    if (Index == 4) {
        qor::HandOver(this, qor::Window::FileChooser);
        return;
    }
    if (!CharacterChosen) {
        platform::MsgBox(QStringLiteral("You must first select a character"), platform::StyleInformation);
        return;
    }
    qor::HandOver(this, qor::EditorOfArea(Index));
}
