#include "shell/gui/qor_main.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "items/item_table.h"
#include "platform/gui/behaviours.h"
#include "platform/gui/bitmaps.h"
#include "platform/gui/screen_metrics.h"
#include "platform/messages.h"
#include "shell/gui/hot_spot.h"
#include "forms/gui/program_identity.h"
#include "forms/gui/qor_form.h"
#include "forms/gui/window_registry.h"
#include "forms/run_state.h"
#include "saved_game/saved_game_image.h"
#include "shell/scenario_search.h"
#include "settings/settings_load.h"
#include "settings/settings_values.h"
#include "shell/title_texts.h"

namespace {

// The hidden texts were laid out in MS Sans Serif 12 point, whose lines lie
// 16 pixels apart: the knight's label holds its three lines in 49 pixels.
// Whatever face is found, it is taken at the largest size whose lines are
// no further apart, so that no label cuts off its last line.
QFont EasterEggFont() {
    constexpr int kLinePitch = 16;
    QFont font;
    const QStringList families = {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                                  QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")};
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    for (int size = kLinePitch; size > kLinePitch / 2; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        if (std::max(metrics.height(), metrics.lineSpacing()) <= kLinePitch) break;
    }
    return font;
}

bool IsButton(const char* name) { return std::strcmp(name, "ContinueImg") == 0 || std::strcmp(name, "AboutImg") == 0; }

}  // namespace

Qor_main::Qor_main() {
    setWindowTitle(QStringLiteral("Quorlin - Character Editor"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    platform::InstallWindowBehaviours(this, platform::WindowBehaviour::ActiveWhenShown);
    setMouseTracking(true);
    setFixedSize(qor::TitleWidth, qor::TitleHeight);

    easterEgg_ = new QLabel(QStringLiteral("Easter Egg"), this);
    easterEgg_->setObjectName(QStringLiteral("EasterEgg"));
    // Its face and colours are set when a text is first shown: measuring
    // faces would start the font system before the title's first paint.
    easterEgg_->setWordWrap(true);
    easterEgg_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Movements over the shown label are the label's, not the picture's.
    easterEgg_->setMouseTracking(true);
    easterEgg_->installEventFilter(this);
    easterEgg_->hide();

    for (const qor::HotSpotPlace& p : qor::TitleHotSpots()) {
        auto* spot = new qor::HotSpot(this);
        spot->setObjectName(p.index < 0 ? QString::fromLatin1(p.name)
                                        : QStringLiteral("%1_%2").arg(QString::fromLatin1(p.name)).arg(p.index));
        spot->setCursor(IsButton(p.name) ? Qt::ArrowCursor : Qt::WhatsThisCursor);
        spots_.append({p.name, p.index, spot});
        const char* name = p.name;
        if (std::strcmp(name, "ContinueImg") == 0) {
            connect(spot, &qor::HotSpot::moved, this, [this, spot] { spot->setPixmap(continuePicture_); });
            connect(spot, &qor::HotSpot::clicked, this, [this] { ContinueImg_Click(); });
        } else if (std::strcmp(name, "AboutImg") == 0) {
            connect(spot, &qor::HotSpot::moved, this, [this, spot] { spot->setPixmap(aboutPicture_); });
            connect(spot, &qor::HotSpot::clicked, this, [this] { AboutImg_Click(); });
        } else {
            if (std::strcmp(name, "Eyes") == 0)
                connect(spot, &qor::HotSpot::moved, this, [this, spot] { spot->setPixmap(EyesOpenPicture); });
            connect(spot, &qor::HotSpot::clicked, this, [this, name] { ShowHiddenText(name); });
        }
    }
    // The label shows over the hot spots it covers.
    easterEgg_->raise();
}

qor::HotSpot* Qor_main::hotSpot(const char* name, int index) const {
    for (const Spot& s : spots_)
        if (std::strcmp(s.name, name) == 0 && s.index == index) return s.control;
    return nullptr;
}

void Qor_main::Form_Load() {
    // The run's state as a run starts; the steps below read the settings and
    // search for the scenario database on top of it.
    qor::ResetRun();
    twipsPerPixelX_ = platform::TwipsPerPixelX();
    twipsPerPixelY_ = platform::TwipsPerPixelY();
    const qor::Scale scale = qor::ScaleFor(twipsPerPixelX_, twipsPerPixelY_);
    ScaleX = scale.x;
    ScaleY = scale.y;
    InitScreen();

    qor::LoadSettings();
    splash_ = platform::LoadResPicture(QStringLiteral("splash"));
    EyesOpenPicture = platform::LoadResPicture(QStringLiteral("eyesopen"));
    qor::BackgroundPicture = platform::LoadResPicture(QStringLiteral("greyback"));
    continuePicture_ = platform::LoadResPicture(QStringLiteral("Continue"));
    aboutPicture_ = platform::LoadResPicture(QStringLiteral("about"));
    // The program's icon and desktop entry, for this window and every later one.
    qor::SetProgramIdentity();
    // The title is up before the search can report, so that its message has
    // the program's window behind it.
    show();

    if (!qor::SavedGamePath.endsWith(QLatin1Char('\\'))) qor::SavedGamePath += QLatin1Char('\\');
    qor::ScenarioSearch();
    InitValues();
}

QRect Qor_main::place(const qor::DesignRect& twips) const {
    return qor::TwipsToPixels(qor::ScaledTwips(twips, {ScaleX, ScaleY}), twipsPerPixelX_, twipsPerPixelY_);
}

void Qor_main::InitScreen() {
    move(qor::TitleOrigin(platform::ScreenWidthPixels(), platform::ScreenHeightPixels(), twipsPerPixelX_,
                          twipsPerPixelY_));
    setFixedSize(qor::TitleWidth, qor::TitleHeight);
    easterEgg_->resize(place({0, 0, qor::EasterEggHeight, qor::EasterEggWidth}).size());
    for (const Spot& s : spots_) s.control->setGeometry(place(qor::TitleHotSpot(s.name, s.index)));
}

void Qor_main::InitValues() {
    qor::PartySize = qor::MaxPartySize;
    qor::CharacterIndex = -1;
    // The limits of the numeric check are fixed data of the check itself.
    qor::Load00Items();
    qor::load01Items();
    qor::load02Items();
}

void Qor_main::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (splash_.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawPixmap(0, 0, splash_);
}

void Qor_main::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    BareMouseMove();
}

bool Qor_main::eventFilter(QObject* watched, QEvent* event) {
    if (watched == easterEgg_ && event->type() == QEvent::MouseMove) return true;
    return QWidget::eventFilter(watched, event);
}

void Qor_main::BareMouseMove() {
    hotSpot("Eyes")->clear();
    easterEgg_->hide();
    hotSpot("ContinueImg")->clear();
    hotSpot("AboutImg")->clear();
    easterEgg_->resize(place({0, 0, qor::EasterEggTallHeight, qor::EasterEggWidth}).size());
}

void Qor_main::placeAt(QWidget* control, int top, int left) { control->move(place({top, left, 0, 0}).topLeft()); }

void Qor_main::ShowHiddenText(const char* spot) {
    const qor::HiddenText* t = qor::HiddenTextOf(spot);
    if (!t) return;
    if (!easterEggStyled_) {
        easterEgg_->setFont(EasterEggFont());
        easterEgg_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        easterEggStyled_ = true;
    }
    easterEgg_->setText(t->text);
    placeAt(easterEgg_, t->top, t->left);
    QSize size = easterEgg_->size();
    if (t->height > 0) size.setHeight(place({0, 0, t->height, 0}).height());
    if (t->width > 0) size.setWidth(place({0, 0, 0, t->width}).width());
    easterEgg_->resize(size);
    easterEgg_->show();
}

void Qor_main::ContinueImg_Click() {
    placeAt(hotSpot("ContinueImg"), 7745, 3550);
    qor::HandOver(this, qor::Window::FileChooser);
}

void Qor_main::AboutImg_Click() {
    qor::HotSpot* about = hotSpot("AboutImg");
    placeAt(about, 7745, 940);
    platform::MsgBox(qor::AboutMessage(), platform::StyleInformation);
    placeAt(about, 7765, 960);
}
