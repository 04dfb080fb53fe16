/*
 * Gives a group box its own proxy style, which moves the caption and the check box in to the
 * layout's left margin and passes other sub-controls through as they are.
 */
#include "platform/gui/controls/frame_caption.h"

#include <QGroupBox>
#include <QProxyStyle>
#include <QStyleOptionComplex>

namespace platform {
namespace {

class IndentedCaptionStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        QRect r = QProxyStyle::subControlRect(control, option, part, widget);
        if (control == CC_GroupBox && (part == SC_GroupBoxLabel || part == SC_GroupBoxCheckBox)) {
            const int inset = option->rect.left() + pixelMetric(PM_LayoutLeftMargin, option, widget);
            // Only moves right: with an inset of 9, a left edge of 0 becomes 9 and one of 12
            // stays.
            if (r.left() < inset) r.moveLeft(inset);
        }
        return r;
    }
};

}  // namespace

void IndentFrameCaption(QGroupBox* frame) {
    auto* style = new IndentedCaptionStyle;
    // setStyle() takes no ownership; the parent deletes the style with the frame.
    style->setParent(frame);
    frame->setStyle(style);
}

}  // namespace platform
