#pragma once
// Alt with a letter is a window's access key, never typing: a text box does
// not take the letter of an Alt+letter that no access key of its window
// claims (Qt's line edit would type it). Installed once for the whole
// program; Alt together with Ctrl (AltGr on Windows) still types.
namespace platform {
void keepAltLettersOutOfTextBoxes();
}
