/*
 * Shows one number box for each skill, grouped under four headings, and carries edited levels back
 * to the record. The constructor builds boxes, buttons and labels, and layOut then places them
 * from the group table. Form_Load fills the boxes from the record, so the boxes alone hold the
 * edits while the form is open. Done passes them through Save_Skill_Data before handing over to
 * the character chooser, while Cancel hands over without saving. Maximize changes the boxes only,
 * so Cancel still discards its result.
 */
#include "editors/gui/qor_skills.h"

#include <QLabel>
#include <QPushButton>

#include "forms/gui/caption_font.h"
#include "editors/gui/gem.h"
#include "editors/gui/numeric_box_array.h"
#include "editors/box_number.h"
#include "platform/gui/behaviours.h"
#include "platform/messages.h"
#include "forms/gui/window_registry.h"
#include "forms/run_state.h"
#include "saved_game/field_codec.h"
#include "settings/settings_values.h"

namespace {
// A label, its gap of 4 and a box take 212 of the 228 between columns. The last column ends at 484
// + 212 = 696, leaving the same margin of 28 on the right.
constexpr int ColumnX[3] = {28, 256, 484};  // Weaponry; Physical over Personal; Academia
constexpr int LabelWidth = 164;
constexpr int BoxWidth = 44;
constexpr int BoxHeight = 22;
constexpr int HeadingTop = 12;
constexpr int HeadingToRows = 36;
constexpr int RowStep = 27;
constexpr int Upper = 5;  // 0 to 255
constexpr int Lower = 2;

const QString MaximizeWarning = QStringLiteral(
    "Setting all values to 100 may cause you problems later on;\n"
    "Consult the documentation section on Skills for more information");
}  // namespace

Qor_skills::Qor_skills() : QorForm(platform::WindowBehaviour::PressesGiveFocusFirst) {
    setWindowTitle(QStringLiteral("Edit Skills"));
    // Low enough to stand whole, title bar and borders included, on an 800 x
    // 600 screen.
    setFixedSize(724, 536);

    // Created in tab order: the boxes, then Done, Maximize and Cancel.
    boxes_ = new NumericBoxArray(this);
    // Boxes are added in skill order because loading, saving and layout all take box(k) as skill
    // k.
    for (int k = 0; k < qor::SkillCount; ++k) {
        NumericBox* b = boxes_->add(Upper, Lower, this);
        b->setObjectName(QStringLiteral("Skills(%1)").arg(k));
    }
    Skills_OK = boxes_->addButton(QStringLiteral("&Done"), QStringLiteral("Skills_OK"), [this] { Skills_OK_Click(); });
    Skills_Maximize = boxes_->addButton(QStringLiteral("&Maximize"), QStringLiteral("Skills_Maximize"),
                                        [this] { Skills_Maximize_Click(); });
    Skills_Cancel = boxes_->addButton(QStringLiteral("&Cancel"), QStringLiteral("Skills_Cancel"),
                                      [this] { Skills_Cancel_Click(); });

    boxes_->setButtons(Skills_Cancel, Skills_OK);
    for (int i = 0; i < qor::SkillCount + qor::SkillGroupCount; ++i) {
        const bool heading = i < qor::SkillGroupCount;
        // A doubled ampersand stands for one: these labels have no access keys.
        const QString caption = QString::fromLatin1(heading ? qor::SkillGroupHeading(i) : qor::SkillCaption(i - 4));
        // Labels 0 to 3 are headings and label k + 4 belongs to skill k, so i = 4 shows caption 0
        // as "Wand & Dagger ..".
        labels_[i] = new QLabel(QString(caption).replace(QLatin1String("&&"), QLatin1String("&")), this);
        labels_[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        labels_[i]->setTextFormat(Qt::PlainText);
        labels_[i]->setFont(qor::CaptionFont(heading ? 14 : 10));
    }

    // Needs the fixed size, the label texts and the fonts already set, because it reads width(),
    // height() and the headings' size hints.
    layOut();
    for (int k = 0; k + 1 < qor::SkillCount; ++k) setTabOrder(boxes_->box(k), boxes_->box(k + 1));
    setTabOrder(boxes_->box(qor::SkillCount - 1), Skills_OK);
    setTabOrder(Skills_OK, Skills_Maximize);
    setTabOrder(Skills_Maximize, Skills_Cancel);
}

// Creates the heading gems as well as placing widgets, so a second call would add another eight.
void Qor_skills::layOut() {
    // Heading index -> column and first row of the group.
    struct Place {
        int column;
        int row;
    };
    // Only a row of 0 is tested below; the 8 for Personal matches the eight rows written into the
    // y formula. That heading lands at 12 + 36 + 216 + 6 = 270.
    const Place places[qor::SkillGroupCount] = {{0, 0}, {1, 0}, {2, 0}, {1, 8}};
    for (int g = 0; g < qor::SkillGroupCount; ++g) {
        const int x = ColumnX[places[g].column];
        // Personal stands below the eight rows of Physical.
        const int y = places[g].row == 0 ? HeadingTop : HeadingTop + HeadingToRows + RowStep * 8 + 6;
        labels_[g]->setGeometry(x + 24, y, LabelWidth, 30);
        auto* left = new Gem(this);
        left->move(x, y + 6);
        auto* right = new Gem(this);
        // The right gem follows the width of the text itself, not LabelWidth, so it stays close to
        // a short heading.
        right->move(x + 24 + labels_[g]->sizeHint().width() + 8, y + 6);
        int first = 0;
        int last = 0;
        qor::SkillGroupBoxes(g, first, last);
        for (int k = first; k <= last; ++k) {
            const int rowY = y + HeadingToRows + RowStep * (k - first);
            labels_[k + 4]->setGeometry(x, rowY, LabelWidth, BoxHeight);
            boxes_->box(k)->setGeometry(x + LabelWidth + 4, rowY, BoxWidth, BoxHeight);
        }
    }
    const int buttonY = height() - 48;
    Skills_Cancel->setGeometry(ColumnX[0], buttonY, 100, 32);
    Skills_Maximize->setGeometry((width() - 100) / 2, buttonY, 100, 32);
    Skills_OK->setGeometry(width() - ColumnX[0] - 100, buttonY, 100, 32);
}

NumericBox* Qor_skills::Skills(int index) const { return boxes_->box(index); }

void Qor_skills::Form_Load() {
    applyWindowState(qor::SharedWindowState);
    Load_Skill_Data();
}

void Qor_skills::Load_Skill_Data() {
    for (int k = 0; k < qor::SkillCount; ++k)
        boxes_->box(k)->setText(QString::number(qor::GetByte(qor::record::SkillLevels.at(k))));
}

void Qor_skills::Save_Skill_Data() {
    for (int k = 0; k < qor::SkillCount; ++k) {
        // The cast keeps the low eight bits, so a level of 200 is stored as byte 0xC8 even where
        // char is signed.
        const auto level = static_cast<char>(qor::FieldValue(boxes_->box(k)->text(), 255));
        qor::PutBytes(QByteArray(1, level), qor::record::SkillLevels.at(k), 1);
    }
}

void Qor_skills::Skills_Maximize_Click() {
    for (int k = 0; k < qor::SkillCount; ++k) boxes_->box(k)->setText(QStringLiteral("100"));
    // The flag lives outside the form, so reopening the editor does not bring the warning back
    // while it stays set.
    if (!qor::MaximizeWarned) {
        qor::MaximizeWarned = true;
        platform::MsgBox(MaximizeWarning, platform::StyleExclamation);
    }
    platform::moveFocusTo(Skills_OK);
}

void Qor_skills::Skills_OK_Click() {
    // The boxes must be read into the record before control passes to the chooser.
    Save_Skill_Data();
    qor::HandOver(this, qor::Window::CharacterChooser);
}

void Qor_skills::Skills_Cancel_Click() { qor::HandOver(this, qor::Window::CharacterChooser); }
