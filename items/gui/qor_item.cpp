#include "items/gui/qor_item.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>

#include "items/gui/item_information_frame.h"
#include "items/gui/item_picker.h"
#include "items/gui/item_slots_panel.h"
#include "items/item_description.h"
#include "items/item_editor_layout.h"
#include "items/scenario_database.h"
#include "items/tree/alpha_tree.h"
#include "platform/gui/controls/frame_caption.h"
#include "platform/gui/controls/option_button.h"
#include "platform/gui/controls/sorted_list.h"
#include "platform/gui/controls/tab_strip.h"
#include "platform/gui/controls/tree_view.h"
#include "platform/gui/wait_enabled.h"
#include "platform/messages.h"
#include "forms/gui/window_placement.h"
#include "forms/gui/window_registry.h"
#include "settings/settings_values.h"

namespace layout = qor::item_editor_layout;
using qor::CategoryTab;

Qor_item::Qor_item() {
    setAutoFillBackground(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    resize(layout::FormWidth, layout::DesignHeight);
    setMouseTracking(true);

    // Creation order is the focus order (see the members).
    picker_ = std::make_unique<qor::ItemPicker>(this);
    buildButtons();
    slots_ = std::make_unique<qor::ItemSlotsPanel>(this);
    information_ = std::make_unique<qor::ItemInformationFrame>(this);
    connectParts();

    // A press or move over a control is that control's, as on the original
    // platform: only the form's own surface raises the form's mouse events.
    for (QObject* child : children()) {
        if (auto* w = qobject_cast<QWidget*>(child)) w->setAttribute(Qt::WA_NoMousePropagation);
    }
}

Qor_item::~Qor_item() {
    // After the close box the database goes with the editor (Done and Cancel
    // have closed it already, and it may belong to a newer editor by now).
    if (scenarioOpen_) qor::CloseScenario();
}

void Qor_item::buildButtons() {
    const struct {
        QPushButton** button;
        const char* name;
        const char* caption;
        int left;
    } buttons[] = {
        {&help_, "Help", "&Help", layout::HelpLeft},
        {&settings_, "Settings", "&Settings", layout::SettingsLeft},
        {&cancel_, "Cancel", "&Cancel", layout::CancelLeft},
        {&done_, "Done", "&Done", layout::DoneLeft},
    };
    for (const auto& b : buttons) {
        *b.button = new QPushButton(QString::fromLatin1(b.caption), this);
        (*b.button)->setObjectName(QString::fromLatin1(b.name));
        (*b.button)->setGeometry(b.left, layout::ButtonTop, layout::ButtonWidth, layout::ButtonHeight);
    }
}

// The picker tells what the user does with an item; the slot rows take a
// placed item, the frame describes a pointed one while the database is open
// and goes again by the mouse rules.
void Qor_item::connectParts() {
    connect(help_, &QPushButton::clicked, this, &Qor_item::Help_Click);
    connect(cancel_, &QPushButton::clicked, this, &Qor_item::Cancel_Click);
    connect(settings_, &QPushButton::clicked, this, &Qor_item::Settings_Click);
    connect(done_, &QPushButton::clicked, this, &Qor_item::Done_Click);

    qor::ItemPicker* picker = picker_.get();
    qor::ItemInformationFrame* information = information_.get();
    connect(picker, &qor::ItemPicker::itemPointed, this, [this](int group, int sub, int number) {
        if (scenarioOpen_) ClickShowInfo(group, sub, number);
    });
    connect(picker, &qor::ItemPicker::itemChosen, this,
            [this](const QString& text, const QString& digits) { slots_->place(AddAmpersand(text), digits); });
    connect(picker, &qor::ItemPicker::pressed, information, &qor::ItemInformationFrame::notePress);
    connect(picker, &qor::ItemPicker::moved, information, &qor::ItemInformationFrame::hideIfMovedAway);
    connect(picker, &qor::ItemPicker::listRefilling, information, &qor::ItemInformationFrame::hideFrame);
    connect(slots_.get(), &qor::ItemSlotsPanel::iconHovered, information, &qor::ItemInformationFrame::hideFrame);
}

void Qor_item::Form_Load() {
    applyWindowState(qor::SharedWindowState);
    SetCoords();
    picker_->setBranchCount(qor::FirstBranchNodeIndex + qor::BranchTotal - 1);  // 13
    // The editor shows itself here, so it takes the middle of the screen
    // itself, as every window the shell opens does.
    qor::CentreOnScreen(this);
    show();
    // The chooser that opened the editor goes now, before the rest of the
    // load; while the editor is open it is the only window.
    qor::UnloadWindowLeft();
    OpenScenario();
    DisplayItems();
    picker_->markBranchesPending();
    picker_->addRootNode();
    BuildBranches();
    LoadItems();
    DisplayItems();
}

void Qor_item::OpenScenario() { scenarioOpen_ = qor::OpenScenario(); }

void Qor_item::SetCoords() {
    laidOutHeight_ = height();
    const layout::Coords c = layout::SlotsAndPickerFor(laidOutHeight_);
    picker_->setHeights(c.treeHeight, c.listHeight);
    for (QPushButton* b : {help_, cancel_, settings_, done_}) b->move(b->x(), c.buttonTop);
    slots_->layOut(c);
}

void Qor_item::resizeEvent(QResizeEvent* event) {
    QorForm::resizeEvent(event);
    if (layout::ResizeLaysOut(height()) && height() != laidOutHeight_) SetCoords();
}

void Qor_item::DisplayItems() { picker_->display(qor::SortAlphabetically); }

void Qor_item::Tabstripclick(int& Index) { picker_->tabStripClick(Index); }

void Qor_item::ClickShowInfo(int nGroup, int nSubGroup, int nItemNumber) {
    information_->showItem(qor::GatherItemInformation(nGroup, nSubGroup, nItemNumber),
                           picker_->tree()->geometry().bottom());
}

void Qor_item::mousePressEvent(QMouseEvent* event) {
    information_->notePress(qRound(event->position().y()));
    QorForm::mousePressEvent(event);
}

void Qor_item::mouseMoveEvent(QMouseEvent* event) {
    information_->hideFrame();
    QorForm::mouseMoveEvent(event);
}

void Qor_item::mouseReleaseEvent(QMouseEvent* event) {
    information_->hideFrame();
    QorForm::mouseReleaseEvent(event);
}

void Qor_item::Help_Click() {
    platform::MsgBox(QStringLiteral("Select the item to change (on the right)") + QChar(10) + QChar(10) +
                         QStringLiteral("Then double click the item to replace it with (on the left)"),
                     platform::StyleInformation);
}

void Qor_item::Done_Click() {
    qor::SharedWindowState = windowStateNumber();
    qor::CloseScenario();
    scenarioOpen_ = false;
    SaveItems();
    qor::HandOver(this, qor::Window::CharacterChooser);
}

void Qor_item::Cancel_Click() {
    qor::SharedWindowState = windowStateNumber();
    qor::CloseScenario();
    scenarioOpen_ = false;
    qor::HandOver(this, qor::Window::CharacterChooser);
}

// The editor waits, handing events on, until the dialog has closed and
// enabled it again; then the picker shows the view just chosen. A quantity
// or equipped rule chosen there counts from the next Done.
void Qor_item::Settings_Click() {
    QPointer<Qor_item> self(this);
    qor::OpenSettings(this);
    if (!platform::WaitUntilEnabled(this) || !self) return;
    DisplayItems();
}

platform::OptionButton* Qor_item::Item(int i) const { return slots_->option(i); }
QLabel* Qor_item::ItemIcon(int i) const { return slots_->icon(i); }
QLabel* Qor_item::ItemText(int i) const { return slots_->caption(i); }
platform::TreeView* Qor_item::ItemList() const { return picker_->tree(); }
platform::TabStrip* Qor_item::ItemTabStrip() const { return picker_->tabStrip(); }
QFrame* Qor_item::fr_Weapon() const { return picker_->frame(CategoryTab::Weapons); }
QFrame* Qor_item::fr_Armor() const { return picker_->frame(CategoryTab::Armor); }
QFrame* Qor_item::fr_Item() const { return picker_->frame(CategoryTab::TabItems); }
platform::OptionButton* Qor_item::Weapons(int k) const { return picker_->option(CategoryTab::Weapons, k); }
platform::OptionButton* Qor_item::Armor(int k) const { return picker_->option(CategoryTab::Armor, k); }
platform::OptionButton* Qor_item::TabItems(int k) const { return picker_->option(CategoryTab::TabItems, k); }
platform::SortedList* Qor_item::ItemListBox() const { return picker_->list(); }
QGroupBox* Qor_item::ItemFrame() const { return information_->frame(); }
QLabel* Qor_item::ItemPicture() const { return information_->picture(); }
QLabel* Qor_item::Unusable() const { return information_->unusable(); }
QLabel* Qor_item::Cursed() const { return information_->cursed(); }
QLabel* Qor_item::ItemLabel() const { return information_->label(); }

int Qor_item::SelectedSlot() const { return slots_->selectedSlot(); }
const QString& Qor_item::SlotTag(int i) const { return slots_->slotTag(i); }
bool Qor_item::BranchPending(int nodeIndex) const { return picker_->branchPending(nodeIndex); }
int Qor_item::BranchCount() const { return picker_->branchCount(); }
const QString& Qor_item::LastPicturePath() const { return slots_->lastPicturePath(); }
int Qor_item::PressY() const { return information_->pressY(); }
