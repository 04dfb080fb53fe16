#pragma once
// A transparent area of the title picture that answers the mouse: it takes
// the movements over it (they do not reach the window behind), shows an
// optional picture at its top left corner, and reports a click.
#include <QLabel>

namespace qor {

class HotSpot : public QLabel {
    Q_OBJECT
public:
    explicit HotSpot(QWidget* parent = nullptr);

Q_SIGNALS:
    void moved();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace qor
