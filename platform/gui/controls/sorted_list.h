#pragma once
// A list box that keeps its entries sorted by text and stores a 32-bit
// number with each entry (its ItemData).
//
// The order is that of the Windows sorted list box, which compares with the
// system's "word sort": letters without regard to case, digits before
// letters, other marks before digits in the system's own order of marks, and
// the hyphen and the apostrophe left out unless the texts are otherwise
// equal, so that "TA-LI" and "T'RANG" stand among the plain T names. An
// entry whose text equals one already there goes after it.
//
// Mouse events report the point relative to the control itself.
#include <QListWidget>
#include <QString>

namespace platform {

class SortedList : public QListWidget {
    Q_OBJECT
public:
    explicit SortedList(QWidget* parent = nullptr);

    // AddItem: places the text by the sort order and returns its position,
    // which newIndex() also gives until the next addition.
    int addItem(const QString& text);
    int newIndex() const { return newIndex_; }

    void setItemData(int index, qint32 data);
    qint32 itemData(int index) const;  // 0 outside the list

    int listCount() const { return count(); }
    QString listText(int index) const;
    // The selected entry, or -1.
    int listIndex() const;
    void setListIndex(int index);

    // Negative, zero or positive as a sorts before, with or after b.
    static int compareTexts(const QString& a, const QString& b);

Q_SIGNALS:
    // The selected entry changed, by the user or by code, or the user
    // pressed the mouse on the entry that is selected.
    void Click();
    void DblClick();  // left button only
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int newIndex_ = -1;
};

}  // namespace platform
