#pragma once
// An image control: shows a picture either at its own size from the top left
// corner or stretched to the control, with an optional single border, and
// reports clicks and double-clicks. A disabled one takes no clicks.
#include <QPixmap>
#include <QWidget>

namespace qor {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    // Stretch off: the control takes the picture's own size when one is set.
    void setStretch(bool on);
    bool stretch() const { return stretch_; }
    void setBorder(bool on);
    bool border() const { return border_; }

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const QPixmap& stretched();

    QPixmap picture_;
    QPixmap scaled_;  // the picture at the control's size, while stretched
    bool stretch_ = true;
    bool border_ = false;
    bool pressed_ = false;
};

}  // namespace qor
