#pragma once
// A tab strip: a row of tabs over a framed page area, numbered from 1.
//
// The strip holds no controls of its own. The frames that belong to its tabs
// are the caller's, lying over pageArea() and brought in front of the strip
// when their tab is chosen, one frame per tab stacked at the same place.
#include <QString>
#include <QWidget>

class QTabBar;

namespace platform {

class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);

    // Appends a tab; "&" in the caption marks an access key. Returns its index.
    int addTab(const QString& caption);
    int tabCount() const;
    QString tabCaption(int index) const;

    // The selected tab, 1 to tabCount(), or 0 when there is none.
    int selectedIndex() const;
    // Selects a tab (raising Click when the selection changes).
    void setSelectedIndex(int index);

    // The page area below the tabs, in the coordinates of the strip's parent.
    QRect pageArea() const;

    QTabBar* tabBar() const { return bar_; }

Q_SIGNALS:
    // The selected tab changed, by the user or by code.
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabBar* bar_;
};

}  // namespace platform
