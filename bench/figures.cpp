#include "bench/figures.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTreeWidget>

#include "bench/bare_twin.h"
#include "bench/bench_world.h"
#include "bench/measure.h"
#include "editors/gui/qor_base.h"
#include "editors/gui/qor_skills.h"
#include "editors/gui/qor_spells.h"
#include "forms/gui/window_placement.h"
#include "forms/gui/window_registry.h"
#include "forms/gui/qor_form.h"
#include "forms/run_state.h"
#include "items/item_description.h"
#include "items/item_picture.h"
#include "items/item_slot.h"
#include "items/item_table.h"
#include "items/gui/qor_item.h"
#include "items/scenario_database.h"
#include "items/tree/alpha_tree.h"
#include "platform/drives.h"
#include "platform/gui/bitmaps.h"
#include "platform/gui/controls/tree_view.h"
#include "saved_game/saved_game_image.h"
#include "settings/settings_values.h"
#include "shell/gui/qor_main.h"

namespace bench {

namespace {

volatile qsizetype sink = 0;

// Every window left open, the program's own and the twins, goes. Deleting
// one can delete others of the list (a combo box's popup is a window of its
// own, listed before or after its box), so each is looked at only while it is
// still there.
void CloseAll() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows.append(w);
    for (QWidget* w : windows) {
        if (!w) continue;
        if (auto* form = qobject_cast<QorForm*>(w)) {
            if (!form->isUnloading()) form->Unload();
        } else if (qobject_cast<Qor_main*>(w) || w->objectName() == QLatin1String("bench-twin")) {
            delete w;
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An editing area opened as the character chooser's hand-over opens it.
QWidget* OpenEditor(int area) { return qor::OpenWindow(qor::EditorOfArea(area)); }

struct WindowPlan {
    const char* key;
    std::function<void()> before;                       // run state for this window
    std::function<QWidget*()> open;                     // opens it, as the program does
    std::function<void(TwinRecipe&, QWidget*)> adjust;  // what the capture cannot see
    // The pictures it reads from files, by the open window and a control.
    std::function<QString(QWidget*, const QWidget*)> pictureFile;
};

Figure WindowFigure(const BenchWorld& world, const WindowPlan& plan) {
    // The recipe of the twin, from a real window opened once.
    plan.before();
    QWidget* real = plan.open();
    WaitPainted(real);
    PictureFileOf fileOf;
    if (plan.pictureFile) fileOf = [&plan, real](const QWidget* w) { return plan.pictureFile(real, w); };
    auto recipe = std::make_shared<TwinRecipe>(CaptureTwin(real, fileOf));
    if (qobject_cast<QorForm*>(real) && !qobject_cast<Qor_item*>(real)) {
        recipe->background = qor::BackgroundPicture.pixmap();
        recipe->tiled = true;
    }
    if (plan.adjust) plan.adjust(*recipe, real);
    CloseAll();
    world.enterRun();

    Figure f;
    f.key = QString::fromLatin1(plan.key);
    f.note = DescribeRecipe(*recipe);
    auto opened = std::make_shared<QPointer<QWidget>>();
    const BenchWorld* w = &world;
    f.real.prepare = plan.before;
    f.real.run = [open = plan.open, opened] {
        *opened = open();
        WaitPainted(*opened);
    };
    f.real.finish = [w] {
        CloseAll();
        w->enterRun();
    };
    f.bare.prepare = [] {};
    f.bare.run = [recipe, opened] {
        QWidget* twin = BuildTwin(*recipe);
        twin->setObjectName(QStringLiteral("bench-twin"));
        twin->show();
        WaitPainted(twin);
    };
    f.bare.finish = [] { CloseAll(); };
    return f;
}

// The picture file of a slot's icon in the item editor. The bench world
// gives the item in slot i the picture (sub-group) i; the file is taken only
// when it holds what the icon shows.
QString ItemIconFile(QWidget* window, const QWidget* control) {
    auto* editor = qobject_cast<Qor_item*>(window);
    if (!editor) return {};
    for (int i = 0; i < Qor_item::SlotCount; ++i) {
        if (editor->ItemIcon(i) != control) continue;
        const QPixmap shown = editor->ItemIcon(i)->pixmap();
        if (shown.isNull()) return {};
        const QString path = qor::FindItemPicture(i);
        return !path.isEmpty() && QImage(path).convertToFormat(QImage::Format_RGB32) ==
                                      shown.toImage().convertToFormat(QImage::Format_RGB32)
                   ? path
                   : QString();
    }
    return {};
}

Qor_item* OpenTreeEditor() {
    qor::SortAlphabetically = true;
    auto* editor = qobject_cast<Qor_item*>(OpenEditor(3));
    WaitPainted(editor);
    return editor;
}

// What the expansions figures run, on either side: the twelve first
// expansions, their layout done, and for one of them the paint that shows
// them.
enum class Expansions { Laid, Painted };

// The tree's layout waits for the event loop; asking for a leaf's place
// makes it now, through the view's public API, on either side alike.
void LayOut(QTreeWidget* tree, QTreeWidgetItem* lastBranch) {
    QTreeWidgetItem* last = lastBranch->child(lastBranch->childCount() - 1);
    sink = tree->visualItemRect(last).bottom();
}

// Counts the paints of the tree's rows during a run; a run that paints less
// or more than its figure says is a failed run.
class PaintCount : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

void CheckPaints(const PaintCount& count, Expansions what, const char* side) {
    if (what == Expansions::Painted && count.paints == 0)
        Fail(QStringLiteral("expansions-paint, %1 side: the tree did not paint").arg(QLatin1String(side)));
    if (what == Expansions::Laid && count.paints > 0)
        Fail(QStringLiteral("expansions, %1 side: the tree painted inside the run").arg(QLatin1String(side)));
}

Figure ExpansionsFigure(const BenchWorld& world, Expansions what) {
    // The leaves each branch adds, and the tree as it is before: from the real editor.
    struct Data {
        QList<QStringList> remaining;
        QString rootText;
        QStringList branchTexts, firstLeaves;
        QRect geometry;
        QSize windowSize;
        QFont font;
        QPointer<Qor_item> editor;
        QWidget* window = nullptr;
        QTreeWidget* tree = nullptr;
        PaintCount paints;
    };
    auto d = std::make_shared<Data>();
    {
        Qor_item* editor = OpenTreeEditor();
        platform::TreeView* tree = editor->ItemList();
        QTreeWidgetItem* root = tree->topLevelItem(0);
        d->rootText = root->text(0);
        d->geometry = tree->geometry();
        d->windowSize = editor->size();
        d->font = tree->font();
        for (int b = 0; b < qor::BranchTotal; ++b) {
            QTreeWidgetItem* branch = tree->nodeAtIndex(qor::FirstBranchNodeIndex + b);
            d->branchTexts.append(branch->text(0));
            d->firstLeaves.append(branch->child(0)->text(0));
            branch->setExpanded(true);
            QStringList leaves;
            for (int i = 1; i < branch->childCount(); ++i) leaves.append(branch->child(i)->text(0));
            d->remaining.append(leaves);
        }
        CloseAll();
        world.enterRun();
    }
    Figure f;
    f.key = what == Expansions::Laid ? QStringLiteral("expansions") : QStringLiteral("expansions-paint");
    f.note = what == Expansions::Laid ? QStringLiteral(
                                            "each side: the twelve branches expanded (ours through its Expand handler, "
                                            "which adds each branch's leaves), then the place of the last leaf asked "
                                            "for, which lays the tree out; no paint")
                                      : QStringLiteral(
                                            "each side: the same, then the events processed once: the one paint of the "
                                            "tree that shows them");
    const BenchWorld* w = &world;
    // Each side starts from its window shown and settled.
    f.real.prepare = [d] {
        d->editor = OpenTreeEditor();
        Settle();
        d->paints.paints = 0;
        d->editor->ItemList()->viewport()->installEventFilter(&d->paints);
    };
    f.real.run = [d, what] {
        platform::TreeView* tree = d->editor->ItemList();
        for (int b = 0; b < qor::BranchTotal; ++b) {
            tree->nodeAtIndex(qor::FirstBranchNodeIndex + b)->setExpanded(true);
        }
        LayOut(tree, tree->nodeAtIndex(qor::FirstBranchNodeIndex + qor::BranchTotal - 1));
        if (what == Expansions::Painted) QCoreApplication::processEvents();
    };
    f.real.finish = [w, d, what] {
        CheckPaints(d->paints, what, "real");
        CloseAll();
        w->enterRun();
    };
    // A stock tree in a plain window, with the properties ours has (one
    // column, no header, root decorated, single selection, rows of one
    // height), filled as ours is: the branches and their first leaves, and
    // each branch's other leaves in one insertion when it is first expanded.
    f.bare.prepare = [d] {
        auto* window = new QWidget;
        window->setObjectName(QStringLiteral("bench-twin"));
        window->resize(d->windowSize);
        auto* tree = new QTreeWidget(window);
        tree->setColumnCount(1);
        tree->setHeaderHidden(true);
        tree->setRootIsDecorated(true);
        tree->setSelectionMode(QAbstractItemView::SingleSelection);
        tree->setUniformRowHeights(true);
        tree->setFont(d->font);
        tree->setGeometry(d->geometry);
        auto* root = new QTreeWidgetItem(QStringList{d->rootText});
        tree->addTopLevelItem(root);
        for (int b = 0; b < qor::BranchTotal; ++b) {
            auto* branch = new QTreeWidgetItem(root, QStringList{d->branchTexts.at(b)});
            new QTreeWidgetItem(branch, QStringList{d->firstLeaves.at(b)});
        }
        root->setExpanded(true);
        auto filled = std::make_shared<QList<bool>>(qor::BranchTotal, false);
        QObject::connect(tree, &QTreeWidget::itemExpanded, tree, [d, root, filled](QTreeWidgetItem* item) {
            const int b = root->indexOfChild(item);
            if (b < 0 || filled->at(b)) return;
            (*filled)[b] = true;
            QList<QTreeWidgetItem*> leaves;
            leaves.reserve(d->remaining.at(b).size());
            for (const QString& text : d->remaining.at(b)) leaves.append(new QTreeWidgetItem(QStringList{text}));
            item->addChildren(leaves);
        });
        window->show();
        WaitPainted(window);
        Settle();
        d->window = window;
        d->tree = tree;
        d->paints.paints = 0;
        tree->viewport()->installEventFilter(&d->paints);
    };
    f.bare.run = [d, what] {
        QTreeWidgetItem* root = d->tree->topLevelItem(0);
        for (int b = 0; b < qor::BranchTotal; ++b) root->child(b)->setExpanded(true);
        LayOut(d->tree, root->child(qor::BranchTotal - 1));
        if (what == Expansions::Painted) QCoreApplication::processEvents();
    };
    f.bare.finish = [d, what] {
        CheckPaints(d->paints, what, "bare");
        CloseAll();
    };
    return f;
}

// Every item as its click describes it (picture found, record read, text
// made), with the saved games in a folder of so many other files.
Side DescribeAll(int extraFiles) {
    const QString folder = BenchWorld::SavedGameFolder(extraFiles);
    Side side;
    side.prepare = [folder] {
        qor::SavedGamePath = folder;
        qor::OpenScenario();
    };
    side.run = [] {
        qsizetype total = 0;
        for (int n = 1; n <= qor::ItemCount; ++n) {
            const QString digits = qor::ItemDigits(qor::ItemTable[n]);
            const qor::ItemInformation info =
                qor::GatherItemInformation(qor::ItemGroup(digits), qor::ItemSubGroup(digits), n);
            total += info.caption.size() + info.picturePath.size();
        }
        sink = total;
    };
    side.finish = [] {
        qor::CloseScenario();
        qor::SavedGamePath = BenchWorld::SavedGameFolder(0);
    };
    return side;
}

// Against the text alone, or (for a fuller folder) against the same with
// no other files beside the saved games.
Figure DescribeFigure(const QString& key, int extraFiles) {
    Figure f;
    f.key = key;
    f.real = DescribeAll(extraFiles);
    if (extraFiles > 0) {
        f.bare = DescribeAll(0);
        return f;
    }
    auto records = std::make_shared<QList<QByteArray>>();
    qor::OpenScenario();
    for (int n = 1; n <= qor::ItemCount; ++n) records->append(qor::ReadItemRecord(n));
    qor::CloseScenario();
    f.bare.prepare = [] {};
    f.bare.run = [records] {
        qsizetype total = 0;
        for (int n = 1; n <= qor::ItemCount; ++n) {
            const QString digits = qor::ItemDigits(qor::ItemTable[n]);
            const QString caption = qor::GroupLabel(qor::ItemGroup(digits), qor::ItemSubGroup(digits)) +
                                    QLatin1Char('\r') + qor::DescribeItem(records->at(n - 1));
            total += caption.size();
        }
        sink = total;
    };
    f.bare.finish = [] {};
    return f;
}

Figure LoadFigure(const QString& key, int length) {
    const QString path = BenchWorld::LoadedGame(length);
    const QString native = platform::drives::toNative(path);
    Figure f;
    f.key = key;
    f.real.prepare = [] {};
    f.real.run = [path] { sink = qor::Fileloaded(path); };
    f.real.finish = [] {};
    f.bare.prepare = [] {};
    f.bare.run = [native] {
        QFile file(native);
        if (file.open(QIODevice::ReadOnly)) sink = file.readAll().size();
    };
    f.bare.finish = [] {};
    return f;
}

}  // namespace

QList<Figure> MakeFigures(const BenchWorld& world, const QStringList& only) {
    world.enterRun();
    const BenchWorld* w = &world;
    const auto portraits = [w](QWidget*, const QWidget* control) {
        for (int m = 0; m < 6; ++m)
            if (control->objectName() == QStringLiteral("Character_%1").arg(m)) return w->portraitFile(m);
        return QString();
    };
    const auto openTitle = [] {
        auto* title = new Qor_main;
        title->Form_Load();
        return static_cast<QWidget*>(title);
    };
    const auto splash = [](TwinRecipe& r, QWidget*) {
        r.background = platform::LoadResPicture(QStringLiteral("splash"));
        r.tiled = false;
    };
    const auto fileChooser = [] { return static_cast<QWidget*>(qor::OpenWindow(qor::Window::FileChooser)); };
    const auto charChooser = [] { return static_cast<QWidget*>(qor::OpenWindow(qor::Window::CharacterChooser)); };
    const auto nothing = [] {};
    const QList<WindowPlan> windows = {
        {"title", nothing, openTitle, splash, {}},
        {"file", nothing, fileChooser, {}, {}},
        {"chooser-builtin", [] { qor::PortraitsByProfession = true; }, charChooser, {}, {}},
        {"chooser-game", [] { qor::PortraitsByProfession = false; }, charChooser, {}, portraits},
        {"chooser-game-scaled",
         [] {
             qor::PortraitsByProfession = false;
             qor::GamePath = QString::fromLatin1(BenchWorld::ScaledGamePath);
         },
         charChooser,
         {},
         portraits},
        {"base", nothing, [] { return OpenEditor(0); }, {}, {}},
        {"skills", nothing, [] { return OpenEditor(1); }, {}, {}},
        {"spells", nothing, [] { return OpenEditor(2); }, {}, {}},
        {"items-tree", [] { qor::SortAlphabetically = true; }, [] { return OpenEditor(3); }, {}, ItemIconFile},
        {"items-category", [] { qor::SortAlphabetically = false; }, [] { return OpenEditor(3); }, {}, ItemIconFile},
    };
    const auto wanted = [&only](const char* key) { return only.isEmpty() || only.contains(QLatin1String(key)); };
    QList<Figure> figures;
    for (const WindowPlan& plan : windows)
        if (wanted(plan.key)) figures.append(WindowFigure(world, plan));
    if (wanted("expansions")) figures.append(ExpansionsFigure(world, Expansions::Laid));
    if (wanted("expansions-paint")) figures.append(ExpansionsFigure(world, Expansions::Painted));
    for (const auto& [key, extra] : {std::pair{"describe", 0}, {"describe-1000", 1000}, {"describe-10000", 10000}})
        if (wanted(key)) figures.append(DescribeFigure(QString::fromLatin1(key), extra));
    for (const auto& [key, length] :
         {std::pair{"load-4000", 4000}, {"load-16000", 16000}, {"load", BenchWorld::SavedGameLength}})
        if (wanted(key)) figures.append(LoadFigure(QString::fromLatin1(key), length));
    world.enterRun();
    for (Figure& f : figures) f.info = InfoOf(f.key);
    return figures;
}

const QList<FigureInfo>& FigureInfos() {
    static const QList<FigureInfo> infos = {
        {"title", "title: open, show, first paint", "bare twin", 1.3, 0},
        {"file", "file chooser: open, show, first paint", "bare twin", 1.3, 0},
        {"chooser-builtin", "character chooser, built-in portraits: open ...", "bare twin", 1.3, 0},
        {"chooser-game", "character chooser, game portraits: open ...", "bare twin", 1.3, 0},
        {"chooser-game-scaled", "character chooser, game portraits to scale: open ...", "bare twin", 1.3, 0},
        {"base", "base editor: open, show, first paint", "bare twin", 1.3, 0},
        {"skills", "skills editor: open, show, first paint", "bare twin", 1.3, 0},
        {"spells", "spells editor: open, show, first paint", "bare twin", 1.3, 0},
        {"items-tree", "item editor, tree view: open, show, first paint", "bare twin", 1.3, 0},
        {"items-category", "item editor, category view: open, ...", "bare twin", 1.3, 0},
        {"expansions", "the twelve first branch expansions, laid out", "stock QTreeWidget, same properties and filling",
         1.3, 2.5},
        {"expansions-paint", "... and the paint that shows them", "stock QTreeWidget, same properties and filling", 1.3,
         0},
        // Describing's ratio is one of work, counted in instructions: what a
        // click does besides the text (the picture looked for, the record
        // read) is calls into the system, whose time no count holds and the
        // text alone makes none of. Its times have a goal of their own.
        {"describe", "describing all 570 items as their clicks do", "the text alone", 2, 10,
         FigureInfo::RatioIn::Instructions},
        {"describe-1000", "... with 1,000 more files beside the saved games", "the same, no more files", 1.2, 10},
        {"describe-10000", "... with 10,000 more files beside the saved games", "the same, no more files", 1.2, 10},
        {"describe-10000-click", "... one click of them (all 570 / 570)", "the same, no more files", 0, 1,
         FigureInfo::RatioIn::Both, "describe-10000", qor::ItemCount},
        {"load-4000", "loading a 4,000-byte saved game", "reading it with QFile", 4, 0},
        {"load-16000", "loading a 16,000-byte saved game", "reading it with QFile", 4, 0},
        {"load", "loading a 32,767-byte saved game", "reading it with QFile", 4, 0},
    };
    return infos;
}

FigureInfo InfoOf(const QString& key) {
    for (const FigureInfo& i : FigureInfos())
        if (key == QLatin1String(i.key)) return i;
    return {};
}

QStringList FigureKeys() {
    QStringList keys;
    for (const FigureInfo& i : FigureInfos())
        if (!i.dividedFrom) keys.append(QString::fromLatin1(i.key));
    return keys;
}

}  // namespace bench
