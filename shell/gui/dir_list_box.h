#pragma once
// The directory list of one drive: the directory shown on the first line,
// ".." to go up (but at the root), then its sub-folders. A double-click or
// Enter on a line moves there and raises pathChanged.
#include <QListWidget>

namespace qor {

class DirListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent = nullptr);

    // "C:\" or "C:\SAVES\GAME1", names spelt as on disk.
    QString path() const { return path_; }
    // A directory, or "c:" for that drive's current directory. False, with
    // nothing changed, when it cannot be listed (a drive not ready, a folder
    // that is gone). Raises pathChanged when the directory is another one.
    bool setPath(const QString& path);
    // The path a line stands for.
    QString pathOfRow(int row) const;

Q_SIGNALS:
    void pathChanged();
    // A line could not be entered (its folder is gone, the drive went away).
    void pathRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void enterRow(int row);
    void fill();

    QString path_;
};

}  // namespace qor
