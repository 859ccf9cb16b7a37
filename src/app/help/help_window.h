// The user guide, which is compiled into the program.
#pragma once

class QWidget;

// Opens the guide in a window of its own beside `frame`, or brings that to the front.
void ShowUserGuide(QWidget& frame);
