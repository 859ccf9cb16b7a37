// What the program is started with.
#pragma once

#include <QStringList>

struct CommandLine {
    bool showSplash = true;  // and the tip of the day; not when another program starts this one
    QString file;
};

// The switches are Embedding and Automation, in any case, after "-", "--" or "/". The other arguments are the words of
// one path, so that a path with blanks needs no quotation marks.
CommandLine ParseCommandLine(const QStringList& arguments);
