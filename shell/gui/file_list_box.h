#pragma once
// The file list: the files of one directory whose names match the pattern
// ("*.sgm", several joined by ";"), without regard to case, sorted by name.
// A double-click on a file or Enter raises fileChosen.
#include <QElapsedTimer>
#include <QListWidget>

namespace qor {

class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    QString path() const { return path_; }
    void setPath(const QString& path);
    QString pattern() const { return pattern_; }
    // False, with the pattern unchanged, for a text that is no file-name
    // pattern: one with a drive or directory part, or a character no file
    // name may hold. An empty pattern lists every file.
    bool setPattern(const QString& pattern);
    // Reads the directory again; the selection goes.
    void refresh();

    // The selected file's bare name, or empty.
    QString fileName() const;
    // Selects the file at a position; a position the list does not have
    // leaves the selection as it is.
    void selectIndex(int index);

    // The press that gave the list the focus is not to select anything
    // (a question asked on the way has moved the focus elsewhere).
    void dropPendingPress();

Q_SIGNALS:
    void fileChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.sgm");
    bool dropPress_ = false;
    bool dropping_ = false;
    QElapsedTimer dropped_;
};

}  // namespace qor
