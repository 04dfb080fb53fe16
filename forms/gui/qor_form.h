#pragma once
// What every window of the program shares.
//
// A window is built in its design state by its constructor; its Load event is
// Form_Load, run by whoever opens it, before it is shown. A hand-over loads and
// shows the next window, then unloads the current one with Unload(), which asks
// nothing. Only the user's own close command (the close box) runs QueryUnload,
// whose default is the saved-game question of AskSaveOnClose.
//
// Every window is active when shown, draws disabled text in Windows' grey
// and raises GotFocus and LostFocus; a window names at its construction what
// it needs beyond that (platform/gui/behaviours.h).
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "platform/gui/behaviours.h"

namespace qor {
// A picture shared for the whole run. A QPixmap may not be made before the
// application object, so a global one is made on its first use instead.
class RunPicture {
public:
    RunPicture& operator=(const QPixmap& picture) {
        get() = picture;
        return *this;
    }
    operator const QPixmap&() const { return get(); }
    const QPixmap& pixmap() const { return get(); }
    bool isNull() const { return !pixmap_ || pixmap_->isNull(); }

private:
    QPixmap& get() const {
        if (!pixmap_) pixmap_ = new QPixmap;  // kept to the end of the process
        return *pixmap_;
    }
    mutable QPixmap* pixmap_ = nullptr;
};

// GREYBACK, the background of every window but the title.
extern RunPicture BackgroundPicture;
// The window that opened the settings dialog, disabled until the dialog
// closes. Null once that window is gone.
extern QPointer<QWidget> SettingsCaller;
}  // namespace qor

class QorForm : public QWidget {
    Q_OBJECT
public:
    // `own`: the behaviours this window asks for beyond every window's.
    explicit QorForm(platform::WindowBehaviours own = {});
    ~QorForm() override;

    virtual void Form_Load() {}

    // The program's own unload: closes and deletes the window without asking.
    void Unload();
    bool isUnloading() const { return unloading_; }

    // Window state as a number: 0 normal, 1 minimized, 2 maximized.
    int windowStateNumber() const;
    void applyWindowState(int state);
    // Shows the window in the given state (0 normal, 1 minimized, 2 maximized).
    void showInState(int state);

    platform::FocusRule& focusRule() { return *behaviours_.focusRule; }
    // The guard of the presses, when the window asked for one; null otherwise.
    platform::PressGuard* pressGuard() const { return behaviours_.presses; }

    // Sets the window caption to show exactly this text. A plain window title
    // treats "[*]" as the place of the modified mark and drops it, which would
    // cut it out of a member's name.
    void setCaption(const QString& text);

protected:
    // The close box: returns whether the window may close. The default asks
    // AskSaveOnClose (which may end the program). A disabled window (the
    // opener of the settings dialog) takes no close command, as it takes no
    // other input.
    virtual bool QueryUnload();
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // Paint BackgroundPicture tiled over the window (off for the title).
    void setPaintsBackground(bool on) { paintsBackground_ = on; }

private:
    platform::WindowBehaviourParts behaviours_;
    bool unloading_ = false;
    bool paintsBackground_ = true;
};
