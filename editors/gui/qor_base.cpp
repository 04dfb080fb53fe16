/*
 * Builds the base statistics window and carries its texts between the record and the boxes.
 * Form_Load fills the boxes; from then on NumericBoxArray handles focus, Enter and limit checks,
 * while this class adds handlers for Gold, Increase and the two boxes that only show values. Done
 * recomputes the total, saves every box and hands over to the character chooser, and Cancel hands
 * over without saving. The checks communicate through the shared qor::ValueBeforeEdit and
 * qor::EntryAccepted, so the order of the calls matters.
 */
#include "editors/gui/qor_base.h"

#include <QFrame>
#include <QPalette>
#include <QPushButton>

#include "editors/box_number.h"
#include "forms/gui/caption_font.h"
#include "forms/gui/click_label.h"
#include "editors/gui/gem.h"
#include "editors/gui/numeric_box_array.h"
#include "platform/gui/behaviours.h"
#include "platform/messages.h"
#include "forms/gui/window_registry.h"
#include "saved_game/check_number.h"
#include "settings/settings_values.h"

namespace {
// Layout in pixels.
constexpr int RowTop = 78;
constexpr int RowStep = 31;
constexpr int LeftLabelX = 34;
constexpr int LeftBoxX = 200;
constexpr int RightLabelX = 320;
constexpr int RightBoxX = 548;
constexpr int BoxHeight = 23;
}  // namespace

// NumericBoxArray asserts that the form has a press guard, which this behaviour asks for.
Qor_base::Qor_base() : QorForm(platform::WindowBehaviour::PressesGiveFocusFirst) {
    setWindowTitle(QStringLiteral("Edit Base Statistics"));
    setFixedSize(680, 560);

    // Created in tab order: the boxes, then Done and Cancel.
    boxes_ = new NumericBoxArray(this);
    // add() numbers boxes by order of creation, so this loop makes the array's indices equal the
    // BaseBox values used throughout.
    for (int i = 0; i < qor::BaseBoxCount; ++i) {
        const qor::BaseBoxInfo& row = qor::BaseBoxRow(i);
        NumericBox* b = boxes_->add(row.upper, row.lower, this);
        b->setObjectName(QStringLiteral("Base_stats(%1)").arg(i));
    }
    BASE_OK = boxes_->addButton(QStringLiteral("&Done"), QStringLiteral("BASE_OK"), [this] { BASE_OK_Click(); });
    BASE_CANCEL =
        boxes_->addButton(QStringLiteral("&Cancel"), QStringLiteral("BASE_CANCEL"), [this] { BASE_CANCEL_Click(); });
    boxes_->setButtons(BASE_CANCEL, BASE_OK);
    // Current and Total only show values, in a text as easy to read as that
    // of the other boxes rather than the faint one of a disabled box.
    for (int i : {qor::BoxCurrent, qor::BoxTotal}) {
        NumericBox* b = boxes_->box(i);
        b->setEnabled(false);
        QPalette shown = b->palette();
        shown.setColor(QPalette::Disabled, QPalette::Text, shown.color(QPalette::Active, QPalette::Text));
        b->setPalette(shown);
    }
    // The next box after Gold is Current, which is disabled and cannot take the focus, so Enter
    // needs its own step to Increase.
    boxes_->setEnterHandler(qor::BoxGold, [this] { goldEnter(); });
    boxes_->setEnterHandler(qor::BoxIncrease, [this] { increaseEnter(); });
    boxes_->setLostFocusHandler(qor::BoxIncrease, [this] { increaseLostFocus(); });
    // An empty handler replaces the standard check, which would otherwise test these boxes against
    // limit pair 0.
    boxes_->setLostFocusHandler(qor::BoxCurrent, [] {});
    boxes_->setLostFocusHandler(qor::BoxTotal, [] {});

    for (int i = 0; i <= 20; ++i) {
        labels_[i] = new qor::ClickLabel(this);
        labels_[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        labels_[i]->setFont(qor::CaptionFont(10));
        connect(labels_[i], &qor::ClickLabel::clicked, this, [this, i] { Label1_Click(i); });
    }
    labels_[0]->setText(QStringLiteral("Base Statistics"));
    labels_[0]->setFont(qor::CaptionFont(20));
    labels_[17]->setText(QStringLiteral("Experience Points"));
    labels_[17]->setFont(qor::CaptionFont(13));
    for (int i = 0; i < qor::BaseBoxCount; ++i)
        labels_[qor::BaseCaptionLabel(i)]->setText(QString::fromLatin1(qor::BaseBoxRow(i).caption));

    // Comes after the texts and fonts are set, because the gems are placed by the headings' size
    // hints.
    layOut();
    // Tab order: the boxes in index order, then Done and Cancel.
    for (int i = 0; i + 1 < qor::BaseBoxCount; ++i) setTabOrder(boxes_->box(i), boxes_->box(i + 1));
    setTabOrder(boxes_->box(qor::BoxTotal), BASE_OK);
    setTabOrder(BASE_OK, BASE_CANCEL);
}

void Qor_base::layOut() {
    labels_[0]->setGeometry(0, 18, width(), 40);
    labels_[0]->setAlignment(Qt::AlignCenter);
    const int headingWidth = labels_[0]->sizeHint().width();
    auto* gem0 = new Gem(this);
    gem0->move(width() / 2 - headingWidth / 2 - 34, 29);
    auto* gem1 = new Gem(this);
    gem1->move(width() / 2 + headingWidth / 2 + 16, 29);

    for (int i = 0; i < 8; ++i) {
        const int y = RowTop + RowStep * i;
        labels_[i + 1]->setGeometry(LeftLabelX, y, LeftBoxX - LeftLabelX - 6, BoxHeight);
        boxes_->box(i)->setGeometry(LeftBoxX, y, 62, BoxHeight);
    }
    for (int i = qor::BoxLevel; i <= qor::BoxGold; ++i) {
        const int y = RowTop + RowStep * (i - qor::BoxLevel);
        labels_[i + 1]->setGeometry(RightLabelX, y, RightBoxX - RightLabelX - 6, BoxHeight);
        // Right edges in line with Gold and the experience boxes.
        const int w = i == qor::BoxGold ? 100 : 70;
        // Narrow boxes start further right: a width of 70 runs from 578 to 648, and Gold's 100
        // from 548 to 648.
        boxes_->box(i)->setGeometry(RightBoxX + 100 - w, y, w, BoxHeight);
    }

    const int headingY = RowTop + RowStep * 8 + 12;
    labels_[17]->setGeometry(RightLabelX, headingY, 300, 28);
    auto* gem3 = new Gem(this);
    gem3->move(RightLabelX - 26, headingY + 5);
    auto* gem4 = new Gem(this);
    gem4->move(RightLabelX + labels_[17]->sizeHint().width() + 10, headingY + 5);
    for (int i = qor::BoxCurrent; i <= qor::BoxTotal; ++i) {
        int y = headingY + 36 + RowStep * (i - qor::BoxCurrent);
        // Leaves a gap for the sum line. Increase ends at y 428, the line is at 436 and Total
        // starts at 446.
        if (i == qor::BoxTotal) y += 10;
        labels_[i + 2]->setGeometry(RightLabelX, y, RightBoxX - RightLabelX - 6, BoxHeight);
        boxes_->box(i)->setGeometry(RightBoxX, y, 100, BoxHeight);
    }
    auto* Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    Line1->setLineWidth(2);
    Line1->setGeometry(RightBoxX, boxes_->box(qor::BoxTotal)->y() - 10, 100, 2);

    BASE_CANCEL->setGeometry(LeftLabelX, height() - 56, 100, 32);
    BASE_OK->setGeometry(width() - 34 - 100, height() - 56, 100, 32);
}

NumericBox* Qor_base::Base_stats(int index) const { return boxes_->box(index); }

void Qor_base::Form_Load() {
    applyWindowState(qor::SharedWindowState);
    Load_Base_Data();
}

void Qor_base::Load_Base_Data() {
    QString texts[qor::BaseBoxCount];
    qor::LoadBaseTexts(texts);
    // Setting the text also records it, through textChanged, as the value before an edit for a box
    // that has not yet been focused or typed into.
    for (int i = 0; i < qor::BaseBoxCount; ++i) boxes_->box(i)->setText(texts[i]);
}

void Qor_base::Save_Base_data() {
    QString texts[qor::BaseBoxCount];
    for (int i = 0; i < qor::BaseBoxCount; ++i) texts[i] = boxes_->box(i)->text();
    qor::SaveBaseTexts(texts);
}

// Reads Increase as it stands, so check() must already have run on that box. Within the limit it
// refreshes Total; past it, Total keeps its old text and Increase gets back ValueBeforeEdit, which
// at that point must still be the value of Increase.
void Qor_base::totalRule(bool afterEnter) {
    const double sum = qor::ExperienceSum(boxes_->box(qor::BoxCurrent)->text(), boxes_->box(qor::BoxIncrease)->text());
    if (qor::TotalWithinLimit(sum)) {
        boxes_->box(qor::BoxTotal)->setText(qor::NumberText(sum));
        return;
    }
    platform::MsgBox(qor::TotalLimitMessage(), platform::StyleInformation);
    boxes_->box(qor::BoxIncrease)->setText(qor::NumberText(qor::ValueBeforeEdit, true));
    // increaseEnter reads this flag to decide where the focus goes; the lost-focus path does not
    // read it.
    if (afterEnter) qor::EntryAccepted = false;
}

void Qor_base::goldEnter() {
    // The focus moves only after an accepted entry. A refused one stays in Gold, selected so that
    // typing replaces it.
    if (boxes_->check(qor::BoxGold))
        boxes_->box(qor::BoxIncrease)->setFocus(Qt::OtherFocusReason);
    else
        boxes_->box(qor::BoxGold)->selectWholeText();
}

void Qor_base::increaseEnter() {
    boxes_->check(qor::BoxIncrease);
    // Must follow check(), which sets EntryAccepted; the total rule can only turn an acceptance
    // into a refusal, never the reverse.
    totalRule(true);
    if (qor::EntryAccepted)
        platform::moveFocusTo(BASE_OK);
    else
        boxes_->box(qor::BoxIncrease)->selectWholeText();
}

void Qor_base::increaseLostFocus() {
    boxes_->carriageReturnRule(qor::BoxIncrease);
    // On the way to Cancel neither the limits nor the total are checked, so no message holds up
    // leaving.
    if (boxes_->leavingForCancel()) return;
    boxes_->check(qor::BoxIncrease);
    totalRule(false);
}

void Qor_base::Label1_Click(int index) {
    // Labels 1 to 16 lead to the box one index lower, for example label 9 to Level (8). The
    // experience labels all lead to Increase, the only one of those three boxes that is enabled.
    if (index >= 1 && index <= 16)
        boxes_->box(index - 1)->setFocus(Qt::OtherFocusReason);
    else if (index >= 17 && index <= 20)
        boxes_->box(qor::BoxIncrease)->setFocus(Qt::OtherFocusReason);
}

void Qor_base::BASE_OK_Click() {
    const QString current = boxes_->box(qor::BoxCurrent)->text();
    const QString increase = boxes_->box(qor::BoxIncrease)->text();
    const double sum = qor::ExperienceSum(current, increase);
    const double total = qor::ReadNumber(boxes_->box(qor::BoxTotal)->text()).value_or(0.0);
    // A sum past the limit is refused only if it differs from the Total shown. A record loaded
    // with 3,000,000,000 and an Increase of 0 has equal sum and Total, so its other fields can
    // still be saved.
    if (sum != total && !qor::TotalWithinLimit(sum)) {
        platform::MsgBox(qor::TotalLimitMessage(), platform::StyleInformation);
        boxes_->box(qor::BoxIncrease)->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The array's check before Done covers Increase's limits but does not refresh Total, so it is
    // set here, ahead of the save that reads it.
    boxes_->box(qor::BoxTotal)->setText(qor::NumberText(sum));
    Save_Base_data();
    qor::HandOver(this, qor::Window::CharacterChooser);
}

void Qor_base::BASE_CANCEL_Click() { qor::HandOver(this, qor::Window::CharacterChooser); }
