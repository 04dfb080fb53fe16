#pragma once
// The small cut gem that decorates the editors' headings.
#include <QWidget>

class Gem : public QWidget {
    Q_OBJECT
public:
    explicit Gem(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
