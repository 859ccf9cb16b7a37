// The floater on the desktop's clipboard: all ten planes for Velmaris, and an ordinary picture for other programs.
#pragma once

enum class LiftMode;

inline constexpr char kFloaterMimeType[] = "application/x-velmaris;format=\"Velmaris FloaterStruct\"";

// Lifts the selection into the floater, and puts the floater and the picture that the selection shows on the
// clipboard. When all that does not fit in the memory left, the user is told and nothing changes: not the floater, the
// layers or the clipboard.
void LiftToClipboard(LiftMode mode);

// Asks the clipboard's owner, which can take a while.
bool ClipboardHoldsPicture();

// Makes the clipboard's planes, or else its picture, the floater. The user is told when they cannot be read.
void PasteFloaterFromClipboard();
