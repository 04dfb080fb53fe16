#include "shell/gui/qor_settings.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <cmath>

#include "platform/gui/controls/option_button.h"
#include "platform/gui/behaviours.h"
#include "platform/gui/screen_metrics.h"
#include "platform/gui/controls/tab_strip.h"
#include "platform/messages.h"
#include "forms/run_state.h"
#include "saved_game/check_number.h"
#include "settings/settings_values.h"
#include "shell/gui/settings_text_box.h"
#include "shell/scenario_search.h"
#include "shell/settings_choices.h"

namespace {

// Inner size of the dialog, and its controls, in pixels.
constexpr int kWidth = 388;
constexpr int kHeight = 228;
constexpr QRect kTabStrip(8, 8, 372, 172);
constexpr QRect kDone(290, 188, 90, 30);
constexpr int kMargin = 8;
constexpr int kOptionHeight = 22;

// Offsets of the dialog's top left corner from the middle of the screen.
constexpr int kHalfWidth = 195;
constexpr int kHalfHeight = 125;

const char* const kTabs[] = {"Quantity", "Equipped", "Portraits", "Item List", "Path"};

const QString kQuantityQuestion = QStringLiteral(
    "When selecting Items with a 'Quantity'  (i.e. Arrows, \r\n"
    "Potions) or 'Number of Charges' (i.e. Ankhs, Magical \r\n"
    "Weapons), which would you prefer - \r\n");

const QString kPathRefused = QStringLiteral("Unable to locate Wizardry(r) files there - path will not be changed");

// Half the screen less the offset, in twips and rounded, never negative;
// back in pixels for the window.
int CentredEdge(int screenPixels, int offsetPixels, double twipsPerPixel) {
    const double twips = std::round(screenPixels * twipsPerPixel / 2.0 - offsetPixels * twipsPerPixel);
    return twips <= 0 ? 0 : static_cast<int>(std::lround(twips / twipsPerPixel));
}

}  // namespace

// Its opener waits disabled: a window manager's minimize would hide it. A
// press, or an access key, moves the focus first (see the guarded controls
// below).
Qor_settings::Qor_settings()
    : QorForm(platform::WindowBehaviour::NeverMinimized | platform::WindowBehaviour::DoubleClicksGiveFocusFirst),
      presses_(pressGuard()) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Change Settings"));
    setFixedSize(kWidth, kHeight);

    ts_Settings = new platform::TabStrip(this);
    ts_Settings->setObjectName(QStringLiteral("ts_Settings"));
    ts_Settings->setGeometry(kTabStrip);
    for (const char* caption : kTabs) ts_Settings->addTab(QString::fromLatin1(caption));
    // A click on a tab takes the focus, so that the box being left is
    // checked before the tab changes.
    ts_Settings->tabBar()->setFocusPolicy(Qt::StrongFocus);

    Frame1 = makeFrame();
    Text1 = new QPlainTextEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->viewport()->setAutoFillBackground(false);
    Text1->setAutoFillBackground(false);
    // A text box shows CR LF as one line break.
    Text1->setPlainText(QString(kQuantityQuestion).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    Text1->setGeometry(kMargin - 4, 4, Frame1->width() - 2 * kMargin + 8, 56);
    makeOptions(Option1, {QStringLiteral("&250"), QStringLiteral("&Unlimited"), QStringLiteral("Enter &Amount :")},
                Frame1, 62);
    Qty = new qor::SettingsTextBox(Frame1);
    Qty->setObjectName(QStringLiteral("Qty"));
    Qty->setBoxText(QStringLiteral("1"));
    Qty->setGeometry(Option1[2]->x() + Option1[2]->sizeHint().width() + 8, Option1[2]->y(), 60, kOptionHeight);
    Qty->setEnabled(false);

    Frame2 = makeFrame();
    Portraits_text = makeQuestion(
        QStringLiteral("When changing items that you already have equipped, which would you prefer - "), Frame2);
    Portraits_text->setObjectName(QStringLiteral("Portraits_text"));
    makeOptions(Option2, {QStringLiteral("&Keep New Item Equipped"), QStringLiteral("&Un-Equip New Item")}, Frame2, 56);

    Frame3 = makeFrame();
    Label1 = makeQuestion(QStringLiteral("When displaying character portraits, which would you prefer - "), Frame3);
    Label1->setObjectName(QStringLiteral("Label1"));
    makeOptions(Option3,
                {QStringLiteral("By &Profession (default)"), QStringLiteral("By &Selected Picture (in Wizardry)")},
                Frame3, 56);

    Frame4 = makeFrame();
    Label2 = makeQuestion(QStringLiteral("When viewing the Item List, which order would you prefer - "), Frame4);
    Label2->setObjectName(QStringLiteral("Label2"));
    makeOptions(Option4, {QStringLiteral("&Sorted alphabetically"), QStringLiteral("&Grouped by like Items")}, Frame4,
                56);

    Frame5 = makeFrame();
    Label3 = makeQuestion(QStringLiteral("Enter the path to your Wizardry(r) directory:"), Frame5);
    Label3->setObjectName(QStringLiteral("Label3"));
    PathtoQor = new qor::SettingsTextBox(Frame5);
    PathtoQor->setObjectName(QStringLiteral("PathtoQor"));
    PathtoQor->setGeometry(kMargin, 56, Frame5->width() - 2 * kMargin, 24);

    const QString frameNames[] = {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5"};
    for (int t = 1; t <= FrameCount; ++t) {
        frameOfTab(t)->setObjectName(frameNames[t - 1]);
        frameOfTab(t)->setEnabled(t == 1);
    }
    // Before the first tab click the Quantity frame is the one in front.
    Frame1->raise();

    Setting_change = new QPushButton(QStringLiteral("&Done"), this);
    Setting_change->setObjectName(QStringLiteral("Setting_change"));
    Setting_change->setGeometry(kDone);

    connect(ts_Settings, &platform::TabStrip::Click, this, &Qor_settings::ts_Settings_Click);
    for (int i = 0; i < 3; ++i) {
        connect(Option1[i], &platform::OptionButton::Click, this, [this, i] { Option1_Click(i); });
        // A click on the option that is selected already is a Click too:
        // choosing the amount again brings its box back. Running the rule a
        // second time after a click that selected the option changes nothing.
        connect(Option1[i], &QAbstractButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    connect(Qty, &qor::SettingsTextBox::enterPressed, this, &Qor_settings::Qty_Enter);
    focusRule().onGotFocus(Qty, [this] { Qty_GotFocus(); });
    focusRule().onLostFocus(Qty, [this] { Qty_LostFocus(); });
    focusRule().onGotFocus(PathtoQor, [this] { PathtoQor_GotFocus(); });
    focusRule().onLostFocus(PathtoQor, [this] { PathtoQor_LostFocus(); });
    connect(Setting_change, &QPushButton::clicked, this, &Qor_settings::Setting_change_Click);

    // A press, or an access key, moves the focus first; when the box being
    // left refuses its entry or shows a message, the press goes no further (a
    // tab is not switched, Done does not close, an option is not chosen).
    presses_->guard(ts_Settings->tabBar());
    presses_->guard(Setting_change);
    for (auto* group : {Option1, Option2, Option3, Option4})
        for (int i = 0; i < (group == Option1 ? 3 : 2); ++i) presses_->guard(group[i]);
}

Qor_settings::~Qor_settings() { ReleaseCaller(); }

QFrame* Qor_settings::frameOfTab(int index) const {
    switch (index) {
    case 1: return Frame1;
    case 2: return Frame2;
    case 3: return Frame3;
    case 4: return Frame4;
    case 5: return Frame5;
    default: return nullptr;
    }
}

// The frames are opaque and all shown, stacked over the tab strip's page:
// the one in front hides the others.
QFrame* Qor_settings::makeFrame() {
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setGeometry(ts_Settings->pageArea());
    frame->setAutoFillBackground(true);
    return frame;
}

QLabel* Qor_settings::makeQuestion(const QString& text, QFrame* frame) {
    auto* label = new QLabel(text, frame);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(kMargin, 6, frame->width() - kMargin - 2, 44);
    return label;
}

void Qor_settings::makeOptions(platform::OptionButton** options, const QStringList& captions, QFrame* frame, int top) {
    for (int i = 0; i < captions.size(); ++i) {
        options[i] = new platform::OptionButton(captions.at(i), frame);
        options[i]->setGeometry(kMargin + 8, top + i * kOptionHeight, options[i]->sizeHint().width() + 4,
                                kOptionHeight);
    }
    // Option 0 of each group is the one selected at design.
    options[0]->setChecked(true);
}

void Qor_settings::Form_Load() {
    show();
    PathtoQor->setBoxText(qor::GamePath);
    Qty->setBoxText(QStringLiteral("1"));
    switch (qor::QuantityChoiceOf(qor::NewItemQuantity)) {
    case qor::QuantityChoice::Unlimited:
        Qty->setBoxText(QStringLiteral("0"));
        Option1[1]->select();
        break;
    case qor::QuantityChoice::TwoFifty:
        Option1[0]->select();
        Qty->setBoxText(QStringLiteral("250"));
        break;
    case qor::QuantityChoice::Amount:
        Option1[2]->select();
        Qty->setBoxText(qor::NewItemQuantity);
        // The option gave the box the focus before the amount was put in.
        // When the focus arrived at once (the dialog was active already),
        // the value before the edit would be the design "1", which a refused
        // entry would then bring back: the box takes its focus rule again,
        // so that the amount shown is the one to fall back to.
        if (Qty->hasFocus()) Qty_GotFocus();
        break;
    }
    Option2[qor::KeepEquipped ? 0 : 1]->select();
    Option3[qor::PortraitsByProfession ? 0 : 1]->select();
    Option4[qor::SortAlphabetically ? 0 : 1]->select();
}

void Qor_settings::Form_Paint() {
    const QPoint target(CentredEdge(platform::ScreenWidthPixels(), kHalfWidth, platform::TwipsPerPixelX()),
                        CentredEdge(platform::ScreenHeightPixels(), kHalfHeight, platform::TwipsPerPixelY()));
    if (pos() != target) move(target);
}

void Qor_settings::paintEvent(QPaintEvent* event) {
    QorForm::paintEvent(event);
    Form_Paint();
}

void Qor_settings::ts_Settings_Click() {
    for (int t = 1; t <= FrameCount; ++t) frameOfTab(t)->setEnabled(false);
    const int index = ts_Settings->selectedIndex();
    QFrame* frame = frameOfTab(index);
    if (!frame) return;
    frame->raise();
    frame->setEnabled(true);
    frame->show();
    if (index == 5) PathtoQor->setFocus(Qt::OtherFocusReason);
}

void Qor_settings::Option1_Click(int index) {
    if (index == 2) {
        Qty->setEnabled(true);
        Qty->setFocus(Qt::OtherFocusReason);
    } else {
        Qty->setEnabled(false);
    }
}

void Qor_settings::Qty_GotFocus() {
    qor::ValueBeforeEdit = qor::ReadNumber(Qty->text()).value_or(0.0);
    Qty->selectToEnd();
}

bool Qor_settings::CheckQty() {
    const qor::CheckResult result = qor::CheckNumber(qor::ValueBeforeEdit, Qty->text(), 6, 1);
    Qty->setBoxText(result.text);
    if (result.refocus) Qty->setFocus(Qt::OtherFocusReason);
    return qor::EntryAccepted;
}

void Qor_settings::Qty_Enter() {
    if (!CheckQty()) {
        Qty->selectWholeText();
        return;
    }
    // Done takes the focus before the box is disabled, so that the focus
    // goes there directly; leaving the box checks the same text again.
    platform::moveFocusTo(Setting_change);
    Qty->setEnabled(false);
}

void Qor_settings::Qty_LostFocus() {
    if (CheckQty()) {
        Qty->setFocusPolicy(Qt::ClickFocus);
        Qty->setEnabled(false);
        return;
    }
    ts_Settings->lower();
    Frame1->raise();
    Qty->setFocus(Qt::OtherFocusReason);
}

void Qor_settings::PathtoQor_GotFocus() { PathtoQor->selectToEnd(); }

void Qor_settings::PathtoQor_LostFocus() {
    const QString directory = qor::CompletedGameDirectory(PathtoQor->text());
    PathtoQor->setBoxText(directory);
    if (directory.isEmpty()) return;
    if (qor::TestGameDirectory(directory)) return;
    platform::MsgBox(kPathRefused, platform::StyleExclamation);
}

void Qor_settings::Setting_change_Click() {
    // A screen reader's press clicks Done with the focus still in a box: the
    // box is left first, as for a mouse press.
    if (!presses_->focusFirst(Setting_change)) return;
    // An amount whose box never had the focus to lose (the dialog was not
    // active yet) has not been checked either.
    if (Option1[2]->value() && Qty->isEnabled() && !CheckQty()) {
        ts_Settings->lower();
        Frame1->raise();
        return;
    }
    const qor::QuantityChoice choice = Option1[0]->value()   ? qor::QuantityChoice::TwoFifty
                                       : Option1[1]->value() ? qor::QuantityChoice::Unlimited
                                                             : qor::QuantityChoice::Amount;
    qor::NewItemQuantity = qor::QuantityOfChoice(choice, Qty->text());
    qor::KeepEquipped = Option2[0]->value();
    // Another portrait source may fail where the last one did not: the
    // character chooser may tell about it again.
    if (Option3[0]->value() != qor::PortraitsByProfession) qor::ArmPortraitFailureMessage();
    qor::PortraitsByProfession = Option3[0]->value();
    qor::SortAlphabetically = Option4[0]->value();
    ReleaseCaller();
    hide();
    Unload();
}

// Closed by the window manager (Alt+F4, a close command): nothing is copied
// back, and the opener is not left waiting.
bool Qor_settings::QueryUnload() {
    ReleaseCaller();
    return true;
}

void Qor_settings::ReleaseCaller() {
    if (released_) return;
    released_ = true;
    QWidget* caller = qor::SettingsCaller;
    qor::SettingsCaller = nullptr;
    if (!caller) return;
    caller->setEnabled(true);
    caller->activateWindow();
}
