// Placeholder: the message boxes are being written.
#include "platform/gui/message_box.h"
namespace platform { void installMessageBoxes() {} }
