#pragma once
// A frame (group box) whose caption stands in from the frame's left edge
// by the style's normal margin, as a frame's caption does on the forms' own
// platform. Styles that draw the caption flush with the edge (Fusion) get
// it moved in; one that indents it already is left as it draws it.
class QGroupBox;

namespace platform {
void IndentFrameCaption(QGroupBox* frame);
}
