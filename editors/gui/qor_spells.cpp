/*
 * Lets the user mark known spells in six realm lists and edit the spell points of each realm.
 * Form_Load rebuilds the shared SpellTable from the record and then fills the lists and boxes from
 * it. A double-click or Space toggles the selected entry in both SpellTable and the list, while
 * edited points stay in their boxes. Done writes the table and the boxes to the record. Cancel
 * writes nothing, and the next Form_Load resets whatever marks were left in the table.
 */
#include "editors/gui/qor_spells.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include "forms/gui/caption_font.h"
#include "forms/gui/click_label.h"
#include "editors/gui/numeric_box_array.h"
#include "platform/gui/bitmaps.h"
#include "forms/gui/window_registry.h"
#include "saved_game/field_codec.h"
#include "settings/settings_values.h"

namespace {
constexpr int Upper = 2;  // 0 to 32,767
constexpr int Lower = 2;
constexpr int WidestColumn = 216;
constexpr int NarrowestColumn = 170;
constexpr int Margin = 16;
constexpr int TopMargin = 10;
constexpr int IconSize = 32;
constexpr int HeadingGap = 4;
constexpr int RowGap = 8;
constexpr int ButtonGap = 10;
constexpr int ButtonHeight = 30;
constexpr int BottomMargin = 12;
// The inner height that stands whole on an 800 x 600 screen.
constexpr int MostHeight = 548;
const char* const ListNames[qor::SpellRealmCount] = {"Fire_spells",  "Water_spells",  "Air_spells",
                                                     "Earth_spells", "Mental_spells", "Divine_spells"};
}  // namespace

Qor_spells::Qor_spells() : QorForm(platform::WindowBehaviour::PressesGiveFocusFirst) {
    setWindowTitle(QStringLiteral("Edit Spells"));

    // Created in tab order: box and list of each realm, then the buttons.
    boxes_ = new NumericBoxArray(this);
    // All six lists share this font, which lets layOut measure the first list and use the result
    // for the rest.
    QFont listFont(QStringLiteral("MS Sans Serif"));
    listFont.setStyleHint(QFont::SansSerif);
    listFont.setPointSize(8);
    for (int r = 0; r < qor::SpellRealmCount; ++r) {
        NumericBox* b = boxes_->add(Upper, Lower, this);
        b->setObjectName(QStringLiteral("Spell_pts(%1)").arg(r));

        icons_[r] = new qor::ClickLabel(this);
        icons_[r]->setObjectName(QStringLiteral("SpellIcons(%1)").arg(r));
        // Scales the bitmap to the label's 32 x 32 area whatever its own size; the picture itself
        // arrives in Form_Load.
        icons_[r]->setScaledContents(true);
        titles_[r] = new qor::ClickLabel(QString::fromLatin1(qor::SpellRealm(r).title), this);
        titles_[r]->setObjectName(QStringLiteral("Label1(%1)").arg(r));
        titles_[r]->setFont(qor::CaptionFont(14));
        for (qor::ClickLabel* l : {icons_[r], titles_[r]})
            connect(l, &qor::ClickLabel::clicked, this, [this, r] { boxes_->box(r)->setFocus(Qt::OtherFocusReason); });

        lists_[r] = new QListWidget(this);
        lists_[r]->setObjectName(QString::fromLatin1(ListNames[r]));
        lists_[r]->setSelectionMode(QAbstractItemView::SingleSelection);
        // The spell number at the end of each entry stands beyond the list's
        // width, out of sight: neither scrolled to nor elided.
        lists_[r]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lists_[r]->setTextElideMode(Qt::ElideNone);
        lists_[r]->setFont(listFont);
        // The filter lets the form see Space before the list handles the key.
        lists_[r]->installEventFilter(this);
        // Select_Spell reads the selection, not the clicked item; the first press of the
        // double-click has already selected it.
        connect(lists_[r], &QListWidget::itemDoubleClicked, this, [this, r] { Select_Spell(lists_[r]); });
    }

    Spells_OK = boxes_->addButton(QStringLiteral("&Done"), QStringLiteral("Spells_OK"), [this] { Spells_OK_Click(); });
    SelectAll =
        boxes_->addButton(QStringLiteral("&Select All"), QStringLiteral("SelectAll"), [this] { SelectAll_Click(); });
    SPELLS_EXIT =
        boxes_->addButton(QStringLiteral("&Cancel"), QStringLiteral("SPELLS_EXIT"), [this] { SPELLS_EXIT_Click(); });
    boxes_->setButtons(SPELLS_EXIT, Spells_OK);

    // Must come after the list font is set and before the lists are filled, since it measures with
    // the first list and then clears it.
    layOut();
    QWidget* previous = nullptr;
    for (int r = 0; r < qor::SpellRealmCount; ++r) {
        // The first realm has no predecessor, so the chain starts at its box and runs box, list,
        // next box, and so on to the last list.
        if (previous) setTabOrder(previous, boxes_->box(r));
        setTabOrder(boxes_->box(r), lists_[r]);
        previous = lists_[r];
    }
    setTabOrder(previous, Spells_OK);
    setTabOrder(Spells_OK, SelectAll);
    setTabOrder(SelectAll, SPELLS_EXIT);
}

// A list narrow enough that the spell number after the 41 blanks of even the
// shortest entry stays out of sight.
static int columnWidth(const QListWidget* list) {
    // Measures each entry up to its 41 blanks and keeps the smallest width. Starting from 216 and
    // taking off 4 caps the column at 212, and the lower bound is 170: a smallest width of 200
    // gives 196, one of 150 gives 170.
    const QFontMetrics metrics(list->font());
    int nearest = WidestColumn;
    for (int k = 1; k <= qor::SpellCount; ++k) {
        const QString before = QStringLiteral("[x] ") + qor::SpellName(k) + qor::SpellSeparator();
        nearest = qor::SmallerOf(nearest, metrics.horizontalAdvance(before) + 2 * list->frameWidth());
    }
    return std::max(NarrowestColumn, nearest - 4);
}

void Qor_spells::layOut() {
    // Two rows of three realms. Each list is tall enough for the largest
    // realm of its row when the window has the room; on the height that
    // stands whole on an 800 x 600 screen (title bar and borders included)
    // the two rows share what there is, and a list scrolls.
    lists_[0]->addItem(QStringLiteral("[x] Mg"));
    const int rowHeight = lists_[0]->sizeHintForRow(0);
    const int ColumnWidth = columnWidth(lists_[0]);
    lists_[0]->clear();
    int needed[2] = {};
    for (int row = 0; row < 2; ++row) {
        int most = 0;
        for (int c = 0; c < 3; ++c) {
            const qor::SpellRealmInfo& realm = qor::SpellRealm(3 * row + c);
            // Both ends count, hence the + 1. The upper row needs 17 entries (Air, 27 to 43) and
            // the lower row 21 (Mental, 58 to 78).
            most = std::max(most, realm.last - realm.first + 1);
        }
        needed[row] = most * rowHeight + 2 * lists_[0]->frameWidth() + 4;
    }
    // Everything but the lists takes 10 + 72 + 8 + 10 + 30 + 12 = 142, which leaves 406 for the
    // two list rows.
    const int fixed = TopMargin + 2 * (IconSize + HeadingGap) + RowGap + ButtonGap + ButtonHeight + BottomMargin;
    const int room = MostHeight - fixed;
    const int wanted = needed[0] + needed[1];
    int y = TopMargin;
    for (int row = 0; row < 2; ++row) {
        // Shares the room in proportion to need, multiplying first to keep precision. With needs
        // of 227 and 279 against 406, the rows get 182 and 223; rounding down keeps their sum
        // within the room.
        const int listHeight = wanted <= room ? needed[row] : room * needed[row] / wanted;
        for (int c = 0; c < 3; ++c) {
            const int r = 3 * row + c;
            const int x = Margin + c * (ColumnWidth + 14);
            icons_[r]->setGeometry(x, y, IconSize, IconSize);
            // The title stops 4 short of the number box, which takes the last 52 of the column.
            titles_[r]->setGeometry(x + IconSize + 8, y, ColumnWidth - IconSize - 8 - 56, IconSize);
            boxes_->box(r)->setGeometry(x + ColumnWidth - 52, y + 5, 52, 23);
            lists_[r]->setGeometry(x, y + IconSize + HeadingGap, ColumnWidth, listHeight);
        }
        y += IconSize + HeadingGap + listHeight + (row == 0 ? RowGap : 0);
    }
    // The form is not sized until the end of this method, so the width is worked out from the
    // columns: 570 at the narrowest, 696 at the widest.
    const int width = 2 * Margin + 3 * ColumnWidth + 2 * 14;
    y += ButtonGap;
    SPELLS_EXIT->setGeometry(Margin, y, 100, ButtonHeight);
    SelectAll->setGeometry((width - 100) / 2, y, 100, ButtonHeight);
    Spells_OK->setGeometry(width - Margin - 100, y, 100, ButtonHeight);
    setFixedSize(width, y + ButtonHeight + BottomMargin);
}

NumericBox* Qor_spells::Spell_pts(int r) const { return boxes_->box(r); }

void Qor_spells::Form_Load() {
    applyWindowState(qor::SharedWindowState);
    for (int r = 0; r < qor::SpellRealmCount; ++r)
        icons_[r]->setPixmap(platform::LoadResPicture(QString::fromLatin1(qor::SpellRealm(r).icon)));
    // The order matters: SpellInit removes old marks, SpellSet adds those of the record, and
    // Loadspells then reads the table. Without the reset, a spell could gain a second mark.
    qor::SpellInit();
    qor::SpellSet();
    Loadspells(false);
    SpellPointSet();
}

void Qor_spells::Loadspells(bool lClearList) {
    for (int r = 0; r < qor::SpellRealmCount; ++r) {
        // Without clearing, entries are appended, so false suits only lists that are still empty.
        if (lClearList) lists_[r]->clear();
        lists_[r]->addItems(qor::RealmEntries(r));
    }
}

void Qor_spells::Select_Spell(QListWidget* oObject) {
    // A list can hold the focus without a selected entry: then there is
    // nothing to toggle.
    const QList<QListWidgetItem*> selected = oObject->selectedItems();
    if (selected.isEmpty()) return;
    QListWidgetItem* item = selected.first();
    // The call flips the mark in SpellTable too, so Done saves from the table and never reads the
    // lists.
    item->setText(qor::ToggleSpellEntry(item->text()));
}

void Qor_spells::SpellPointSet() {
    for (int r = 0; r < qor::SpellRealmCount; ++r) boxes_->box(r)->setText(qor::SpellPointText(r));
}

void Qor_spells::SpellPointSave() {
    for (int r = 0; r < qor::SpellRealmCount; ++r) qor::SaveSpellPoints(r, boxes_->box(r)->text());
}

bool Qor_spells::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before the cast, since other events are not QKeyEvent objects.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        for (QListWidget* list : lists_)
            if (list == watched) Select_Spell(list);
    }
    // The key still goes on to the base filter after a toggle, and the base decides whether the
    // list receives it.
    return QorForm::eventFilter(watched, event);
}

void Qor_spells::SelectAll_Click() {
    qor::MarkAllSpells();
    // Clears first, or every spell would be listed twice; the rebuilt lists have no selected
    // entry.
    Loadspells(true);
}

void Qor_spells::Spells_OK_Click() {
    qor::SaveSpells();
    SpellPointSave();
    qor::HandOver(this, qor::Window::CharacterChooser);
}

// Marks changed in SpellTable stay there until the next Form_Load resets them.
void Qor_spells::SPELLS_EXIT_Click() { qor::HandOver(this, qor::Window::CharacterChooser); }
