// The floater on the desktop's clipboard: all ten planes for Velmaris, and an ordinary picture for other programs.
#pragma once

class QImage;

inline constexpr char kFloaterMimeType[] = "application/x-velmaris;format=\"Velmaris FloaterStruct\"";

// `picture` is what other programs get.
void CopyFloaterToClipboard(const QImage& picture);

// Asks the clipboard's owner, which can take a while.
bool ClipboardHoldsPicture();

// Makes the clipboard's planes, or else its picture, the floater. The user is told when they cannot be read.
void PasteFloaterFromClipboard();
