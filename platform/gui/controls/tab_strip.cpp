/*
 * Wraps a QTabBar and paints the page frame beneath it, turning the bar's positions from 0 into
 * tab numbers from 1. Changes of the bar's current tab come out as Click, whether the user or
 * setSelectedIndex() made them.
 */
#include "platform/gui/controls/tab_strip.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace platform {
namespace {
constexpr int PageMargin = 3;
}

TabStrip::TabStrip(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    connect(bar_, &QTabBar::currentChanged, this, [this](int) { Q_EMIT Click(); });
}

int TabStrip::addTab(const QString& caption) {
    // The first tab added becomes current at once, so Click is raised before this returns.
    const int index = bar_->addTab(caption) + 1;
    bar_->resize(bar_->sizeHint().width(), bar_->sizeHint().height());
    update();
    return index;
}

int TabStrip::tabCount() const { return bar_->count(); }

QString TabStrip::tabCaption(int index) const { return bar_->tabText(index - 1); }

// An empty bar reports -1, which gives 0.
int TabStrip::selectedIndex() const { return bar_->currentIndex() + 1; }

void TabStrip::setSelectedIndex(int index) {
    if (index >= 1 && index <= bar_->count()) bar_->setCurrentIndex(index - 1);
}

QRect TabStrip::pageArea() const {
    const int top = bar_->sizeHint().height();
    QRect page(0, top, width(), height() - top);
    page.adjust(PageMargin, PageMargin, -PageMargin, -PageMargin);
    // A 200 by 100 strip at (10, 20) with a bar 25 high gives 194 by 69 at (13, 48).
    return page.translated(pos());
}

void TabStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    bar_->resize(qMin(width(), bar_->sizeHint().width()), bar_->sizeHint().height());
}

void TabStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame starts higher by the style's overlap, so that the selected tab joins it.
    const int top = bar_->sizeHint().height() - style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    frame.rect = QRect(0, top, width(), height() - top);
    frame.tabBarSize = bar_->sizeHint();
    frame.tabBarRect = bar_->geometry();
    frame.shape = QTabBar::RoundedNorth;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

}  // namespace platform
