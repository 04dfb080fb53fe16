// Placeholder: the focus rule is being written.
#include "platform/gui/focus_rule.h"
namespace platform {
struct FocusRule::Impl {};
// The window becomes the QObject parent, so destroying it also deletes this rule; code that keeps
// a pointer to the rule must not use it after that.
FocusRule::FocusRule(QWidget* window) : QObject(window), d(new Impl) {}
FocusRule::~FocusRule() { delete d; }
void FocusRule::onGotFocus(QWidget*, std::function<void()>) {}
void FocusRule::onLostFocus(QWidget*, std::function<void()>) {}
QWidget* FocusRule::activeControl() const { return nullptr; }
bool FocusRule::eventFilter(QObject* w, QEvent* e) { return QObject::eventFilter(w, e); }
}  // namespace platform
