#include "items/gui/qor_item.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>

#include "items/gui/item_editor_layout.h"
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
#include "forms/navigation.h"
#include "settings/settings_values.h"

namespace layout = qor::item_editor_layout;

Qor_item::Qor_item() {
    setAutoFillBackground(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    resize(layout::FormWidth, layout::DesignHeight);
    setMouseTracking(true);

    // Creation order is the focus order: the picker first, so that the focus
    // leaving a frame that is hidden goes to the list or the tree and never
    // to a slot's option button, which would select that slot.
    buildPicker();
    buildButtons();
    buildSlotRows();
    buildInformationFrame();
    connectEvents();

    // A press or move over a control is that control's, as on the original
    // platform: only the form's own surface raises the form's mouse events.
    for (QObject* child : children()) {
        if (auto* w = qobject_cast<QWidget*>(child)) w->setAttribute(Qt::WA_NoMousePropagation);
    }
}

Qor_item::~Qor_item() {
    // After the close box the database goes with the editor (Done and Cancel
    // have closed it already, and it may belong to a newer editor by now).
    if (ScenarioOpen) qor::CloseScenario();
}

void Qor_item::buildButtons() {
    const struct {
        QPushButton** button;
        const char* name;
        const char* caption;
        int left;
    } buttons[] = {
        {&Help, "Help", "&Help", layout::HelpLeft},
        {&Settings, "Settings", "&Settings", layout::SettingsLeft},
        {&Cancel, "Cancel", "&Cancel", layout::CancelLeft},
        {&Done, "Done", "&Done", layout::DoneLeft},
    };
    for (const auto& b : buttons) {
        *b.button = new QPushButton(QString::fromLatin1(b.caption), this);
        (*b.button)->setObjectName(QString::fromLatin1(b.name));
        (*b.button)->setGeometry(b.left, layout::ButtonTop, layout::ButtonWidth, layout::ButtonHeight);
    }
}

void Qor_item::buildSlotRows() {
    for (int i = 0; i < SlotCount; ++i) {
        ItemIcon[i] = new QLabel(this);
        ItemIcon[i]->setScaledContents(true);
        ItemIcon[i]->setMouseTracking(true);
        ItemIcon[i]->hide();
        ItemIcon[i]->installEventFilter(this);

        Item[i] = new platform::OptionButton(QString(), this);
        Item[i]->resize(layout::SlotOptionSize, layout::SlotOptionSize);
        Item[i]->hide();

        ItemText[i] = new QLabel(QStringLiteral("Empty Slot"), this);
        // The buddy makes "&" an access key to the slot, and "&&" one "&".
        ItemText[i]->setBuddy(Item[i]);
        ItemText[i]->installEventFilter(this);
    }
}

void Qor_item::buildInformationFrame() {
    ItemFrame = new QGroupBox(QStringLiteral("Item Information"), this);
    platform::IndentFrameCaption(ItemFrame);
    ItemFrame->setGeometry(layout::FrameRect);
    ItemFrame->setAutoFillBackground(true);
    ItemFrame->hide();

    ItemPicture = new QLabel(ItemFrame);
    ItemPicture->move(layout::PictureLeft, layout::PictureTop);

    const QColor red(255, 0, 0);
    for (auto [label, text, top] : {std::tuple{&Unusable, "Unusable", layout::UnusableTop},
                                    std::tuple{&Cursed, "Cursed", layout::CursedTop}}) {
        *label = new QLabel(QString::fromLatin1(text), ItemFrame);
        QPalette pal = (*label)->palette();
        pal.setColor(QPalette::WindowText, red);
        (*label)->setPalette(pal);
        QFont bold = (*label)->font();
        bold.setBold(true);
        (*label)->setFont(bold);
        (*label)->move(layout::MarksLeft, top);
        (*label)->adjustSize();
        (*label)->hide();
    }

    // The description stands in a pale yellow box; a text taller than the
    // room the frame can take scrolls there.
    ItemLabelArea = new QScrollArea(ItemFrame);
    ItemLabelArea->setFrameShape(QFrame::Box);
    ItemLabelArea->setLineWidth(1);
    ItemLabelArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ItemLabelArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ItemLabelArea->setWidgetResizable(true);
    QPalette pal = ItemLabelArea->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 192));
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Base, QColor(255, 255, 192));
    ItemLabelArea->setPalette(pal);
    ItemLabelArea->viewport()->setAutoFillBackground(true);
    ItemLabelArea->viewport()->setPalette(pal);

    ItemLabel = new QLabel;
    ItemLabel->setTextFormat(Qt::PlainText);
    ItemLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ItemLabel->setWordWrap(true);
    ItemLabel->setMargin(3);
    ItemLabel->setAutoFillBackground(true);
    ItemLabel->setPalette(pal);
    ItemLabelArea->setWidget(ItemLabel);
    ItemLabelArea->setGeometry(layout::LabelRect);
}

void Qor_item::connectEvents() {
    connect(Help, &QPushButton::clicked, this, &Qor_item::Help_Click);
    connect(Cancel, &QPushButton::clicked, this, &Qor_item::Cancel_Click);
    connect(Settings, &QPushButton::clicked, this, &Qor_item::Settings_Click);
    connect(Done, &QPushButton::clicked, this, &Qor_item::Done_Click);
    for (int i = 0; i < SlotCount; ++i)
        connect(Item[i], &platform::OptionButton::Click, this, [this, i] { SelectedSlot = i; });
}

void Qor_item::Form_Load() {
    applyWindowState(qor::SharedWindowState);
    SetCoords();
    BranchCount = 13;
    // The editor shows itself here, so it takes the middle of the screen
    // itself, as every window the shell opens does.
    qor::CentreOnScreen(this);
    show();
    // The chooser that opened the editor goes; while the editor is open it
    // is the only window.
    qor::UnloadCharacterChooser();
    OpenScenario();
    DisplayItems();
    for (int n = 1; n <= BranchCount; ++n) BranchPending[n] = true;
    ItemList->add(qor::RootNodeKey(), qor::RootNodeText());
    BuildBranches();
    LoadItems();
    DisplayItems();
}

void Qor_item::OpenScenario() { ScenarioOpen = qor::OpenScenario(); }

void Qor_item::SetCoords() {
    const int scaleHeight = height();
    int extra = 0;
    int grow = 0;
    if (scaleHeight > layout::SmallestLaidOutHeight) {
        extra = qBound(-32768, scaleHeight - layout::DesignHeight, 32767);
        // Rounded down, also below 0: -23 gives -2.
        grow = extra >= 0 ? extra / 20 : -((-extra + 19) / 20);
    }
    ItemList->resize(ItemList->width(), layout::TreeHeight + extra);
    ItemListBox->resize(ItemListBox->width(), layout::ListHeight + extra);
    for (QPushButton* b : {Help, Cancel, Settings, Done}) b->move(b->x(), layout::ButtonTop + extra);

    const int side = layout::IconSide + grow;
    for (int i = 0; i < SlotCount; ++i) {
        const int iconTop = layout::SlotsTop + i * side + 1;
        ItemIcon[i]->setGeometry(layout::SlotsLeft, iconTop, side, side);
        const int optionTop = iconTop + side / 2 - 8;
        Item[i]->move(layout::SlotsLeft + side + 8, optionTop);
        // The name ends inside the form's design width, however large the icons.
        const int textLeft = layout::SlotsLeft + side + 25;
        ItemText[i]->setGeometry(textLeft, optionTop, layout::FormWidth - layout::SlotsRightMargin - textLeft,
                                 layout::SlotTextHeight);
    }
}

void Qor_item::resizeEvent(QResizeEvent* event) {
    QorForm::resizeEvent(event);
    if (height() > layout::SmallestLaidOutHeight) SetCoords();
}

void Qor_item::Help_Click() {
    platform::MsgBox(QStringLiteral("Select the item to change (on the right)") + QChar(10) + QChar(10) +
                         QStringLiteral("Then double click the item to replace it with (on the left)"),
                     platform::StyleInformation);
}

void Qor_item::Done_Click() {
    qor::SharedWindowState = windowStateNumber();
    qor::CloseScenario();
    ScenarioOpen = false;
    SaveItems();
    qor::ShowCharacterChooser(this);
}

void Qor_item::Cancel_Click() {
    qor::SharedWindowState = windowStateNumber();
    qor::CloseScenario();
    ScenarioOpen = false;
    qor::ShowCharacterChooser(this);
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
