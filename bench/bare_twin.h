#pragma once
// The bare twin of a window: the same stock Qt controls with the same texts,
// fonts, pictures and entries at the same places, and no behaviour. A recipe
// is taken once from a real window that is open; building a twin from it is
// what the benchmark measures against opening the real window.
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace bench {

struct TwinEntry {  // a list, combo or tree entry
    QString text;
    QIcon icon;
    bool expanded = false;
    bool expander = false;  // shows an expander before it has children
    QList<TwinEntry> children;
};

struct TwinPart {
    enum Kind {
        Plain,
        Frame,
        GroupBox,
        Label,
        Picture,
        PushButton,
        RadioButton,
        CheckBox,
        LineEdit,
        ListBox,
        ComboBox,
        Tree,
        TabBar
    };
    Kind kind = Plain;
    int parent = -1;  // index of the part it lies in; -1 for the window
    QRect geometry;
    bool visible = true;
    bool enabled = true;
    QString text;
    std::optional<QFont> font;
    std::optional<QPalette> palette;
    bool autoFill = false;
    QString styleSheet;
    QPixmap picture;
    QString pictureFile;  // a picture the twin reads from a file itself
    bool scaled = false;  // a label's picture scaled to the label
    Qt::Alignment alignment;
    bool wordWrap = false;
    bool checked = false;
    int current = -1;
    QList<TwinEntry> entries;
};

struct TwinRecipe {
    QString title;
    QSize size;
    QPixmap background;  // drawn at the top left corner, or tiled
    bool tiled = false;
    std::optional<QPalette> palette;
    QList<TwinPart> parts;
};

// The native path of a picture file a control of the real window shows, as
// the window reads it at every opening; empty for the others.
using PictureFileOf = std::function<QString(const QWidget*)>;

// The recipe of an open window. Pictures that come from files are read by the
// twin from those files as well.
TwinRecipe CaptureTwin(QWidget* window, const PictureFileOf& fileOf = {});

// A new top-level window built from the recipe, not yet shown.
QWidget* BuildTwin(const TwinRecipe& recipe);

// Counts of what a recipe holds, for a line in the benchmark's output.
QString DescribeRecipe(const TwinRecipe& recipe);

}  // namespace bench
